/*
 * Works out which folders hold the program's content, checks them and hands them to the engine.
 * ProgramDir's result feeds DefaultContentFolders, and UseContentFolders takes a finished list,
 * from there or elsewhere. Filesystem queries report through an error_code, so a missing folder
 * leads to a fallback or a returned message.
 */
#include "ContentFolders.h"

#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace App {

namespace {

// The built-in machine data files sit under resources/ as "Data/<id>_9".
bool HoldsMachineData(const std::filesystem::path& folder) {
    // A folder without resources/Data sets ec and ends the loop at once, giving false; another
    // folder in the list may still supply the files.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder / "resources" / "Data", ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The size test asks for an id before the suffix: "12_9" counts, a bare "_9" does not.
        if (name.size() > 2 && name.ends_with("_9") && it->is_regular_file(ec)) return true;
    }
    return false;
}

std::string Listed(const std::vector<std::filesystem::path>& folders) {
    std::string text;
    for (const auto& folder : folders)
        text += (text.empty() ? "'" : ", '") + folder.string() + "'";
    return text;
}

}  // namespace

std::filesystem::path ProgramDir() {
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : program.parent_path();
}

std::vector<std::filesystem::path> DefaultContentFolders(const std::filesystem::path& programDir) {
    if (!programDir.empty()) {
        for (const auto& beside : {programDir / "data", programDir / ".." / "share" / "marzelle"}) {
            std::error_code ec;
            // The test uses the path as built and only the result is normalised: /opt/m/bin gives
            // /opt/m/share/marzelle.
            if (std::filesystem::is_directory(beside / "resources", ec)) return {beside.lexically_normal()};
        }
    }
    return {MARZELLE_DATA_DIR, MARZELLE_GENERATED_DATA_DIR};
}

std::string UseContentFolders(const std::vector<std::filesystem::path>& folders) {
    if (folders.empty()) return "no content folder given";
    for (const auto& folder : folders) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec))
            return "content folder '" + folder.string() + "' does not exist";
    }
    // One folder with machine data is enough for the whole list.
    bool machines = false;
    for (const auto& folder : folders)
        machines = machines || HoldsMachineData(folder);
    if (!machines)
        return "no machine data files (resources/Data/<id>_9) in the content folders " + Listed(folders);
    // Reached only after both checks, so a refused list leaves the engine's roots as they were.
    Engine::Application::SetContentRoots(folders);
    Engine::Log::Info("content folders: " + Listed(folders));
    return {};
}

}  // namespace App
