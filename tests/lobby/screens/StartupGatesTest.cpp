// The start-up gates: every order of the three replies, each failing first or not, on a clock
// the test drives; a forced update keeps start-up shut behind its dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <string>

#include "lobby/StartupGates.h"

namespace {

// Keeps each request's callback until the test answers it, so the length of a queue tells how many
// requests of that kind are out. Nothing is answered or run on its own, which lets a test pick any
// order of replies.
class FakeStartup final : public IStartupServices {
  public:
    std::deque<std::function<void(std::optional<LobbyData>)>> lobby;
    std::deque<std::function<void(std::optional<VersionCheckRes>)>> version;
    std::deque<TextReply> daily7;
    std::vector<std::function<void()>> delayed;
    int lobbyStored = 0, dialogs = 0, stops = 0, otherTables = 0;
    // Written by SetDaily7Bonus and read back by Daily7Bonus, so the gates see the amounts they
    // stored earlier.
    std::vector<std::int32_t> table;
    std::string prompt, error;

    void GetLobby(std::function<void(std::optional<LobbyData>)> cb) override {
        lobby.push_back(std::move(cb));
    }
    void VersionCheck(std::function<void(std::optional<VersionCheckRes>)> cb) override {
        version.push_back(std::move(cb));
    }
    void GetDaily7Config(TextReply cb) override { daily7.push_back(std::move(cb)); }
    void RequestOtherTables() override { ++otherTables; }
    void StoreLobby(const LobbyData&) override { ++lobbyStored; }
    void ShowVersionDialog(const VersionCheckRes&) override { ++dialogs; }
    void SetDaily7Bonus(std::vector<std::int32_t> amounts) override { table = std::move(amounts); }
    std::vector<std::int32_t> Daily7Bonus() const override { return table; }
    // The delay is dropped and the action kept until RunDelayed; tests decide when it is due.
    void After(float, std::function<void()> action) override { delayed.push_back(std::move(action)); }
    void StopRoutines() override { ++stops; }
    void Prompt(const std::string& text) override { prompt = text; }
    void ErrorPrompt(const std::string& text) override { error = text; }

    // Answers every request of one kind that is out.
    void Answer(char kind, bool ok) {
        if (kind == 'L') {
            // The queue is moved out and cleared before the callbacks run, because a callback may
            // send a new request. That one lands in the emptied queue and waits for the next
            // Answer instead of changing the list being walked.
            auto out = std::move(lobby);
            lobby.clear();
            for (auto& cb : out) {
                LobbyData data;
                // Comes back in the connect prompt as 5,000.
                data.socialConnectConf.reward = 5000;
                cb(ok ? std::optional<LobbyData>(data) : std::nullopt);
            }
        } else if (kind == 'V') {
            auto out = std::move(version);
            version.clear();
            for (auto& cb : out)
                cb(ok ? std::optional<VersionCheckRes>(VersionCheckRes{}) : std::nullopt);
        } else {
            auto out = std::move(daily7);
            daily7.clear();
            for (auto& cb : out)
                cb(ok, ok ? std::optional<std::string>(kSevenDays) : std::nullopt);
        }
    }
    void RunDelayed() {
        // Emptied first for the same reason as in Answer: an action scheduled while these run
        // belongs to the next round.
        auto out = std::move(delayed);
        delayed.clear();
        for (auto& a : out)
            a();
    }
    // The amounts 1 to 7 differ from the built-in ones, such as 20000 for day 1, so a test can
    // tell which of the two ended up in the table.
    static constexpr const char* kSevenDays =
        R"({"code":0,"data":[{"c":1},{"c":2},{"c":3},{"c":4},{"c":5},{"c":6},{"c":7}]})";
};

TEST(StartupGates, OpenInEveryOrderOfRepliesWithFailuresAndRetries) {
    // Eight masks times six orders make 48 runs. A bit stands for a place in the order, not for a
    // kind of request: mask 5 with order DLV lets D and V fail first.
    for (int failMask = 0; failMask < 8; ++failMask) {
        // Has to start sorted, since next_permutation returns false once it wraps round to the
        // sorted order; from another start some orders would be left out.
        std::string order = "DLV";
        do {
            SCOPED_TRACE("order " + order + " fail mask " + std::to_string(failMask));
            FakeStartup fake;
            StartupGates gates(fake);
            double now = 0;
            gates.Begin(now);
            ASSERT_EQ(fake.lobby.size(), 1u);
            ASSERT_EQ(fake.version.size(), 1u);
            ASSERT_EQ(fake.daily7.size(), 1u);
            // Counts the ticks that returned true. Opening must be reported exactly once in a
            // whole run.
            int opened = 0;
            for (std::size_t i = 0; i < order.size(); ++i) {
                const char kind = order[i];
                const bool failFirst = failMask & (1 << i);
                if (failFirst) {
                    fake.Answer(kind, false);
                    if (kind != 'D') {
                        EXPECT_EQ(fake.error, StartupGates::strConnectFail) << kind;
                    }
                    if (kind == 'D') {
                        // A failed table request stores the built-in amounts at once; the later
                        // success has to replace them completely.
                        EXPECT_EQ(fake.table, std::vector<std::int32_t>(StartupGates::daily7.begin(),
                                                                        StartupGates::daily7.end()));
                    }
                    // A failed version check is asked again half a second later.
                    if (kind == 'V') {
                        ASSERT_FALSE(fake.delayed.empty());
                        fake.RunDelayed();
                        ASSERT_FALSE(fake.version.empty());
                        // The quick retry fails too, so the version check is now left to the 3 s
                        // cycle like the others.
                        fake.Answer('V', false);
                    }
                    // Nothing more before the 3 s cycle; then the failed request goes out again.
                    opened += gates.Tick(now + 2.9);
                    now += 3.1;
                    opened += gates.Tick(now);
                    // Drops the retry left over from the second failure, so that it can't send a
                    // version request later on and upset the final check for empty queues.
                    fake.delayed.clear();
                }
                // Holds even in the last round: two answered gates and a failed third must not
                // open.
                EXPECT_EQ(opened, 0);
                fake.Answer(kind, true);
                // The reply alone does not report the opening; the next tick does.
                opened += gates.Tick(now + 0.01);
            }
            EXPECT_EQ(opened, 1);
            EXPECT_TRUE(gates.loadingDone);
            // At least once, not exactly once: Answer replies to every lobby request that is out,
            // and each good reply may be stored.
            EXPECT_EQ(fake.lobbyStored >= 1, true);
            EXPECT_EQ(fake.prompt, "CONNECT FACEBOOK TO GET 5,000 FREE COINS!");
            // A failure before the success leaves exactly the reply's amounts.
            EXPECT_EQ(fake.table, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
            // Answered gates are not asked again; the cycle goes on.
            now += 3.1;
            // A tick after the opening returns false again, even when a new cycle is due.
            EXPECT_FALSE(gates.Tick(now));
            EXPECT_TRUE(fake.lobby.empty() && fake.version.empty() && fake.daily7.empty());
            EXPECT_GE(fake.stops, 1);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(StartupGates, ForcedUpdateNeverOpensAndShowsItsDialogEveryCycle) {
    FakeStartup fake;
    StartupGates gates(fake);
    gates.Begin(0);
    // With these two gates answered, the version check alone keeps start-up shut.
    fake.Answer('L', true);
    fake.Answer('D', true);
    double now = 0;
    for (int cycle = 0; cycle < 4; ++cycle) {
        // A forced update doesn't count as answered, so the tick at the end of each pass, 3.1 s
        // on, must have sent exactly one new request for the next pass.
        ASSERT_EQ(fake.version.size(), 1u);
        auto cb = std::move(fake.version.front());
        // Cleared before the callback is called, so that a request found in the next pass is a new
        // one.
        fake.version.clear();
        cb(VersionCheckRes{
            .needPrompt = true, .newVer = "9.0.0", .prompt = "update", .isForce = true, .uri = "x"});
        EXPECT_FALSE(gates.Tick(now + 0.1));
        now += 3.1;
        EXPECT_FALSE(gates.Tick(now));
    }
    EXPECT_EQ(fake.dialogs, 4);
    EXPECT_FALSE(gates.loadingDone);
    EXPECT_FALSE(gates.verCheckFinish);
}

TEST(StartupGates, UpdatePromptWithoutForceOpensTheGate) {
    FakeStartup fake;
    StartupGates gates(fake);
    gates.Begin(0);
    VersionCheckRes prompt;
    // isForce keeps its default. The dialog is shown as for a forced update, but the gate finishes
    // within the callback, without a tick.
    prompt.needPrompt = true;
    fake.version.front()(prompt);
    EXPECT_TRUE(gates.verCheckFinish);
    EXPECT_EQ(fake.dialogs, 1);
}

TEST(StartupGates, RepliesAfterTheScreenWentReachNobody) {
    FakeStartup fake;
    auto gates = std::make_unique<StartupGates>(fake);
    gates->Begin(0);
    // Destroys the gates while all three requests are still out. The fake outlives them and holds
    // callbacks that must no longer touch the object.
    gates.reset();
    fake.Answer('L', true);
    // With living gates this failure would schedule a retry, so an empty delayed list shows that
    // the callback did nothing.
    fake.Answer('V', false);
    fake.Answer('D', true);
    EXPECT_EQ(fake.lobbyStored, 0);
    EXPECT_TRUE(fake.delayed.empty());
}

struct Daily7Case {
    const char* name;
    const char* reply;
    std::vector<std::int32_t> expected;
};

TEST(StartupGates, SevenDayTableFromTheReply) {
    // Seven nines match neither a reply's amounts nor the built-in ones, so a kept table can't be
    // mistaken for a filled one.
    const std::vector<std::int32_t> before = {9, 9, 9, 9, 9, 9, 9};
    // A usable list replaces the table with one entry for each of its items: two items give two
    // amounts, not padded from the old table. A missing, unreadable or zero amount takes the
    // built-in one for its day, so day 3 becomes 60000. Without a filled list the old table is
    // returned unchanged.
    const Daily7Case cases[] = {
        {"zero text on day 3 takes the built-in amount",
         R"({"code":0,"data":[{"c":1},{"c":2},{"c":"0"},{"c":4},{"c":5},{"c":6},{"c":7}]})",
         {1, 2, 60000, 4, 5, 6, 7}},
        {"missing and unreadable amounts", R"({"code":0,"data":[{},{"c":"x"}]})", {20000, 40000}},
        {"no list keeps the table", R"({"code":0,"data":{}})", before},
        {"empty list keeps the table", R"({"code":0,"data":[]})", before},
        {"not json keeps the table", "<html>", before},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartupGates::ApplyDaily7Reply(before, c.reply), c.expected) << c.name;
}

}  // namespace
