// scenecheck DATA_DIR [PICTURE_DIR]: prints every finding and exits 1 when there is any (2 on bad usage).
#include <cstdio>
#include <filesystem>

#include "LinkedComponentClasses.h"
#include "SceneCheck.h"

int main(int argc, char** argv) {
    RegisterLinkedComponentClasses();
    if (argc < 2 || argc > 3 || !std::filesystem::is_directory(argv[1])) {
        std::fprintf(stderr, "usage: scenecheck DATA_DIR [PICTURE_DIR]\n");
        return 2;
    }
    const SceneCheck::Report report = SceneCheck::CheckDataDir(argv[1], argc == 3 ? argv[2] : "");
    for (const auto& note : report.notes)
        std::printf("note: %s\n", note.c_str());
    for (const auto& finding : report.findings)
        std::printf("%s\n", finding.c_str());
    std::printf("scenecheck: %d files, %zu findings\n", report.files, report.findings.size());
    return report.findings.empty() ? 0 : 1;
}
