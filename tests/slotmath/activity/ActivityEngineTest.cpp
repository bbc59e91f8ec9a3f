/*
 * Checks how present spins are counted, limited per day and spent, and how a new player's grant
 * joins the same stock. The tests write the stock, the day's cap and the day's record into a
 * player held in memory, run an ActivityEngine or SlotEngine over them, and compare both the
 * answer and the values left behind. The record joins a UTC day code with the number of uses on
 * that day, so a record of another day counts as no uses. A fixed clock decides which day is
 * today.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "slotmath/activity/ActivityEngine.h"
#include "slotmath/config/ConfigDataTag.h"
#include "slotmath/engine/SlotEngine.h"
#include "slotmath/result/SpinResult.h"
#include "slotmath/support/FacadeFixture.h"

namespace Zeph::Data {
namespace {

using namespace std::chrono;

// The stock and the record are kept in player.gameData, while the cap and the new player's grant
// are handed over in player.interScene. A test has to set or erase each key in the right map.
const std::string kStock(ConfigDataTag::PRESENTUSERFREECOUNT);
const std::string kInfo(ConfigDataTag::FREESPININFODATA);
const std::string kCap(ConfigDataTag::L_free_spins);
const std::string kNewUser(ConfigDataTag::NEWUSERFREECOUNT);

// Day code: the year above bit 12, the month in bits 8 to 11, the day in the low 8 bits. A record
// is this code shifted left by 16 with the day's uses in the low bits, which no longer fits 32
// bits, so the type must be 64-bit.
constexpr std::int64_t kToday = (2026 << 12) | (12 << 8) | 26;
constexpr std::int64_t kYesterday = (2026 << 12) | (12 << 8) | 25;

class ActivityTest : public testing::Test {
  protected:
    void SetUp() override {
        // 23:59:59 UTC: the local date elsewhere may already be the next day; the record is UTC's.
        ActivityEngine::SetClock(
            [] { return sys_days{year{2026} / 12 / 26} + hours{23} + minutes{59} + seconds{59}; });
    }
    // The clock is set through a static call and outlives the test, so it has to be taken out
    // again here.
    void TearDown() override { ActivityEngine::SetClock(nullptr); }

    // Sets or removes a stored value (nullopt = missing).
    void Store(const std::string& key, std::optional<std::int64_t> value) {
        if (value) {
            player.gameData[key] = *value;
        } else {
            // Erased, not set to 0, because the tables treat a missing value and a stored zero as
            // separate cases.
            player.gameData.erase(key);
        }
    }
    std::optional<std::int64_t> Stored(const std::string& key) const {
        // Uses find() because operator[] would insert the missing key and hide that nothing had
        // been written.
        const auto found = player.gameData.find(key);
        if (found == player.gameData.end()) return std::nullopt;
        return found->second;
    }

    Fixture::MemoryPlayer player;
};

TEST_F(ActivityTest, DayCodeIsTheUtcDate) {
    EXPECT_EQ(ActivityEngine::Today(), kToday);
    // A date on the first of January shows that month and day both count from 1.
    EXPECT_EQ(ActivityEngine::DayCode(sys_days{year{2027} / 1 / 1}), (2027 << 12) | (1 << 8) | 1);
}

// The answer is the smaller of the stock and what is left of the cap, and not below 0. With a
// stock of 7, a cap of 10 and 8 uses it is min(7, 2) = 2; with 12 uses it is 0. A missing, zero or
// older record is replaced by today's with no uses, even when no cap was handed over and the
// answer is 0.
TEST_F(ActivityTest, PresentSpinsAvailableToday) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> stock;
        std::optional<std::int32_t> cap;
        std::optional<std::int64_t> record;
        std::int32_t answer;
        std::optional<std::int64_t> recordAfter;
    };
    const Case cases[] = {
        {"8 of 10 used today", 7, 10, (kToday << 16) | 8, 2, (kToday << 16) | 8},
        {"10 of 10 used today", 7, 10, (kToday << 16) | 10, 0, (kToday << 16) | 10},
        {"more used than the cap", 7, 10, (kToday << 16) | 12, 0, (kToday << 16) | 12},
        {"few used, small stock", 1, 10, (kToday << 16) | 3, 1, (kToday << 16) | 3},
        {"yesterday's record is replaced", 7, 10, (kYesterday << 16) | 8, 7, kToday << 16},
        {"stock above the cap, no record", 12, 10, std::nullopt, 10, kToday << 16},
        {"zero record is no record", 4, 10, 0, 4, kToday << 16},
        {"no cap handed over", 5, std::nullopt, std::nullopt, 0, kToday << 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(kStock, c.stock);
        Store(kInfo, c.record);
        // The player is shared by the loop's cases, so the cap of the case before must go, or the
        // case without a cap would still find 10.
        player.interScene.erase(kCap);
        if (c.cap) player.interScene[kCap] = *c.cap;
        // A new engine for each case, so that nothing it remembers is carried into the next one.
        ActivityEngine activity;
        activity.Initialize(false);
        EXPECT_EQ(activity.PresentSpin(), c.answer);
        EXPECT_EQ(activity.PresentSpinRemaining(), c.answer);
        EXPECT_EQ(Stored(kInfo), c.recordAfter);
    }
}

// A charge-free spin sets the pay token to 0, takes one from the stock and adds one use to the
// record. A charged spin keeps its price and leaves both values as they were.
TEST_F(ActivityTest, PaidSpinsBecomeChargeFreeWhileTodaysCapAllows) {
    struct Case {
        const char* name;
        std::int64_t stock;
        std::optional<std::int64_t> record;
        bool chargeFree;
        std::int64_t stockAfter;
        std::optional<std::int64_t> recordAfter;
        std::int32_t presentLeft;  // the result's PresentSpinRemaining when charge-free
    };
    const Case cases[] = {
        {"9 of 10 used", 2, (kToday << 16) | 9, true, 1, (kToday << 16) | 10, 0},
        {"10 of 10 used", 2, (kToday << 16) | 10, false, 2, (kToday << 16) | 10, 0},
        {"no stock", 0, (kToday << 16) | 1, false, 0, (kToday << 16) | 1, 0},
        {"first of the day", 5, std::nullopt, true, 4, (kToday << 16) | 1, 4},
        {"stock beyond the day's rest", 8, (kToday << 16) | 7, true, 7, (kToday << 16) | 8, 2},
        // Uses of an earlier day do not count today.
        {"yesterday used up", 3, (kYesterday << 16) | 10, true, 2, (kToday << 16) | 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(kStock, c.stock);
        Store(kInfo, c.record);
        player.interScene[kCap] = 10;
        ActivityEngine activity;
        activity.Initialize(false);
        // The price is the product of the last two arguments, 10 * 5 = 50.
        SpinResult result(1, 10, 5);
        activity.ProcessActivity(result);
        EXPECT_EQ(result.PayToken(), c.chargeFree ? 0 : 50);
        EXPECT_EQ(Stored(kStock), c.stockAfter);
        EXPECT_EQ(Stored(kInfo), c.recordAfter);
        if (c.chargeFree) {
            EXPECT_EQ(result.PresentSpinRemaining(), c.presentLeft);
            // The two remaining counts differ: the result's is limited by the day's cap, the
            // engine's is the whole stock. With 8 in stock and 7 of 10 used, the spin leaves 7 in
            // the engine but min(7, 10 - 8) = 2 in the result.
            EXPECT_EQ(activity.PresentSpinRemaining(), c.stockAfter);
        }
    }
}

// Runs two spins through one engine, so the second must see the use written by the first. The
// tenth use is free; the next spin is charged although one present spin is still in stock.
TEST_F(ActivityTest, TheLastPresentSpinOfTheDayThenCharged) {
    Store(kStock, 2);
    Store(kInfo, (kToday << 16) | 9);
    player.interScene[kCap] = 10;
    ActivityEngine activity;
    activity.Initialize(false);
    SpinResult first(1, 10, 5);
    activity.ProcessActivity(first);
    EXPECT_EQ(first.PayToken(), 0);
    SpinResult second(2, 10, 5);
    activity.ProcessActivity(second);
    EXPECT_EQ(second.PayToken(), 50);
    EXPECT_EQ(Stored(kStock), 1);
}

TEST_F(ActivityTest, FreeSpinsAndAnUnboundFacadeAreLeftAlone) {
    Store(kStock, 5);
    player.interScene[kCap] = 10;
    ActivityEngine activity;
    activity.Initialize(false);
    SpinResult free(1, 10, 5);
    // A spin that is already free must not use up a present spin as well.
    free.FreeSpin(true);
    free.PayToken(0);
    activity.ProcessActivity(free);
    EXPECT_EQ(Stored(kStock), 5);
    // No record exists yet, so neither Initialize() nor a free spin starts the day's record.
    EXPECT_FALSE(Stored(kInfo).has_value());

    Fixture::UnbindFacade();
    SpinResult paid(1, 10, 5);
    activity.ProcessActivity(paid);
    EXPECT_EQ(paid.PayToken(), 50);
    // Without a facade the spin keeps its full price, and the count is -1, which differs from the
    // 0 of an empty stock.
    EXPECT_EQ(activity.PresentSpinRemaining(), -1);
}

TEST_F(ActivityTest, ResetDataTakesTheAsynchronousReply) {
    Store(kStock, 3);
    DataManager::Instance().getAsyncParamIntData =
        [](const std::string&, std::function<void(std::optional<std::int32_t>)> reply) { reply(4); };
    ActivityEngine activity;
    activity.Initialize(false);
    EXPECT_EQ(activity.PresentSpinRemaining(), 7);
    EXPECT_EQ(Stored(kStock), 7);
}

// In debug mode the answer is false and the facade is not asked. The one recorded call carries the
// spin's price, 10 * 5 = 50.
TEST_F(ActivityTest, ShieldTestAsksTheFacadeOutsideDebugMode) {
    std::vector<std::int32_t> asked;
    DataManager::Instance().isShieldSpin = [&asked](std::int32_t amount) {
        asked.push_back(amount);
        return true;
    };
    ActivityEngine activity;
    const SpinResult result(1, 10, 5);
    EXPECT_FALSE(activity.IsShieldSpin(result, true));
    EXPECT_TRUE(activity.IsShieldSpin(result, false));
    EXPECT_EQ(asked, (std::vector<std::int32_t>{50}));
}

// A positive grant is added to the stock, the new stock is the answer, and the key is removed: 3 +
// 5 = 8. A zero or negative grant is returned as it is, with stock and key untouched. While data
// is being checked nothing moves. Test mode counts only together with debug, and then 5 replaces
// the grant handed over, here 40.
TEST_F(ActivityTest, NewPlayersGrantMovesIntoTheStockOnce) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> granted;
        std::optional<std::int64_t> stock;
        bool checkData;
        bool testMode;
        bool debug;
        std::int32_t answer;
        std::optional<std::int64_t> stockAfter;
        bool grantCleared;
    };
    const Case cases[] = {
        {"grant added to the stock", 5, 3, false, false, false, 8, 8, true},
        {"no stock yet", 5, std::nullopt, false, false, false, 5, 5, true},
        {"nothing granted", std::nullopt, 3, false, false, false, 0, 3, true},
        {"zero grant", 0, 3, false, false, false, 0, 3, false},
        {"negative grant answers itself", -2, 3, false, false, false, -2, 3, false},
        {"checking data", 5, 3, true, false, false, 0, 3, false},
        {"test mode without debug", 5, 3, false, true, false, 8, 8, true},
        {"test mode in debug grants five", 40, 3, false, true, true, 8, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.interScene.erase(kNewUser);
        if (c.granted) player.interScene[kNewUser] = *c.granted;
        Store(kStock, c.stock);
        DataManager::Instance().SetCheckDataLogic(c.checkData);
        DataManager::Instance().DebugMode(c.debug);
        SlotEngine engine("t1");
        EXPECT_EQ(engine.BonusActivity(c.testMode), c.answer);
        EXPECT_EQ(Stored(kStock), c.stockAfter);
        // The key is missing afterwards either because the grant was taken or because the case
        // never set it.
        EXPECT_EQ(player.interScene.count(kNewUser) == 0, c.grantCleared || !c.granted);
    }
    // Both flags belong to the shared DataManager, and the last case leaves debug on, so they are
    // reset before the calls below and for later tests.
    DataManager::Instance().SetCheckDataLogic(false);
    DataManager::Instance().DebugMode(false);

    // Handed over once: the second call finds nothing.
    player.interScene[kNewUser] = 5;
    Store(kStock, 3);
    SlotEngine engine("t1");
    EXPECT_EQ(engine.BonusActivity(false), 8);
    EXPECT_EQ(engine.BonusActivity(false), 0);
    EXPECT_EQ(Stored(kStock), 8);
}

}  // namespace
}  // namespace Zeph::Data
