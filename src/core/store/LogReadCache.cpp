#include "core/store/LogReadCache.h"

#include <map>

namespace LogReadCache {
namespace {

struct Entry {
    FileIo::Stamp stamp;
    Records records;
};

std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

}  // namespace

const Records* Find(const std::string& path, const FileIo::Stamp& stamp) {
    const auto it = Entries().find(path);
    if (it == Entries().end() || !(it->second.stamp == stamp)) return nullptr;
    return &it->second.records;
}

void Store(const std::string& path, const FileIo::Stamp& stamp, Records records) {
    Entries().insert_or_assign(path, Entry{stamp, std::move(records)});
}

void Appended(const std::string& path, const std::optional<FileIo::Stamp>& before, std::string record) {
    auto& entries = Entries();
    const auto it = entries.find(path);
    if (it == entries.end()) return;
    const std::optional<FileIo::Stamp> after = FileIo::StampOf(path);
    if (!before || !(it->second.stamp == *before) || !after) {
        entries.erase(it);
        return;
    }
    it->second.records.push_back(std::move(record));
    it->second.stamp = *after;
}

void Forget(const std::string& path) {
    Entries().erase(path);
}

void ForgetAll() {
    Entries().clear();
}

}  // namespace LogReadCache
