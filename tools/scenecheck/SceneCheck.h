#pragma once
// Checks the data of a data folder against the code: every scene (scenes/*.json), every
// object template (resources/**.json that is a template) and every asset bundle (**/*.gab) is
// built headless; each problem becomes a finding naming the file and object path:
//   - unknown component classes and fields, values of the wrong type (through the field
//     tables), unresolved references, template paths and cycles (from the builder's log);
//   - picture and sound names with no asset (fields typed Picture / Sound): pictures are the
//     SVG sources under art/ and the pictures under resources/, sounds the sound files under
//     resources/; a kind with no assets at all is not checked (and says so);
//   - children that a component class declares it looks up by name but that are missing.
#include <filesystem>
#include <string>
#include <vector>

namespace SceneCheck {

struct Report {
    std::vector<std::string> findings;
    std::vector<std::string> notes;  // what was not checked, and why
    int files = 0;
};

// `pictureDir`, when given, holds the build's picture index (pictures.json): its names are
// pictures too.
Report CheckDataDir(const std::filesystem::path& dataDir, const std::filesystem::path& pictureDir = {});

}  // namespace SceneCheck
