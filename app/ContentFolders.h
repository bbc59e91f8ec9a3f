#pragma once
// Where the client's content lives (resources/ with the machine data files, scenes/, art/): the
// folders given by the settings, else the ones a copied or installed program carries with it,
// else the build tree's. Checked before the engine starts, so a build that cannot find its data
// stops with a message naming the folders it looked at.
#include <filesystem>
#include <string>
#include <vector>

namespace App {

// The folder of the running program (empty when the system cannot tell).
std::filesystem::path ProgramDir();

// The first of "<programDir>/data" and "<programDir>/../share/marzelle" that holds resources/,
// else the source tree's data/ and the build tree's generated data/, in that order.
std::vector<std::filesystem::path> DefaultContentFolders(const std::filesystem::path& programDir);

// Checks that every folder exists and that together they hold the built-in machine data files
// (resources/Data/<id>_9); then makes them the engine's content roots. Returns what is wrong
// (naming the folders), or an empty text when they are in use.
std::string UseContentFolders(const std::vector<std::filesystem::path>& folders);

}  // namespace App
