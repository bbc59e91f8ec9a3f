// How reports become progress and stars: the kinds (adds, sets, raises), the per-machine type,
// items at three stars, several stars in one step, and reports before a table or progress exists.
#include <gtest/gtest.h>

#include "core/store/LocalStorageHelper.h"
#include "platform/engine/Engine.h"
#include "platform/events/Messenger.h"
#include "social/GameAchievement.h"
#include "support/LogCapture.h"

namespace {

// Ids 1 to 6: big wins (adds), balance (sets), streak (raises), two entries of bonus-only wins,
// and lines on s1 and s3.
const char* const kTable = R"({"ver":"7",
 "a":{"1":{"slot":"","name":"Big","desc":"Land # big wins","cid":"7","conds":"5,20,50","coin":"1,2,3","free":"0,0,0"},
      "2":{"slot":"","name":"Rich","desc":"Hold #","cid":"3","conds":"50000,100000,9000000000","coin":"1,2,3","free":"0,0,0"},
      "3":{"slot":"","name":"Streak","desc":"#","cid":"23","conds":"5,8,12","coin":"1,2,3","free":"0,0,0"}},
 "b":{"4":{"slot":"","name":"Spin","desc":"#","cid":"5","conds":"10,100,1000","coin":"1,2,3","free":"0,0,0"},
      "5":{"slot":"","name":"Spin2","desc":"#","cid":5,"conds":"2,4,6","coin":"1,2,3","free":"0,0,0"},
      "6":{"slot":"s1","name":"L1","desc":"#","cid":"10","conds":"4,6,9","coin":"1,2,3","free":"0,0,0"},
      "7":{"slot":"s3","name":"L3","desc":"#","cid":"10","conds":"4,6,9","coin":"1,2,3","free":"0,0,0"}}})";

class AchievementCountingTest : public ::testing::Test {
  protected:
    // mkdtemp writes the final name over the X characters, so the pattern has to be a mutable
    // string. The storage root is set after the engine reset, the same order the tests follow when
    // they reset halfway.
    void SetUp() override {
        Engine::Reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "marzelle_ach_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        LocalStorageHelper::SetRootDirectory(dir_.string());
    }
    void TearDown() override {
        Engine::Reset();
        std::filesystem::remove_all(dir_);
    }
    // The table has to be in storage before Init, and the login's progress list is applied after
    // it. The default progress is an empty list, which is different from no list at all.
    GameAchievement* WithTable(const char* progress = "[]") {
        LocalStorageHelper::UpdateConfToFile("ach", kTable);
        GameAchievement* ach = GameAchievement::Instance();
        ach->Init();
        const Json list = Json::parse(progress);
        ach->InitUserAchieves(&list);
        return ach;
    }
    // Reports go over the message bus, as the game sends them, with the argument types spelled out
    // so that the value travels as 64 bits.
    static void Report(std::int32_t type, std::int64_t value) {
        Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", type, value);
    }
    // Uses at, so an id without an item fails the test instead of quietly adding an empty item.
    static const GameAchievement::AchieveStatusItem& Item(GameAchievement* ach, std::int32_t id) {
        return ach->UserAchieveList()->at(id);
    }
    std::filesystem::path dir_;
    TestSupport::LogCapture logs;
};

TEST_F(AchievementCountingTest, TheTableLoadsEveryGroupWithItsVersion) {
    GameAchievement* ach = WithTable();
    // Three entries in group "a" and four in group "b".
    EXPECT_EQ(ach->AllAchItems().size(), 7u);
    EXPECT_EQ(ach->version(), "7");
    EXPECT_EQ(ach->AllAchItems().at(5).cond_id, "5");  // a number becomes its text
    // Seven entries with three thresholds each give 21.
    EXPECT_EQ(ach->GetAllAchStarCount(), 21);
}

TEST_F(AchievementCountingTest, EachKindChangesProgressItsOwnWay) {
    struct Case {
        std::int32_t type, id;
        std::vector<std::int64_t> values;
        std::int64_t expected;
        bool changed;
    };
    // The last row needs more than 32 bits. In the second row 60000 and then 55000 both pass the
    // first threshold of 50000, yet the progress follows the balance down.
    const Case cases[] = {
        {7, 1, {1, 1, 1}, 3, true},              // adds: no star before 5
        {3, 2, {60000, 55000}, 55000, true},     // sets, lower too
        {23, 3, {7, 5}, 7, true},                // raises only
        {3, 2, {6000000000}, 6000000000, true},  // 64-bit progress
    };
    for (const Case& c : cases) {
        GameAchievement* ach = WithTable(R"([{"achid":1,"status":0,"star":0,"value":0},
            {"achid":2,"status":0,"star":0,"value":0},{"achid":3,"status":0,"star":0,"value":0}])");
        for (const std::int64_t v : c.values)
            Report(c.type, v);
        EXPECT_EQ(Item(ach, c.id).numer, c.expected) << c.type;
        EXPECT_EQ(Item(ach, c.id).isChanged, c.changed) << c.type;
        // Each case starts from a new engine, so the progress of one row cannot leak into the
        // next; the storage root is then set again for the next WithTable.
        Engine::Reset();
        LocalStorageHelper::SetRootDirectory(dir_.string());
    }
}

TEST_F(AchievementCountingTest, StarsRiseOnlyAndSeveralComeWithOnePopup) {
    GameAchievement* ach = WithTable(R"([{"achid":4,"status":1,"star":0,"value":5},
                                         {"achid":2,"status":1,"star":2,"value":100000},
                                         {"achid":1,"status":1,"star":3,"value":60}])");
    // 5 + 1495 = 1500 passes 10, 100 and 1000 at once, so the item goes from no star to three
    // while the pop-up count rises by one. The status drops from 1 to 0 with it.
    Report(5, 1495);
    EXPECT_EQ(Item(ach, 4).star, 3);
    EXPECT_EQ(Item(ach, 4).status, 0);
    EXPECT_EQ(ach->notifyCount, 1);
    Report(3, 10);  // a set below the thresholds keeps the stars
    EXPECT_EQ(Item(ach, 2).star, 2);
    Report(7, 1);  // three stars: left alone
    EXPECT_EQ(Item(ach, 1).numer, 60);
    EXPECT_FALSE(Item(ach, 1).isChanged);
    EXPECT_EQ(ach->GetPlayerAchStarCount(), 1);
    // Three stars on item 4, two on item 2 and three on item 1.
    EXPECT_EQ(ach->GetPlayerAchCompleteStarCount(), 8);
}

TEST_F(AchievementCountingTest, ATypeWithoutItemsStartsOneForEachEntry) {
    GameAchievement* ach = WithTable();
    // Entries 4 and 5 share type 5, one written as text and one as a number. A report of 1 stays
    // below their first thresholds of 10 and 2.
    Report(5, 1);
    EXPECT_EQ(Item(ach, 4).numer, 1);
    EXPECT_EQ(Item(ach, 5).numer, 1);
    Events::Messenger::Broadcast<std::int32_t, std::int32_t, std::string>("ach_callback_with_slot", 10, 5,
                                                                          "s3");
    // Entries 6 and 7 have the same type and differ by machine, so a report from s3 starts 7
    // alone. Its value 5 lies between 4 and 6, which makes one star.
    EXPECT_FALSE(ach->UserAchieveList()->contains(6));
    EXPECT_EQ(Item(ach, 7).numer, 5);
    EXPECT_EQ(Item(ach, 7).star, 1);
}

TEST_F(AchievementCountingTest, ReportsWithoutTableOrProgressKeepNothing) {
    // Init is not called here: there is a progress list but no table to match the reports against.
    GameAchievement* ach = GameAchievement::Instance();
    const Json empty = Json::array();
    ach->InitUserAchieves(&empty);
    Report(7, 100);
    Events::Messenger::Broadcast<std::int32_t, std::int32_t, std::string>("ach_callback_with_slot", 10, 5,
                                                                          "s1");
    EXPECT_TRUE(ach->UserAchieveList()->empty());
    Engine::Reset();
    LocalStorageHelper::SetRootDirectory(dir_.string());
    // Before the login's list: the star rule runs (a pop-up is asked for) but no item stays.
    LocalStorageHelper::UpdateConfToFile("ach", kTable);
    // The instance is fetched anew, since the pointer from before the reset must not be used after
    // it.
    ach = GameAchievement::Instance();
    ach->Init();
    Report(7, 5);
    // No login list means a null list, unlike the empty one above. The value 5 just meets the
    // first threshold of entry 1.
    EXPECT_EQ(ach->UserAchieveList(), nullptr);
    EXPECT_EQ(ach->notifyCount, 1);
}

TEST_F(AchievementCountingTest, ListenersComeBackAfterTheBusIsEmptied) {
    GameAchievement* ach = WithTable();
    Events::Messenger::Cleanup();
    // With the bus emptied the report reaches nobody, and it is not made up for later: the count
    // further down is 1, not 2.
    Report(7, 1);
    EXPECT_FALSE(ach->UserAchieveList()->contains(1));
    ach->AddMessageListener();
    // Adding twice must leave one listener, or every report would count double.
    ach->AddMessageListener();
    EXPECT_EQ(Events::Messenger::ListenerCount("ach_callback"), 1u);
    Report(7, 1);
    EXPECT_EQ(Item(ach, 1).numer, 1);
}

TEST_F(AchievementCountingTest, APendingListIsAppliedOverTheLoginList) {
    // Stored before WithTable, so it is already there when the login list is applied. Its second
    // entry names an id the table lacks and has no other fields.
    LocalStorageHelper::UpdateMiscStringConf("achlist",
                                             R"([{"achid":3,"status":1,"star":1,"value":15},{"achid":9}])");
    GameAchievement* ach = WithTable(
        R"([{"achid":3,"status":0,"star":1,"value":12},{"achid":3,"status":0,"star":2,"value":1}])");
    EXPECT_EQ(Item(ach, 3).status, 1);
    // 15 is the pending value, not 12 or 1 from the login list. Taking it over does not mark the
    // item as changed, and the login's two entries for id 3 end as one item.
    EXPECT_EQ(Item(ach, 3).numer, 15);
    EXPECT_FALSE(Item(ach, 3).isChanged);
    EXPECT_EQ(ach->UserAchieveList()->size(), 1u);
}

}  // namespace
