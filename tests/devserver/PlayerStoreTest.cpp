/*
 * Runs PlayerStore directly on a database file in a temporary directory, and checks the
 * command-line flags that ParseSettings reads. The store takes its time from a number in the
 * fixture, which tests move by hand so that days and waiting periods pass at once. A typical test
 * makes a player with LoginGuest, changes it through spins, credits or change-log lines, and
 * compares the returned outcome with what Find or Chips reads back. Two tests settle spins from
 * several threads, and the write-ahead log test runs against the real clock.
 */
#include "devserver/PlayerStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "devserver/Settings.h"
#include "devserver/TestServer.h"

namespace Devserver {
namespace {

constexpr int64_t kDay = 86400;

class PlayerStoreTest : public ::testing::Test {
  protected:
    // The clock reads now at each call, so moving it after Open takes effect at once. It is a
    // plain integer: a test must not move it while other threads are settling spins. Opening again
    // reads the same file.
    std::unique_ptr<PlayerStore> Open() {
        return std::make_unique<PlayerStore>(dir.File("players.db"), [this] { return now; });
    }
    DevserverTest::TempDir dir;
    // One hour past midnight UTC on day 20000 since 1970. The waits of 600 seconds and 240 minutes
    // used below therefore end on the same UTC day.
    int64_t now = 20000 * kDay + 3600;
};

TEST_F(PlayerStoreTest, GuestLoginCreatesOncePerDeviceAndCountsTheStreakByUtcDay) {
    auto store = Open();
    ASSERT_TRUE(store->ok());
    bool fb = false;
    const auto first = store->LoginGuest("dev-a", &fb);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isNewUser);
    EXPECT_EQ(first->player.chips, Rules::kStartChips);
    EXPECT_EQ(first->loginStreakDay, 1);

    const auto sameDay = store->LoginGuest("dev-a", &fb);
    ASSERT_TRUE(sameDay);
    EXPECT_FALSE(sameDay->isNewUser);
    EXPECT_EQ(sameDay->player.uid, first->player.uid);
    EXPECT_FALSE(sameDay->loginStreakDay);  // the daily bonus shows once a day
    // Each login opens a new session; the old key stops working.
    EXPECT_NE(sameDay->player.sessionKey, first->player.sessionKey);
    EXPECT_FALSE(store->CheckSession(first->player.uidText(), first->player.sessionKey));
    EXPECT_TRUE(store->CheckSession(sameDay->player.uidText(), sameDay->player.sessionKey));

    // The first login was day 1, so seven further daily logins run through day 7 and wrap to 1.
    const int expected[] = {2, 3, 4, 5, 6, 7, 1};
    for (const int day : expected) {
        now += kDay;
        EXPECT_EQ(store->LoginGuest("dev-a", &fb)->loginStreakDay, day);
    }
    // Skips one whole UTC day. The streak stood at 1, so a login on the very next day would have
    // given 2; the 1 shows the restart.
    now += 2 * kDay;  // a missed day starts again
    EXPECT_EQ(store->LoginGuest("dev-a", &fb)->loginStreakDay, 1);

    EXPECT_NE(store->LoginGuest("dev-b", &fb)->player.uid, first->player.uid);
}

TEST_F(PlayerStoreTest, SessionCheckRefusesForgedAndMalformedValues) {
    auto store = Open();
    bool fb = false;
    const auto p = store->LoginGuest("dev", &fb)->player;
    EXPECT_TRUE(store->CheckSession(p.uidText(), p.sessionKey));
    // Besides empty values, these are a key one character too long, a key of the right length with
    // the wrong content, and uids that name no player. "1 OR 1=1" starts with a digit, so a parser
    // that stopped at the first non-digit would take it for player 1.
    const std::pair<std::string, std::string> bad[] = {{p.uidText(), ""},
                                                       {p.uidText(), p.sessionKey + "0"},
                                                       {p.uidText(), std::string(p.sessionKey.size(), '0')},
                                                       {"", p.sessionKey},
                                                       {"1 OR 1=1", p.sessionKey},
                                                       {"999999", p.sessionKey},
                                                       {"-5", p.sessionKey}};
    for (const auto& [uid, key] : bad)
        EXPECT_FALSE(store->CheckSession(uid, key)) << uid << " / " << key;
}

// Applies a line given as the client writes it.
UpdateOutcome Apply(PlayerStore& store, int64_t uid, const std::string& text) {
    const auto line = ParseUpdateLine(text);
    EXPECT_TRUE(line) << text;
    // A line that does not parse has already failed the test; the default outcome only lets the
    // caller go on. The check above cannot be an ASSERT, which needs a function returning void.
    return line ? store.ApplyUpdateLine(uid, *line, text) : UpdateOutcome{};
}

TEST_F(PlayerStoreTest, UpdateLineAppliesOncePerIdAndNeverLowersExperience) {
    auto store = Open();
    bool fb = false;
    const int64_t uid = store->LoginGuest("dev", &fb)->player.uid;
    // Experience comes from stored spins (40 of them, at 1 chip): a line reports it.
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(store->SettleSpin(uid, SpinCharge{1, 1, 1}).status, SpinStatus::Stored);

    // The fields used here are the chip change, the line's id, the total experience in fourth
    // place and an optional configuration. The experience is a total, not an addition: 40 after 40
    // spins stays 40. Those spins took 1 and paid 1 each, so the balance is still kStartChips.
    const std::string first = R"(500;2026122610000001;0;40;{"k":1})";
    auto out = Apply(*store, uid, first);
    EXPECT_EQ(out.status, UpdateStatus::Applied);
    EXPECT_EQ(out.chips, Rules::kStartChips + 500);
    EXPECT_EQ(out.exp, 40);

    // The same line again (its reply was lost) is confirmed without being applied; another line
    // under the same id is refused. Neither changes anything.
    out = Apply(*store, uid, first);
    EXPECT_EQ(out.status, UpdateStatus::Replayed);
    EXPECT_EQ(out.chips, Rules::kStartChips + 500);
    out = Apply(*store, uid, "900;2026122610000001;0;90");
    EXPECT_EQ(out.status, UpdateStatus::RepeatedLine);
    EXPECT_EQ(store->Find(uid)->chips, Rules::kStartChips + 500);
    EXPECT_EQ(store->Find(uid)->exp, 40);

    // Takes far more than the kStartChips + 500 at hand and reports 10 experience where 40 is
    // stored, so both lower bounds are tested by one line.
    out = Apply(*store, uid, "-" + std::to_string(10 * Rules::kStartChips) + ";2026122610000002;0;10");
    EXPECT_EQ(out.status, UpdateStatus::Applied);
    EXPECT_EQ(out.chips, 0);  // held at 0 as the client holds it
    EXPECT_EQ(out.exp, 40);
    EXPECT_EQ(store->Find(uid)->extraConf, R"({"k":1})");  // kept when a line carries none

    EXPECT_EQ(Apply(*store, uid + 1, "1;2026122610000003;1;1").status, UpdateStatus::UnknownPlayer);
}

TEST_F(PlayerStoreTest, SpinIsRefusedWhenShortAndStoredOtherwise) {
    auto store = Open();
    bool fb = false;
    const int64_t uid = store->LoginGuest("dev", &fb)->player.uid;
    auto s = store->SettleSpin(uid, SpinCharge{Rules::kStartChips + 1, 0, 0});
    EXPECT_EQ(s.status, SpinStatus::ShortOfChips);
    EXPECT_EQ(s.chipsBefore, Rules::kStartChips);
    EXPECT_EQ(store->Find(uid)->chips, Rules::kStartChips);
    EXPECT_EQ(store->SettleSpin(uid + 1, SpinCharge{1, 0, 0}).status, SpinStatus::UnknownPlayer);

    s = store->SettleSpin(uid, SpinCharge{2500, 10000, 2500});
    EXPECT_EQ(s.status, SpinStatus::Stored);
    EXPECT_EQ(s.chipsBefore, Rules::kStartChips);
    EXPECT_EQ(s.chipsAfter, Rules::kStartChips - 2500 + 10000);
    const auto p = store->Find(uid);
    EXPECT_EQ(p->chips, s.chipsAfter);
    EXPECT_EQ(p->exp, 2500);
    // The day's list holds the payout of 10000, not the 7500 left after the charge.
    EXPECT_EQ(store->TopDailyWins(10).at(0).value, 10000);
}

// The balance checked before a spin is the one a settled spin stored, until anything else changes
// the player: a credit, a line that takes chips, a second spin, all seen at once.
TEST_F(PlayerStoreTest, BalanceAfterASpinFollowsEveryLaterChange) {
    auto store = Open();
    bool fb = false;
    const int64_t uid = store->LoginGuest("dev", &fb)->player.uid;
    // Holds the expected balance from here on. The assignments inside the EXPECT_EQ calls below
    // are deliberate and take effect once, since the macro evaluates each argument once.
    int64_t chips = store->SettleSpin(uid, SpinCharge{100, 0, 100}).chipsAfter;
    EXPECT_EQ(store->Chips(uid), chips);
    EXPECT_EQ(store->Credit(uid, 700), chips + 700);
    EXPECT_EQ(store->Chips(uid), chips += 700);
    EXPECT_EQ(Apply(*store, uid, "-1000;2026122610000009;0;0").status, UpdateStatus::Applied);
    EXPECT_EQ(store->Chips(uid), chips -= 1000);
    // The spin sees the lowered balance too: it cannot take more than is left.
    EXPECT_EQ(store->SettleSpin(uid, SpinCharge{chips + 1, 0, 0}).status, SpinStatus::ShortOfChips);
    // Charging exactly the balance is allowed: it falls to 0 and the payout of 5 is what remains.
    EXPECT_EQ(store->SettleSpin(uid, SpinCharge{chips, 5, 0}).chipsAfter, 5);
    EXPECT_EQ(store->Chips(uid), 5);
    EXPECT_EQ(store->Find(uid)->chips, 5);
}

// Spins of many threads at once are committed in shared batches: every spin the balance covers
// is stored exactly once, the rest are refused, and spins of players beside it are unaffected.
TEST_F(PlayerStoreTest, ConcurrentSpinsSettleExactlyInSharedCommits) {
    auto store = Open();
    bool fb = false;
    const int64_t poor = store->LoginGuest("dev-poor", &fb)->player.uid;
    const int64_t rich = store->LoginGuest("dev-rich", &fb)->player.uid;
    constexpr int kThreads = 8;
    constexpr int kSpins = 200;
    // The division rounds down, so a start that is not a multiple of 500 can cover more than 500
    // spins: 1250 chips would give a cost of 2 and cover 625. The expected count is therefore
    // computed again after the join.
    constexpr int64_t kCost = Rules::kStartChips / 500;  // the poor player covers 500 of its 800 spins
    std::atomic<int> stored{0};
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kSpins; ++i) {
                // Each thread alternates between the players, and neighbouring threads start with
                // different ones, so both are charged at the same time. Each player gets 100 spins
                // from every thread, 800 in all.
                const bool mine = (t + i) % 2 == 0;
                // The poor player's spins pay nothing, so its balance only falls and the number
                // stored is exact in any order. The rich player gains 2 per spin and can afford
                // each one.
                const auto s =
                    store->SettleSpin(mine ? poor : rich, SpinCharge{mine ? kCost : 1, mine ? 0 : 3, 1});
                if (!mine) {
                    EXPECT_EQ(s.status, SpinStatus::Stored);
                    continue;
                }
                // A storage error would otherwise be counted as a refusal. Inside the lambda,
                // ASSERT ends only this thread's spins.
                ASSERT_NE(s.status, SpinStatus::StorageError);
                ++(s.status == SpinStatus::Stored ? stored : refused);
            }
        });
    }
    for (auto& t : threads)
        t.join();
    const int poorSpins = kThreads * kSpins / 2;
    const int covered = static_cast<int>(Rules::kStartChips / kCost);
    EXPECT_EQ(stored.load(), std::min(poorSpins, covered));
    EXPECT_EQ(refused.load(), poorSpins - stored.load());
    EXPECT_EQ(store->Chips(poor), Rules::kStartChips - kCost * stored.load());
    EXPECT_EQ(store->Chips(rich), Rules::kStartChips + 2 * (kThreads * kSpins / 2));
    EXPECT_EQ(store->Find(poor)->exp, stored.load());
}

TEST_F(PlayerStoreTest, FreeChipsWaitForTheInterval) {
    auto store = Open();
    bool fb = false;
    const int64_t uid = store->LoginGuest("dev", &fb)->player.uid;
    bool early = false;
    EXPECT_EQ(store->ClaimFree(uid, 1000, 240, &early), Rules::kStartChips + 1000);
    // One minute short of the 240. The claim that succeeds 60 seconds later shows that the bound
    // is inclusive and that a refused claim does not restart the wait.
    now += 239 * 60;
    EXPECT_FALSE(store->ClaimFree(uid, 1000, 240, &early));
    EXPECT_TRUE(early);
    now += 60;
    EXPECT_EQ(store->ClaimFree(uid, 1000, 240, &early), Rules::kStartChips + 2000);
}

TEST_F(PlayerStoreTest, ReopeningTheFileKeepsEverything) {
    int64_t uid = 0;
    {
        // The inner block destroys this store before the next one opens, so what is read
        // afterwards can only come from the file.
        auto store = Open();
        bool fb = false;
        uid = store->LoginGuest("dev", &fb)->player.uid;
        ASSERT_EQ(store->SettleSpin(uid, SpinCharge{77, 77, 77}).status, SpinStatus::Stored);
        Apply(*store, uid, R"(123;2026122610000001;0;77;{"s":"t"})");
        store->SetVipPoints(uid, 600);
        store->SetMachineData(uid, "s3", R"({"bonusStar":2})");
    }
    auto store = Open();
    const auto p = store->Find(uid);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->chips, Rules::kStartChips + 123);
    EXPECT_EQ(p->exp, 77);
    EXPECT_EQ(p->extraConf, R"({"s":"t"})");
    EXPECT_EQ(p->vipPoints, 600);
    EXPECT_EQ(store->MachineData(uid, "s3"), R"({"bonusStar":2})");
    // The same text is a replay and a different text under its id a repeat, so enough of the line
    // is stored to tell them apart after reopening.
    EXPECT_EQ(Apply(*store, uid, R"(123;2026122610000001;0;77;{"s":"t"})").status, UpdateStatus::Replayed);
    EXPECT_EQ(Apply(*store, uid, "1;2026122610000001;0;77").status, UpdateStatus::RepeatedLine);
}

TEST_F(PlayerStoreTest, FacebookPlayersLogInByTheirIdAndGuestsOfTheirDeviceAreSentThere) {
    auto store = Open();
    bool fb = false;
    const auto guest = store->LoginGuest("dev", &fb)->player;
    bool already = false;
    EXPECT_TRUE(store->BindFacebook(guest.uid, "fb-1", &already));
    // The empty result with fb set tells the caller that this device's player now belongs to a
    // Facebook login, instead of making a second player for it.
    EXPECT_FALSE(store->LoginGuest("dev", &fb));
    EXPECT_TRUE(fb);
    EXPECT_EQ(store->LoginSocial("fb-1", "dev")->player.uid, guest.uid);
    const auto other = store->LoginGuest("dev2", &fb)->player;
    EXPECT_FALSE(store->BindFacebook(other.uid, "fb-1", &already));  // taken
}

}  // namespace
}  // namespace Devserver

namespace Devserver {
namespace {

TEST_F(PlayerStoreTest, OnlineBonusIsPaidOncePerGatheringTime) {
    auto store = Open();
    bool fb = false;
    const int64_t uid = store->LoginGuest("dev", &fb)->player.uid;
    now += 600;
    const auto bonus = [this](const Player& p) { return now - p.idleSince; };  // a chip a second
    // The pair is the bonus paid and the balance after it. Paying moves idleSince up to the
    // present, so the second claim at the same time computes 0 and still returns the balance.
    EXPECT_EQ(store->ClaimIdleBonus(uid, bonus),
              (std::pair<int64_t, int64_t>{600, Rules::kStartChips + 600}));
    EXPECT_EQ(store->ClaimIdleBonus(uid, bonus), (std::pair<int64_t, int64_t>{0, Rules::kStartChips + 600}));
    EXPECT_FALSE(store->ClaimIdleBonus(uid + 1, bonus));
}

}  // namespace
}  // namespace Devserver

namespace Devserver {
namespace {

TEST_F(PlayerStoreTest, NewPlayersStartWithTheConfiguredLevelAndChips) {
    auto store = Open();
    bool fb = false;
    EXPECT_EQ(store->LoginGuest("before", &fb)->player.exp, 0);
    store->SetNewPlayer(5'000'000, StartExpOfLevel(25));
    const auto fresh = store->LoginGuest("after", &fb);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->player.chips, 5'000'000);
    // Written out as 300,000 in factors instead of calling StartExpOfLevel again, so that the
    // function's own result is checked too.
    EXPECT_EQ(fresh->player.exp, 500 * 24 * 25);  // the threshold that ends level 24
    // A social id seen for the first time also makes a new player, with the same configured start.
    EXPECT_EQ(store->LoginSocial("fb-1", "dev")->player.exp, 500 * 24 * 25);
    // Players made before keep what they had.
    EXPECT_EQ(store->LoginGuest("before", &fb)->player.chips, Rules::kStartChips);
    EXPECT_EQ(StartExpOfLevel(1), 0);
    // The levels a player starts with grant no level-up bonus: only the day-1 prize is open.
    EXPECT_EQ(store->UnclaimedCredit(fresh->player.uid), Daily7Prize(1));
}

TEST(DevserverSettings, NewPlayerFlags) {
    std::string error;
    const auto s = ParseSettings({"--new-player-level", "25", "--new-player-chips", "5000000"}, &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->newPlayerLevel, 25);
    EXPECT_EQ(s->newPlayerChips, 5'000'000);
    const auto defaults = ParseSettings({}, &error);
    EXPECT_EQ(defaults->newPlayerLevel, 1);
    EXPECT_EQ(defaults->newPlayerChips, -1);
    // Each entry is one flag and its value; a single bad value makes the entire parse fail.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--new-player-level", "0"},
                                               {"--new-player-level", "61"},
                                               {"--new-player-level", "x"},
                                               {"--new-player-chips", "-5"}}) {
        EXPECT_FALSE(ParseSettings(bad, &error)) << bad[0] << " " << bad[1];
    }
}

// Spins without a pause: the write-ahead log is reset while they keep coming, rather than
// growing for as long as the play goes on.
TEST_F(PlayerStoreTest, TheWriteAheadLogIsResetWhileSpinsKeepComing) {
    auto store = Open();
    bool fb = false;
    const int64_t uid = store->LoginGuest("dev", &fb)->player.uid;
    const std::filesystem::path wal = dir.File("players.db") + "-wal";
    // SQLite may not have created the log yet or may have removed it; the error code turns that
    // into size 0 instead of an exception.
    const auto size = [&wal] {
        std::error_code ec;
        const auto n = std::filesystem::file_size(wal, ec);
        return ec ? uintmax_t{0} : n;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    uintmax_t largest = 0;
    bool reset = false;
    // Each spin also changes the machine state, so each commit writes two rows.
    for (int i = 0; !reset && std::chrono::steady_clock::now() < deadline; ++i) {
        const auto settled =
            store->SettleSpin(uid, SpinCharge{1, 1, 1}, MachineStateWrite{"s3", std::to_string(i)});
        ASSERT_EQ(settled.status, SpinStatus::Stored);
        // A size in bytes, which hides the fixture's clock of the same name inside this loop.
        const uintmax_t now = size();
        // Counts as a reset only after the log has passed 4 MiB and then shrinks. A plain SQLite
        // checkpoint reuses the log from its start and leaves the file's size alone, so a smaller
        // file means it was really cut back.
        reset = largest > (4u << 20) && now < largest;
        largest = std::max(largest, now);
    }
    EXPECT_TRUE(reset) << "largest " << largest;
    EXPECT_EQ(store->MachineData(uid, "s3").empty(), false);
}

// A spin's news is told after its commit, and a connection slow to take it (here: one that does
// not return) holds back neither the next spin's commit nor its reply; the store is idle only once
// every spin has been told.
TEST_F(PlayerStoreTest, ASlowTellHoldsBackNeitherTheNextCommitNorItsReply) {
    auto store = Open();
    bool fb = false;
    const int64_t a = store->LoginGuest("dev-a", &fb)->player.uid;
    const int64_t b = store->LoginGuest("dev-b", &fb)->player.uid;
    std::mutex m;
    std::condition_variable changed;
    bool aTold = false, released = false, bTold = false;
    SpinSettlement bSettled;
    // On a thread of its own, because a callback run by the calling thread would block the test
    // right here.
    std::thread first([&] {
        store->SettleSpinAsync(a, SpinCharge{10, 0, 10}, [&](const SpinSettlement&) {
            std::unique_lock lock(m);
            aTold = true;
            changed.notify_all();
            // Waiting gives up the mutex, which the second spin's callback needs. The 30 seconds
            // let a failing test end instead of hanging.
            changed.wait_for(lock, std::chrono::seconds(30), [&] { return released; });
        });
    });
    const auto deadline = std::chrono::seconds(30);
    {
        std::unique_lock lock(m);
        // Makes sure the first callback is already blocked before the second spin is submitted.
        // The predicate also covers a notification sent before this wait began.
        EXPECT_TRUE(changed.wait_for(lock, deadline, [&] { return aTold; }));
    }
    store->SettleSpinAsync(b, SpinCharge{20, 5, 20}, [&](const SpinSettlement& s) {
        std::lock_guard lock(m);
        bSettled = s;
        bTold = true;
        changed.notify_all();
    });
    bool bHeard = false;
    {
        std::unique_lock lock(m);
        bHeard = changed.wait_for(lock, deadline, [&] { return bTold; });
    }
    EXPECT_TRUE(bHeard);
    EXPECT_EQ(bSettled.status, SpinStatus::Stored);
    EXPECT_EQ(bSettled.chipsAfter, Rules::kStartChips - 15);
    // The first spin is still being told.
    EXPECT_FALSE(store->WaitForSpins(std::chrono::milliseconds(20)));
    {
        // Set under the mutex, so the first callback cannot miss the change between testing
        // released and going to sleep.
        std::lock_guard lock(m);
        released = true;
    }
    changed.notify_all();
    first.join();
    // The callbacks hold references to this test's locals, so both must have returned before the
    // test ends.
    EXPECT_TRUE(store->WaitForSpins());
    EXPECT_EQ(store->Chips(a), Rules::kStartChips - 10);
    EXPECT_EQ(store->Chips(b), Rules::kStartChips - 15);
}

TEST(DevserverSettings, AbuseBoundFlags) {
    std::string error;
    const auto s = ParseSettings({"--guests-per-hour", "5", "--request-deadline-ms", "250"}, &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->guestsPerAddressHour, 5);
    EXPECT_EQ(s->httpRequestDeadlineMs, 250);
    const auto defaults = ParseSettings({}, &error);
    EXPECT_EQ(defaults->guestsPerAddressHour, Rules::kGuestsPerAddressHour);
    EXPECT_EQ(defaults->httpRequestDeadlineMs, 10000);
    // Zero guests, a value that is not a number and a negative deadline are each refused.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--guests-per-hour", "0"}, {"--guests-per-hour", "x"}, {"--request-deadline-ms", "-1"}})
        EXPECT_FALSE(ParseSettings(bad, &error)) << bad[0] << " " << bad[1];
}

}  // namespace
}  // namespace Devserver
