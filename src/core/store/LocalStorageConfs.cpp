// Confs and misc values: Base64 texts of one line.
#include "core/store/LocalStorageFileNames.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/JsonValue.h"
#include "core/util/Utilities.h"
#include "platform/engine/Log.h"

namespace {

// The decoded text of a stored Base64 file; a file that does not decode is deleted.
std::optional<std::string> ReadEncoded(const std::optional<std::string>& name) {
    // A refused key, an unreadable file and text that does not decode all come back as none, so
    // callers cannot tell them apart.
    if (!name) return std::nullopt;
    const auto stored = LocalStorageHelper::getFile(*name);
    if (!stored) return std::nullopt;
    auto text = Utilities::Decrypt(*stored);
    if (!text) LocalStorageHelper::purgeFile(*name);
    return text;
}

// Also false for a refused key, in which case nothing is encoded or written.
bool WriteEncoded(const std::optional<std::string>& name, std::string_view text) {
    return name && LocalStorageHelper::saveFile(*name, Utilities::Encrypt(text), false);
}

template <class T, class F>
std::optional<T> ReadNumber(std::string_view key, F parse) {
    const auto name = LocalStorageFileNames::getMiscConfIntFullName(key);
    const auto text = ReadEncoded(name);
    if (!text) return std::nullopt;
    // The text is wrapped as a JSON string, not parsed as JSON, so the converter receives "42" for
    // a stored 42. The null second argument means no error text is collected.
    const auto value = parse(Json(*text), nullptr);
    // The name is certain to be set here, since without one ReadEncoded gives no text and the
    // function has returned. Deleting the file makes the next read find nothing instead of failing
    // on the same text again.
    if (!value) LocalStorageHelper::purgeFile(*name);
    return value;
}

// Both integer widths are stored as the same decimal text under the same file prefix, so one key
// names one file whichever width wrote it.
void WriteNumber(std::string_view key, std::int64_t v) {
    const auto name = LocalStorageFileNames::getMiscConfIntFullName(key);
    if (!WriteEncoded(name, std::to_string(v)))
        Engine::Log::Error("save misc int conf file failed! " + name.value_or(std::string()));
}

void Purge(const std::optional<std::string>& name) {
    if (name) LocalStorageHelper::purgeFile(*name);
}

}  // namespace

bool LocalStorageHelper::UpdateConf(std::string_view key, std::string_view content) {
    return WriteEncoded(LocalStorageFileNames::getConfFileFullName(key), content);
}

bool LocalStorageHelper::UpdateConfUnsynced(std::string_view key, std::string_view content) {
    const auto name = LocalStorageFileNames::getConfFileFullName(key);
    // Same file and encoding as UpdateConf, so GetConf reads either. The difference is that this
    // write reaches the disk with the next SyncPending().
    return name && WriteAtomically(*name, Utilities::Encrypt(content), "\n", false);
}

bool LocalStorageHelper::UpdateConfToFile(std::string_view key, std::string_view content) {
    return UpdateConf(key, content);
}

// Reading can delete: a conf that does not decode is removed on the way.
std::optional<std::string> LocalStorageHelper::GetConf(std::string_view key) {
    return ReadEncoded(LocalStorageFileNames::getConfFileFullName(key));
}

void LocalStorageHelper::PurgeConf(std::string_view key) {
    Purge(LocalStorageFileNames::getConfFileFullName(key));
}

void LocalStorageHelper::UpdateMiscIntConf(std::string_view key, std::int32_t v) {
    WriteNumber(key, v);
}

void LocalStorageHelper::UpdateMiscInt64Conf(std::string_view key, std::int64_t v) {
    WriteNumber(key, v);
}

// A number stored through UpdateMiscInt64Conf is read from the same file. If it does not convert
// to 32 bits, this call deletes it, so keep each key to one width.
std::optional<std::int32_t> LocalStorageHelper::GetMiscIntConf(std::string_view key) {
    return ReadNumber<std::int32_t>(key, JsonValue::ToInt32);
}

std::optional<std::int64_t> LocalStorageHelper::GetMiscInt64Conf(std::string_view key) {
    return ReadNumber<std::int64_t>(key, JsonValue::ToInt64);
}

void LocalStorageHelper::ClearMiscIntConf(std::string_view key) {
    Purge(LocalStorageFileNames::getMiscConfIntFullName(key));
}

// Forwarding is enough because both widths share the file.
void LocalStorageHelper::ClearMiscInt64Conf(std::string_view key) {
    ClearMiscIntConf(key);
}

// No value means remove the file; an empty string is still a value and gets written.
void LocalStorageHelper::UpdateMiscStringConf(std::string_view key, const std::optional<std::string>& v) {
    const auto name = LocalStorageFileNames::getMiscConfStringFullName(key);
    if (!v) {
        Purge(name);
        return;
    }
    // Written during play (a spin may change one): replaced atomically now, on the disk with the
    // next SyncPending(), as the player record.
    if (!name || !WriteAtomically(*name, Utilities::Encrypt(*v), "\n", false))
        Engine::Log::Error("save misc string conf file failed! " + name.value_or(std::string()));
}

std::optional<std::string> LocalStorageHelper::GetMiscStringConf(std::string_view key) {
    return ReadEncoded(LocalStorageFileNames::getMiscConfStringFullName(key));
}

void LocalStorageHelper::ClearMiscStringConf(std::string_view key) {
    Purge(LocalStorageFileNames::getMiscConfStringFullName(key));
}
