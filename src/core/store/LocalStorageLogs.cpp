// Logs: one Base64 line per record; empty lines are ignored.
#include <algorithm>

#include "core/store/LocalStorageFileNames.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/LogReadCache.h"
#include "core/store/OpenLogFiles.h"
#include "core/util/Utilities.h"
#include "platform/engine/Log.h"

namespace {

// The non-empty lines that end with a line end; a last piece without one is a torn write.
std::vector<std::string_view> NonEmptyLines(std::string_view text) {
    std::vector<std::string_view> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    while (!text.empty()) {
        const auto end = text.find('\n');
        if (end == std::string_view::npos) break;
        const auto line = text.substr(0, end);
        if (!line.empty()) lines.push_back(line);
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

bool LocalStorageHelper::appendLog(std::string_view key, std::string_view plain) {
    const auto name = LocalStorageFileNames::getLogFullName(key);
    if (!name) return false;
    std::string line = Utilities::Encrypt(plain);
    line += '\n';
    const std::optional<FileIo::Stamp> before = FileIo::StampOf(*name);
    if (!OpenLogFiles::Append(*name, line)) {
        LogReadCache::Forget(*name);
        return false;
    }
    LogReadCache::Appended(*name, before, std::string(plain));
    return true;
}

bool LocalStorageHelper::writeLog(std::string_view key, const std::vector<std::string>& records) {
    const auto name = LocalStorageFileNames::getLogFullName(key);
    if (!name) return false;
    if (records.empty()) {
        purgeFile(*name);
        return true;
    }
    std::string text;
    for (const std::string& record : records) {
        text += Utilities::Encrypt(record);
        text += '\n';
    }
    return WriteAtomically(*name, text, {}, true);
}

bool LocalStorageHelper::SyncPending() {
    return OpenLogFiles::Sync();
}

std::optional<std::vector<std::optional<std::string>>> LocalStorageHelper::readLog(std::string_view key) {
    const auto name = LocalStorageFileNames::getLogFullName(key);
    if (!name) return std::nullopt;
    const std::optional<FileIo::Stamp> stamp = FileIo::StampOf(*name);
    if (!stamp) return std::nullopt;
    if (const LogReadCache::Records* cached = LogReadCache::Find(*name, *stamp)) return *cached;
    const auto text = getFile(*name);
    if (!text) return std::nullopt;
    std::vector<std::optional<std::string>> records;
    const auto lines = NonEmptyLines(*text);
    records.reserve(lines.size());
    for (const auto line : lines)
        records.push_back(Utilities::Decrypt(line));
    // Kept only when the file did not change while it was read.
    if (FileIo::StampOf(*name) == stamp) LogReadCache::Store(*name, *stamp, records);
    return records;
}

bool LocalStorageHelper::overrideLog(std::string_view key, std::string_view content) {
    const auto name = LocalStorageFileNames::getLogFullName(key);
    return name && saveFile(*name, Utilities::Encrypt(content), false);
}

void LocalStorageHelper::purgeLog(std::string_view key) {
    if (const auto name = LocalStorageFileNames::getLogFullName(key)) purgeFile(*name);
}

void LocalStorageHelper::popLog(std::string_view key) {
    const auto name = LocalStorageFileNames::getLogFullName(key);
    if (!name) return;
    const auto text = getFile(*name);
    if (!text) return;
    const auto lines = NonEmptyLines(*text);
    if (lines.empty()) {
        Engine::Log::Error("log " + std::string(key) + " format err");
        return;
    }
    if (lines.size() == 1) {
        purgeFile(*name);
        return;
    }
    std::string rest;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        rest += lines[i];
        rest += '\n';
    }
    if (!saveFile(*name, rest, false)) Engine::Log::Error("pop log " + *name + " failed");
}
