#pragma once
// The decoded records of each log as last read, so that a log read many times a frame is read
// from the disk once. An entry holds while the file's stamp is the one it was read at: a file
// that the store replaced, deleted or appended to (or that anything else changed) is read again.
// The store forgets an entry before it replaces or deletes the file, so only a rewrite in place
// by another program, to the same size within one tick of the file system's clock, would go
// unseen. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "core/store/FileIo.h"

namespace LogReadCache {

using Records = std::vector<std::optional<std::string>>;

// The records read at the file's current stamp, or null.
const Records* Find(const std::string& path, const FileIo::Stamp& stamp);
void Store(const std::string& path, const FileIo::Stamp& stamp, Records records);
// One record was appended to a file whose stamp was `before`: an entry read at that stamp gains
// the record and takes the file's new stamp; any other entry is dropped.
void Appended(const std::string& path, const std::optional<FileIo::Stamp>& before, std::string record);
void Forget(const std::string& path);
void ForgetAll();

}  // namespace LogReadCache
