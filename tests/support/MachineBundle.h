// A machine's download as the local server serves it ("<id>_1.gab" in the build's generated
// data), loaded into the engine; null when the file is missing or does not load.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/engine/AssetBundle.h"

namespace TestSupport {

inline std::string MachineBundleBytes(const std::string& machine) {
    const std::filesystem::path file =
        std::filesystem::path(MARZELLE_GENERATED_DATA_DIR) / "server" / "gab_android" / (machine + "_1.gab");
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::shared_ptr<Engine::AssetBundle> LoadMachineBundle(const std::string& machine) {
    const std::string bytes = MachineBundleBytes(machine);
    return bytes.empty() ? nullptr : Engine::AssetBundle::LoadFromMemory(bytes);
}

}  // namespace TestSupport
