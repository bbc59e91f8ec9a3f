#pragma once
// Logs are appended through descriptors kept open between calls, one write per record, so an
// append costs the same at the first record and the fifty-thousandth. Nothing is flushed to
// the disk per append: Sync() does that for every file written since the last one (the data
// agent calls it at most once per frame, in the background, and on pause and quit, waiting). A file that is
// replaced or deleted is forgotten first, so that no append lands in a file that is gone. Main thread only.
#include <string>
#include <string_view>

namespace OpenLogFiles {

// Appends `bytes` to the file, creating it. On the first append of a run a torn last record
// (no line end: a write cut by a power loss) is cut off first.
bool Append(const std::string& path, std::string_view bytes);
// The file was written and renamed without a flush; the next Sync() flushes it.
void MarkUnsynced(const std::string& path);
// Closes the file's descriptor, before the file is replaced or deleted.
void Forget(const std::string& path);
void ForgetAll();
// Flushes every file written since the last call, and the directory when files were created.
// False when a flush failed (logged). `inBackground`: the flushes run in order on a worker
// thread and this returns at once (a later failure is logged, and reported by the next call
// that waits); otherwise every flush, also those queued before, has ended on return.
bool Sync(bool inBackground = false);
// Whether anything waits for Sync().
bool Pending();

}  // namespace OpenLogFiles
