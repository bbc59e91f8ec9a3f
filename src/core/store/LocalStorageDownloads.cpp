// Downloaded machine asset bundles and data files, stored as they came.
#include <sys/stat.h>

#include "core/store/LocalStorageFileNames.h"
#include "core/store/LocalStorageHelper.h"
#include "platform/engine/Log.h"

namespace {

bool Exists(const std::optional<std::string>& name) {
    // The null check has to come first, as the name is dereferenced next. Only a regular file
    // counts, so a directory of that name does not, while an empty file does: the content is not
    // looked at.
    struct stat st {};
    return name && ::stat(name->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool LocalStorageHelper::UpdateGameAssetBundle(std::string_view gameId, std::int32_t ver,
                                               const Bytes& content) {
    // The version is part of the name, so saving version 4 leaves the file of version 3 in place.
    const auto name = LocalStorageFileNames::getGameAssetBundleFullName(gameId, ver);
    return name && saveFile(*name, content, false);
}

bool LocalStorageHelper::UpdateGameData(std::string_view gameId, std::int32_t ver, const Bytes& content) {
    const auto name = LocalStorageFileNames::getGameDataFullName(gameId, ver);
    return name && saveFile(*name, content, false);
}

std::optional<Bytes> LocalStorageHelper::GetGameAssetBundle(std::string_view gameId, std::int32_t ver) {
    const auto name = LocalStorageFileNames::getGameAssetBundleFullName(gameId, ver);
    // A refused id ends here, before any file is touched; the caller sees the same empty result as
    // for no data.
    if (!name) return std::nullopt;
    return getFileBinary(*name);
}

std::optional<Bytes> LocalStorageHelper::GetGameData(std::string_view gameId, std::int32_t ver) {
    Engine::Log::Info("GetGameData gameId " + std::string(gameId) + " ver " + std::to_string(ver));
    const auto name = LocalStorageFileNames::getGameDataFullName(gameId, ver);
    if (!name) return std::nullopt;
    return getFileBinary(*name);
}

bool LocalStorageHelper::GameAssetBundleFileExist(std::string_view gameId, std::int32_t ver) {
    return Exists(LocalStorageFileNames::getGameAssetBundleFullName(gameId, ver));
}

bool LocalStorageHelper::GameDataFileExist(std::string_view gameId, std::int32_t ver) {
    return Exists(LocalStorageFileNames::getGameDataFullName(gameId, ver));
}

void LocalStorageHelper::DeleteGameAssetBundle(std::string_view gameId, std::int32_t ver) {
    // Removes just the given version; other versions of the same machine stay until they are
    // deleted by their own number.
    if (const auto name = LocalStorageFileNames::getGameAssetBundleFullName(gameId, ver)) purgeFile(*name);
}
