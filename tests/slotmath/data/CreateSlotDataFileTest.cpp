/*
 * Runs the conversion of an authoring file end to end on disk, first through DataManager and then
 * directly through SLotDataFile. The fixture builds the expected folder layout in a temporary
 * directory, Author puts a JSON file in it, and the tests read back the built-in and web outputs
 * or check that none were written.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "slotmath/config/ConfigDataBinary.h"
#include "slotmath/config/ConfigTestSupport.h"
#include "slotmath/config/FileIOHelper.h"
#include "slotmath/config/WebDataFile.h"
#include "slotmath/data/DataManager.h"

namespace {

namespace fs = std::filesystem;
using namespace Zeph::Data;

// The authoring tool's layout: <path>/Editor/Config/<file> in, Data/ and WebData/ beside it out.
class CreateSlotDataFileTest : public ::testing::Test {
  protected:
    // The test's name is part of the path, so two tests of this fixture do not share a folder.
    fs::path root =
        fs::temp_directory_path() /
        ("slotcfg_editor_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override { fs::create_directories(root / "Editor/Config"); }
    void TearDown() override { fs::remove_all(root); }
    // A failed ASSERT returns only from this helper; the calling test still goes on.
    void Author(const std::string& file, std::string_view text) {
        ASSERT_TRUE(
            FileIOHelper::WriteAll((root / "Editor/Config" / file).string(), SlotCfgTest::Bytes(text)));
    }
};

TEST_F(CreateSlotDataFileTest, WritesBothForms) {
    Author("tiny.json", SlotCfgTest::kTinyMachine);
    DataManager dm;
    dm.CreateSlotDataFile(root.string(), "tiny.json", EnumDataType::NORMAL_TYPE);
    dm.CreateSlotDataFile(root.string(), "tiny.json", EnumDataType::JSON_TYPE);

    // The output is named after the id inside the JSON, t1, and not after tiny.json.
    const auto built = FileIOHelper::ReadBytes((root / "Editor/Config/Data/t1_1").string());
    ASSERT_TRUE(built);
    const auto config = DecodeConfigData(*built);
    ASSERT_TRUE(config);
    EXPECT_EQ(*config, *SlotCfgTest::Parse(SlotCfgTest::kTinyMachine));

    const auto web = FileIOHelper::ReadBytes((root / "Editor/Config/WebData/t1_1").string());
    ASSERT_TRUE(web);
    // The web form must give back the authored text character for character, while the built-in
    // form above only has to decode to an equal configuration.
    EXPECT_EQ(DecodeWebData(*web), std::string(SlotCfgTest::kTinyMachine));
}

TEST_F(CreateSlotDataFileTest, MalformedAuthoringWritesNothing) {
    // The weight 2.5 is valid JSON but not an integer, so the refusal comes from reading the
    // configuration, and the message gives the path to the value.
    Author("bad.json", R"({"id":"b1","reels":[[[1,2.5]]]})");
    SLotDataFile file;
    std::string error;
    EXPECT_FALSE(file.processNormalData(root.string(), "bad.json", "1", &error));
    EXPECT_EQ(error, "reels[0][0][1]: 2.5 is not a 32-bit integer");
    // The input path is recorded even though the file was refused.
    EXPECT_EQ(file._fileName, (root / "Editor/Config/bad.json").string());
    EXPECT_FALSE(file.processWebData(root.string(), "bad.json", "1"));
    EXPECT_FALSE(file.processNormalData(root.string(), "missing.json", "1", &error));
    // With id b1 and the suffix 1, these are the names a successful conversion would have used.
    EXPECT_FALSE(fs::exists(root / "Editor/Config/Data/b1_1"));
    EXPECT_FALSE(fs::exists(root / "Editor/Config/WebData/b1_1"));
}

}  // namespace
