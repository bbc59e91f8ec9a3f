/*
 * Checks the lookups that rest on content files, and the number and enum texts beside them. Each
 * fixture points the content root at its own data before anything is looked up: the config table
 * reads the test content, while the sound check reads the game's data and plays into a recording
 * device. A failed lookup gives an empty result, and several of them also log a message that the
 * test looks for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/RecordingDevice.h"
#include "platform/engine/Application.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/util/ConfigDict.h"
#include "presentation/util/Strings.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

class ConfigTable : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetContentRoots({PRESENTATION_TEST_ROOT});
    }
};

TEST_F(ConfigTable, ValuesAndListLevelsWithTheirErrors) {
    const auto dict = ConfigHelper::ParseJsonByResourcePath("Data/configTable");
    ASSERT_TRUE(dict);
    EXPECT_EQ(dict->getConfig("speed", 0), nlohmann::ordered_json(3));
    // A plain value is read at level 0 and a list by its index. "names" holds three entries, so
    // level 2 is the last one and level 3 the first past the end.
    EXPECT_EQ(dict->getConfig("names", 2), nlohmann::ordered_json("c"));

    // The capture has to exist before the failing lookups, since their messages are what it is
    // asked for.
    TestSupport::LogCapture log;
    EXPECT_FALSE(dict->getConfig("names", 3));
    EXPECT_TRUE(
        log.Contains("ObjectConfig::getConfig() - level:3  is larger than Dict count: 3,key is names"));
    EXPECT_FALSE(dict->getConfig("names", -1));
    EXPECT_FALSE(dict->getConfig("none", 0));
    EXPECT_FALSE(dict->getConfig("missing", 0));
    EXPECT_TRUE(log.Contains("ObjectConfig::getConfig() - don't have key missing"));
    // A dictionary that was never filled answers even a key the table has with nothing, and logs a
    // message of its own for it.
    EXPECT_FALSE(ConfigDict().getConfig("speed", 0));
    EXPECT_TRUE(log.Contains("ObjectConfig::getConfig() - configTable is empty"));

    EXPECT_FALSE(ConfigHelper::ParseJsonByResourcePath("Data/nothing"));
    EXPECT_FALSE(ConfigHelper::ParseJsonByResourcePath("Sounds/Both"));  // not JSON
}

// Every key the screens, games and flights play has a clip in the built-in lists.
class BuiltInSounds : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
        Audio::SetDevice(std::make_unique<Audio::RecordingDevice>());
    }
    // The manager is shared by the whole process, so its registry is emptied here for the next
    // test. The device goes last, after the manager and the engine have let go of their sounds.
    void TearDown() override {
        SoundManager::Inst().Reset();
        EngineTest::TearDown();
        Audio::SetDevice(nullptr);
    }
};

TEST_F(BuiltInSounds, EveryPlayedKeyHasAClip) {
    const char* const keys[] = {
        // toolkit, machine screen, controls, lines, celebrations
        "AppeareCoin", "EndFlyCoin", "Click", "Close", "Increase", "Decrease", "ShowLine", "EnterGame",
        "RollReel", "ReelStop", "Spin", "FreeSpin", "ShowChoice", "DT_BG", "5OfAKind", "BigWin", "MegaWin",
        "Jackpot", "FreeSpinFx",
        // bonus games
        "StartPexaMiniGame", "20BrandAppear", "ClickBrand", "BigBrandWillBeShow", "LessThan20Show",
        "MoreThan20Show", "2SideBrandAppear", "PexaBigWinGameOver", "PexaGameOver", "AppearBonus",
        "StartEnvelopeMiniGame", "ChoiceEnvelopeMiniGameButton", "StartFishMiniGame", "FoundFish",
        "NotFoundFish", "Exact3Parrot", "MoreThan3Parrot", "RollWheel", "StartWheelMiniGame",
        "WheelMiniGameBigwin", "WheelMiniGameWin"};
    // The keys must resolve in both ways of loading, with a list of scene clips (here an empty
    // one) and without, because the two ways register the lists in a different order.
    for (const bool sceneClips : {false, true}) {
        if (sceneClips) {
            SoundManager::Inst().ResetGameData(std::vector<std::string>{});
        } else {
            SoundManager::Inst().ResetGameData();
        }
        for (const char* key : keys) {
            const auto clip = SoundManager::Inst().clipOf(key);
            // The result has two ways to fail: no value means the key is unknown, and an empty
            // path means it was registered but its clip failed to load. The assertion comes first
            // because the next lines dereference the result.
            ASSERT_TRUE(clip) << key;
            EXPECT_FALSE(clip->empty()) << key;
            EXPECT_TRUE(Audio::LoadClip(*clip)) << key;
        }
    }
}

TEST(StringsTable, NumbersAndTexts) {
    struct Case {
        std::int32_t v;
        const char* text;
    };
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit in an
    // int. It is also the one value whose negation overflows, so it tests the sign handling.
    for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1234567, "1,234,567"}, Case{-1234, "-1,234"},
                         Case{-2147483647 - 1, "-2,147,483,648"}})
        EXPECT_EQ(Strings::getStringByInt(c.v), c.text);
    EXPECT_EQ(Strings::getString(StringEnum::NOT_OPEN), "coming soon!");
    EXPECT_EQ(Strings::getString(static_cast<StringEnum>(7)), "");
}

}  // namespace
