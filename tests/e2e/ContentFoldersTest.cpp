// Where the client looks for its content: the folders it picks by itself and the check that stops
// it, naming the folder, when a folder is missing or holds no machine data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "ContentFolders.h"
#include "platform/engine/Application.h"

namespace {

namespace fs = std::filesystem;

class ContentFolders : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("marzelle-content-" + std::to_string(rd()));
        fs::create_directories(dir_);
        saved_ = Engine::Application::contentRoots();
    }
    void TearDown() override {
        Engine::Application::SetContentRoots(saved_);
        fs::remove_all(dir_);
    }
    // A content folder with the given files (relative paths), each holding a few bytes.
    fs::path Folder(const std::string& name, const std::vector<std::string>& files) {
        const fs::path folder = dir_ / name;
        fs::create_directories(folder);
        for (const auto& file : files) {
            fs::create_directories((folder / file).parent_path());
            std::ofstream(folder / file) << "x";
        }
        return folder;
    }
    fs::path dir_;
    std::vector<fs::path> saved_;
};

TEST_F(ContentFolders, DefaultsPreferDataBesideTheProgram) {
    const std::vector<fs::path> built = {MARZELLE_DATA_DIR, MARZELLE_GENERATED_DATA_DIR};
    // Nothing beside the program (or no program folder known): the build tree's folders.
    const fs::path bare = Folder("bare/bin", {});
    EXPECT_EQ(App::DefaultContentFolders(bare), built);
    EXPECT_EQ(App::DefaultContentFolders({}), built);
    // A "data" folder without resources/ is somebody else's.
    Folder("other/bin/data", {"notes.txt"});
    EXPECT_EQ(App::DefaultContentFolders(dir_ / "other" / "bin"), built);
    // Installed: <prefix>/bin and <prefix>/share/marzelle.
    Folder("prefix/share/marzelle", {"resources/Data/s1_9"});
    Folder("prefix/bin", {});
    EXPECT_EQ(App::DefaultContentFolders(dir_ / "prefix" / "bin"),
              std::vector<fs::path>{dir_ / "prefix" / "share" / "marzelle"});
    // Copied: data/ beside the program wins over an installed share folder.
    Folder("prefix/bin/data", {"resources/Data/s1_9"});
    EXPECT_EQ(App::DefaultContentFolders(dir_ / "prefix" / "bin"),
              std::vector<fs::path>{dir_ / "prefix" / "bin" / "data"});
}

TEST_F(ContentFolders, CheckNamesWhatIsWrongAndLeavesTheRootsAlone) {
    const fs::path scenes = Folder("scenes-only", {"scenes/Loading.json", "resources/Data/level"});
    const fs::path machines = Folder("machines", {"resources/Data/s3_9"});
    const fs::path misnamed = Folder("misnamed", {"resources/Data/s3_90", "resources/Data/_9"});
    struct Case {
        std::vector<fs::path> folders;
        std::string message;  // empty: accepted
    };
    const Case cases[] = {
        {{scenes, dir_ / "gone"}, "content folder '" + (dir_ / "gone").string() + "' does not exist"},
        {{scenes},
         "no machine data files (resources/Data/<id>_9) in the content folders '" + scenes.string() + "'"},
        {{scenes, misnamed}, "in the content folders '" + scenes.string() + "', '" + misnamed.string() + "'"},
        {{}, "no content folder"},
        {{scenes, machines}, ""},
    };
    for (const Case& c : cases) {
        const std::vector<fs::path> before = {dir_ / "before"};
        Engine::Application::SetContentRoots(before);
        const std::string wrong = App::UseContentFolders(c.folders);
        if (c.message.empty()) {
            EXPECT_EQ(wrong, "");
            EXPECT_EQ(Engine::Application::contentRoots(), c.folders);
        } else {
            EXPECT_NE(wrong.find(c.message), std::string::npos) << wrong;
            EXPECT_EQ(Engine::Application::contentRoots(), before) << c.message;
        }
    }
}

}  // namespace
