/*
 * Checks how GameManager turns a machine name into a ready engine: which configuration id it
 * loads, what it answers when no engine can be made, that a built engine is kept, and that a
 * failed one is tried again. The fixture swaps the data reader for one that makes a machine's text
 * out of the requested id, so a test can see and refuse each request. Engines are dropped around
 * every test, but configurations stay cached for the whole process, so the requests seen can
 * depend on what ran before.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "slotmath/data/GameManager.h"
#include "slotmath/engine/MachineEngines.h"
#include "slotmath/support/FacadeFixture.h"
#include "support/LogCapture.h"

namespace Zeph::Data {
namespace {

// The authoring text of a small playable machine with the given id.
std::string MachineJson(const std::string& id) {
    nlohmann::ordered_json reel = nlohmann::ordered_json::array({{1, 2}, {2, 3}, {12, 1}});
    nlohmann::ordered_json root;
    root["id"] = id;
    root["name"] = "machine " + id;
    root["betsPerLine"] = {{100}, {200}};
    root["auto"] = {{10}};
    // Row numbers stay within 0 to 2, so the same lines fit machines of three, four and five rows.
    root["payLines"] = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}};
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (int r = 0; r < 9; ++r)
        table.push_back({0, 0, 5, 10, 50});
    root["payTable"] = table;
    root["reels"] = nlohmann::ordered_json::array({reel, reel, reel, reel, reel});
    root["freeSpinReels"] = root["reels"];
    return root.dump();
}

// The facade reads every machine from authoring text, records which files were asked for, and
// can refuse chosen ones.
class FactoryTest : public testing::Test {
  protected:
    void SetUp() override {
        // The manager binds the facade on first use; the in-memory player is bound over it.
        GameManager::Instance();
        // An engine left by another test would be answered from here without asking the reader for
        // anything.
        GameManager::SlotEngineDic().clear();
        player.emplace();
        DataManager& data = DataManager::Instance();
        data.WebConfigMode(true);
        // The name is recorded before the refusal is checked, so refused attempts count as well;
        // the retry test relies on this.
        data.readDataFile = [this](const std::string& file, std::vector<std::uint8_t>& bytes) {
            requested.push_back(file);
            if (refused.count(file)) return false;
            const std::string text = MachineJson(file);
            bytes.assign(text.begin(), text.end());
            return true;
        };
    }
    // Engines are dropped while the player still exists.
    void TearDown() override {
        GameManager::SlotEngineDic().clear();
        player.reset();
    }

    // Optional so that it is built in SetUp after the manager's own binding, not together with the
    // fixture object.
    std::optional<Fixture::MemoryPlayer> player;
    std::vector<std::string> requested;
    std::set<std::string> refused;
};

TEST_F(FactoryTest, EachNameGetsItsMachine) {
    struct Case {
        SlotGameName name;
        const char* id;
        // The engine's own name, not the configuration's: MachineJson would call s3 "machine s3",
        // while the engine answers "Pirate".
        const char* machineName;
        std::int32_t rows;
    };
    const Case cases[] = {
        {SlotGameName::RUZAVEZIRUD, "s1", "RuzavEzirud", 3},
        {SlotGameName::LUCKYVEGAS, "s2", "LuckyVegas", 3},
        {SlotGameName::PIRATE, "s3", "Pirate", 3},
        {SlotGameName::CANDYMAGIC, "s4", "CandyMagic", 3},
        {SlotGameName::FORESTADVENTURE, "s5", "ForestAdventure", 3},
        {SlotGameName::CLASSIC7, "s6", "Classic7", 3},
        {SlotGameName::ZERIREV, "s8", "Zerirev", 5},
        {SlotGameName::MYTHSOFGREECE, "s7", "MythsOfGreece", 3},
        {SlotGameName::ICEFIRE, "s10", "IceFire", 4},
        // WITCH is checked by the retry test, which needs "s9" not yet cached.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Leaves only this machine's request for the last check of the loop.
        requested.clear();
        SlotEngine* engine = GameManager::Instance().GetSlotEngine(c.name);
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->Id(), c.id);
        EXPECT_EQ(engine->MachineName(), c.machineName);
        EXPECT_EQ(engine->MatrixRows(), c.rows);
        EXPECT_EQ(engine->ReelRows()[2], c.rows);
        EXPECT_EQ(engine->Config()->_id, c.id);
        // Read once, unless an earlier test of this process already cached the configuration.
        EXPECT_TRUE(requested.empty() || requested == std::vector<std::string>{c.id});
    }
}

// The refusal comes before any configuration is requested. SlotGameName::s10 has no engine,
// although "s10" is the configuration id that ICEFIRE loads.
TEST_F(FactoryTest, NamesWithoutAnEngineGiveNullAndALogLine) {
    for (const SlotGameName name : {SlotGameName::VAMPIRE, SlotGameName::EGYPT, SlotGameName::s10}) {
        TestSupport::LogCapture log;
        EXPECT_EQ(GameManager::Instance().GetSlotEngine(name), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text,
                  "Error : slotGameEngine is null : " + std::string(SlotGameNameText(name)));
        EXPECT_EQ(log.Lines()[0].channel, Engine::Log::Channel::Error);
    }
    EXPECT_TRUE(requested.empty());
}

TEST_F(FactoryTest, EnginesAreCached) {
    SlotEngine* first = GameManager::Instance().GetSlotEngine(SlotGameName::PIRATE);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GameManager::Instance().GetSlotEngine(SlotGameName::PIRATE), first);
}

TEST_F(FactoryTest, FailedInitialisationIsNotCachedAndIsRetried) {
    // Must be set before the probe below, which would otherwise load and cache "s9" itself.
    refused.insert("s9");
    // The configuration cache lives as long as the process: a repeated run finds "s9" there.
    if (DataManager::Instance().getSlotData("s9") != nullptr)
        GTEST_SKIP() << "s9 already cached in this process";
    // The probe's own refused request is dropped, so the count at the end covers the two engine
    // requests alone.
    requested.clear();
    {
        TestSupport::LogCapture log;
        EXPECT_EQ(GameManager::Instance().GetSlotEngine(SlotGameName::WITCH), nullptr);
        // Only the last line is pinned, which leaves room for the failed load to log lines of its
        // own first.
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines().back().text, "Error : slotGameEngine initialize failed : WITCH");
    }
    refused.clear();
    SlotEngine* engine = GameManager::Instance().GetSlotEngine(SlotGameName::WITCH);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->Id(), "s9");
    EXPECT_EQ(engine->MachineName(), "WitchSlotEngine");
    EXPECT_EQ(engine->MatrixRows(), 5);
    // The reels differ in height here, and the matrix takes the tallest, 5.
    EXPECT_EQ(engine->ReelRows(), (std::array<std::int32_t, 5>{3, 4, 5, 4, 3}));
    // One refused request and one answered: the failed load left nothing in the configuration
    // cache either.
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "s9"), 2);
}

}  // namespace
}  // namespace Zeph::Data
