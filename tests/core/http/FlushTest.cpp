// The merged update line and its upload, decoded on the server side with the session key.
#include "core/http/SessionFixture.h"
#include "core/runtime/GameSingleton.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/StoreKeys.h"
#include "core/util/DeviceClock.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"

namespace {

using Mode = TestSupport::FakeGameServer::UpdateMode;

// Result of one flush callback. A fresh Outcome already reads as a failure without totals, so
// calls is what tells "answered with a failure" from "never answered".
struct Outcome {
    int calls = 0;
    bool ok = false;
    std::optional<std::int64_t> chips;
    std::optional<std::int64_t> exp;
};

// A log that readLog cannot give yields an empty list, the same as a log without records. An
// undecodable record keeps its place as a marker, so checks on size and emptiness still count it.
std::vector<std::string> LogRecords(const char* key) {
    std::vector<std::string> out;
    if (const auto records = LocalStorageHelper::readLog(key)) {
        for (const auto& r : *records)
            out.push_back(r.value_or("<undecodable>"));
    }
    return out;
}

class FlushTest : public TestSupport::SessionFixture {
  protected:
    // The base SetUp has to run first: it resets the engine, after which the agent is fetched, and
    // it moves the local store to the temporary directory, where the seed is then written.
    void SetUp() override {
        SessionFixture::SetUp();
        // 2026-12-26 10:20:30 UTC.
        DeviceClock::SetSourceForTesting(
            [] { return DeviceClock::TimePoint(std::chrono::seconds(1798280430)); });
        // The stored seed is the last number used. The next line takes 46 + 1 = 47 and appends it
        // to the time stamp, giving 20261226102030 followed by 47.
        ASSERT_TRUE(LocalStorageHelper::UpdateConf(Utilities::RANDOM_SEED_KEY, "46"));
        agent = DataStoreAgent::Instance();
        ASSERT_NE(agent, nullptr);
        agent->Uid = server.uid;
        agent->Skey = server.skey;
        // The local user starts with the server's own totals, 1000 chips and 50 exp, so a later
        // difference between the two sides comes from the test's own changes.
        UserData user;
        user.id = server.uid;
        user.chips = server.Chips();
        user.exp = server.Exp();
        user.lastClaimFreeTime = DateTime(2026, 12, 25, 8, 0, 0, DateTimeKind::Utc);
        agent->UpdateUserData(user);
    }
    void TearDown() override {
        // The clock source is set through a static call and does not belong to the fixture, so it
        // is taken out here before another test runs.
        DeviceClock::SetSourceForTesting({});
        SessionFixture::TearDown();
    }

    // The callback writes through a reference, so the Outcome must live until the upload has
    // answered or can no longer do so.
    DataStoreAgent::FlushCallback Into(Outcome& o) {
        return [&o](bool ok, std::optional<std::int64_t> c, std::optional<std::int64_t> e) {
            ++o.calls;
            o.ok = ok;
            o.chips = c;
            o.exp = e;
        };
    }
    // Uploads the agent's current totals and runs frames until the answer is in. Use it while no
    // other upload is running: a refused call gives no callback, and the wait would end in a
    // failure at the deadline.
    Outcome Flush() {
        Outcome o;
        agent->FlushLocalLogToServer(agent->getUserChip(), agent->getUserExp(), Into(o));
        EXPECT_TRUE(FramesUntil([&] { return o.calls > 0; }));
        return o;
    }

    DataStoreAgent* agent = nullptr;
};

TEST_F(FlushTest, MergedLineSumsValidRecordsAndServerDecodesIt) {
    // Two of the five records are left out of the sum: "abc;0" has no number, and "7" has no
    // second field. The rest give 500 - 200 + 0 = 300 chips; counting the "7" would make it 307.
    for (const char* r : {"500;0", "abc;0", "7", "-200;0", "0;35"}) {
        ASSERT_TRUE(LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_CHIP_EXP, r));
    }
    EXPECT_EQ(agent->UnsentChips(), 300);
    Outcome o;
    agent->FlushLocalLogToServer(900, 235, Into(o));
    ASSERT_TRUE(FramesUntil([&] { return o.calls > 0; }));

    EXPECT_EQ(agent->UnsentChips(), 0);
    // The fields are the chip sum, the time with its sequence number, then the two totals exactly
    // as passed in, 900 and 235.
    EXPECT_EQ(server.UpdateLines(), std::vector<std::string>{"300;2026122610203047;900;235"});
    EXPECT_TRUE(logs.Contains(Engine::Log::Channel::Error, "parse int64 from chip log failed abc;0"));
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(o.chips, 1300);  // the server applied the sum once
    EXPECT_EQ(o.exp, 235);
    // The balance comes from the reply, 1000 + 300 = 1300, and not from the 900 in the line. Exp
    // goes the other way: the total of 235 is taken over as it is, so the record's 35 is not added
    // to the server's 50.
    EXPECT_EQ(agent->getUserChip(), 1300);
    EXPECT_EQ(agent->GetLocalUserData()->exp, 235);
    EXPECT_TRUE(LogRecords(StoreKeys::LOG_KEY_CHIP_EXP).empty());
    EXPECT_TRUE(LogRecords(StoreKeys::LOG_KEY_MERGED).empty());
    EXPECT_FALSE(agent->flushingLogToServer);
    EXPECT_FALSE(agent->needFlushLocalLogToServer());
}

TEST_F(FlushTest, ExtraConfigurationRidesAsTheFifthField) {
    // The semicolon inside the value shows that the fifth field runs to the end of the line; a
    // reader must not split it further. No chips change here, so the configuration alone makes the
    // line worth storing.
    agent->SetUserExtraConfString("note", "a;b");
    agent->SetUserExtraConf("n", 2);
    server.SetUpdateMode(Mode::FailStatus);
    const Outcome o = Flush();
    EXPECT_FALSE(o.ok);
    EXPECT_FALSE(o.chips);
    // Failed: the line stays stored for the next upload; the logs it was made of are gone.
    const std::string line = R"(0;2026122610203047;1000;50;{"note":"a;b","n":2})";
    const auto merged = LogRecords(StoreKeys::LOG_KEY_MERGED);
    ASSERT_EQ(merged.size(), 1u);
    // The stored record puts its owner's uid before the line. What lies between the two is left
    // open by this check.
    EXPECT_TRUE(merged[0].starts_with("@1001;") && merged[0].ends_with(";" + line)) << merged[0];
    EXPECT_TRUE(LogRecords(StoreKeys::LOG_KEY_CHIP_EXP).empty());
    EXPECT_TRUE(agent->needFlushLocalLogToServer());
    server.SetUpdateMode(Mode::Apply);
    EXPECT_TRUE(Flush().ok);
    // The second upload sends the stored line as it was, still with number 47. A newly built line
    // would carry 48.
    EXPECT_EQ(server.UpdateLines().back(), line);
}

// With a chip sum of 0 and no extra configuration, a failed line loses nothing when it is
// forgotten, so one request goes out and no retry is due.
TEST_F(FlushTest, LineWithoutChangesIsSentButNotStored) {
    server.SetUpdateMode(Mode::FailStatus);
    EXPECT_FALSE(Flush().ok);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(LogRecords(StoreKeys::LOG_KEY_MERGED).empty());
    EXPECT_FALSE(agent->needFlushLocalLogToServer());
}

TEST_F(FlushTest, SequenceNumberWrapsAfter99999) {
    ASSERT_TRUE(LocalStorageHelper::UpdateConf(Utilities::RANDOM_SEED_KEY, "99999"));
    EXPECT_TRUE(Flush().ok);
    // The number after 99999 is 0, and it is appended without padding: 20261226102030 followed by
    // a single 0.
    EXPECT_EQ(server.UpdateLines().back(), "0;202612261020300;1000;50");
}

TEST_F(FlushTest, WithoutSessionTheUploadFailsAndKeepsTheLine) {
    agent->Skey.clear();
    // The change of 10 makes the line worth storing. Merging comes before the session check, so
    // the line is already kept when the upload fails.
    agent->modifyUserChip(10, true);
    Outcome o;
    agent->FlushLocalLogToServer(1, 2, Into(o));
    EXPECT_EQ(o.calls, 1);  // at once, no request
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(LogRecords(StoreKeys::LOG_KEY_MERGED).size(), 1u);
}

TEST_F(FlushTest, OneUploadAtATime) {
    TestSupport::SilentServer silent;
    URLs::SetUrlPrefix(silent.Base());
    Outcome first, second, third;
    agent->FlushLocalLogToServer(1, 2, Into(first));
    // A call made while an upload runs is refused with a log line and its callback is dropped,
    // which is why second.calls stays 0 to the end.
    agent->FlushLocalLogToServer(1, 2, Into(second));
    EXPECT_TRUE(logs.Contains("flushing log to server is undergoing!!"));
    // Past the 3 s mark the first upload still runs, so the busy flag holds.
    Frames(40);
    agent->CheckFlushLogTimeout();
    agent->FlushLocalLogToServer(1, 2, Into(third));
    EXPECT_TRUE(agent->flushingLogToServer);
    AdvanceNetworkClock(WebServiceClient::HTTP_TIMEOUT);
    ASSERT_TRUE(FramesUntil([&] { return first.calls > 0; }));  // its own time-out
    // A few more frames give a wrongly kept second or third callback the chance to show up before
    // the counts are checked.
    Frames(5);
    EXPECT_FALSE(first.ok);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(third.calls, 0);
    EXPECT_FALSE(agent->flushingLogToServer);
}

TEST_F(FlushTest, BusyFlagOfAnUploadWhoseAnswerCanNeverComeIsReleased) {
    TestSupport::SilentServer silent;
    URLs::SetUrlPrefix(silent.Base());
    // Gives the line a real delta, so that it is stored and can be sent again after the upload is
    // lost.
    agent->modifyUserChip(9, true);
    Outcome lost;
    agent->FlushLocalLogToServer(1, 2, Into(lost));
    // With the client gone nobody is left to clear the busy flag. Unless the time-out check
    // released it, each later upload would be refused.
    GameSingleton::RemoveInstance("WebServiceClient");  // its routine, and the answer, go with it
    Frames(20);
    agent->CheckFlushLogTimeout();
    EXPECT_TRUE(agent->flushingLogToServer);  // within the request's own time-out
    // 20 + 140 frames of 0.1 s make 16 s since the upload began, enough for the check to give it
    // up. Releasing the flag does not call the lost callback.
    Frames(140);
    agent->CheckFlushLogTimeout();
    EXPECT_FALSE(agent->flushingLogToServer);
    EXPECT_EQ(lost.calls, 0);

    URLs::SetUrlPrefix(server.Base());
    EXPECT_TRUE(Flush().ok);  // the kept line goes out with the next upload
    EXPECT_EQ(server.Chips(), 1009);
}

TEST_F(FlushTest, LoopRetriesEverySecondUntilAnUploadGetsThrough) {
    server.SetUpdateMode(Mode::FailStatus);
    // Without a change the failed line would not be stored, and the retries could not be compared
    // as copies of one line.
    agent->modifyUserChip(40, true);
    agent->FlushLocalLogToServerLoop();
    ASSERT_TRUE(FramesUntil([&] { return server.Requests().size() >= 3; }));
    server.SetUpdateMode(Mode::Apply);
    ASSERT_TRUE(FramesUntil([&] { return server.AppliedCount() == 1; }));
    const std::size_t sent = server.Requests().size();
    // 30 frames are 3 s, room for about three more retries at one a second if the loop were still
    // running.
    Frames(30);
    EXPECT_EQ(server.Requests().size(), sent);  // a success ends the loop
    // Every retry sent the same stored line.
    const auto lines = server.UpdateLines();
    for (const auto& l : lines)
        EXPECT_EQ(l, lines.front());
    // The line was sent at least four times but its 40 chips count once: 1000 + 40.
    EXPECT_EQ(server.Chips(), 1040);
    EXPECT_EQ(agent->getUserChip(), 1040);
}

TEST_F(FlushTest, LoopStopsWhenItMeetsARunningUpload) {
    TestSupport::SilentServer silent;
    URLs::SetUrlPrefix(silent.Base());
    Outcome running;
    agent->FlushLocalLogToServer(1, 2, Into(running));
    agent->FlushLocalLogToServerLoop();  // refused: no callback, so no retry either
    // From here a retry would go to the answering server and appear in its request list. The
    // running upload keeps waiting on the silent one.
    URLs::SetUrlPrefix(server.Base());
    AdvanceNetworkClock(WebServiceClient::HTTP_TIMEOUT);
    ASSERT_TRUE(FramesUntil([&] { return running.calls > 0; }));
    // The first upload has ended by now, so the busy flag no longer holds anything back, and 3 s
    // is longer than the loop's one-second pause.
    Frames(30);
    EXPECT_TRUE(server.Requests().empty());
}

// Every delta reaches the server exactly once, whatever happens to the uploads in between.
TEST_F(FlushTest, EveryDeltaIsAppliedExactlyOnce) {
    std::int64_t expected = server.Chips();
    // Makes the change locally and adds it to the expected total, which the server must reach in
    // the end.
    const auto change = [&](std::int64_t d) {
        agent->modifyUserChip(d, true);
        expected += d;
    };

    change(500);
    change(-120);
    server.SetUpdateMode(Mode::FailStatus);  // the server is down
    EXPECT_FALSE(Flush().ok);

    change(70);
    agent->incUserExp(15);
    server.SetUpdateMode(Mode::ApplyAndLoseReply);  // applied, but the reply never arrives
    EXPECT_FALSE(Flush().ok);
    // The line stored by the first flush goes out alone: 1000 + 380 = 1380, while expected is
    // already 1450. The 70 waits in the log, because adding it to a line the server may have
    // applied would make that line ambiguous.
    EXPECT_EQ(server.Chips(), expected - 70);

    change(-30);
    server.SetUpdateMode(Mode::FailStatus);
    EXPECT_FALSE(Flush().ok);

    server.SetUpdateMode(Mode::Apply);
    // One call sends two lines: the stored one for the fourth time, which the server answers
    // without applying it again, and then the changes made since.
    const Outcome done = Flush();
    EXPECT_TRUE(done.ok);

    EXPECT_EQ(server.Chips(), expected);
    EXPECT_EQ(agent->getUserChip(), expected);
    EXPECT_EQ(done.chips, expected);
    EXPECT_EQ(server.Exp(), 65);
    EXPECT_EQ(agent->getUserExp(), 65);
    EXPECT_TRUE(LogRecords(StoreKeys::LOG_KEY_MERGED).empty());
    EXPECT_TRUE(LogRecords(StoreKeys::LOG_KEY_CHIP_EXP).empty());
    EXPECT_FALSE(agent->needFlushLocalLogToServer());

    // The stored line went out unchanged each time until it was confirmed, before any newer one.
    const auto lines = server.UpdateLines();
    ASSERT_EQ(lines.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i], "380;2026122610203047;1380;50") << i;
    // 70 - 30 = 40 chips on top of 1380 gives 1420. The 15 exp, earned after the first line was
    // built, appear here as 50 + 15 = 65.
    EXPECT_EQ(lines[4], "40;2026122610203048;1420;65");
    EXPECT_EQ(server.AppliedCount(), 2u);
}

TEST_F(FlushTest, ChangesMadeWhileALineTravelsStayInTheBalance) {
    agent->modifyUserChip(100, true);
    Outcome o;
    agent->FlushLocalLogToServer(agent->getUserChip(), agent->getUserExp(), Into(o));
    // No frame has run since the upload began, so this change cannot be part of the travelling
    // line.
    agent->modifyUserChip(25, true);  // before the answer arrives
    ASSERT_TRUE(FramesUntil([&] { return o.calls > 0; }));
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(server.Chips(), 1100);
    // The reply says 1100. Taking that alone would lose the 25 chips still waiting in the log, so
    // the balance must be 1100 + 25.
    EXPECT_EQ(agent->getUserChip(), 1125);
    const auto waiting = LogRecords(StoreKeys::LOG_KEY_CHIP_EXP);
    ASSERT_EQ(waiting.size(), 1u);
    // A waiting record holds the chip change, the exp change and the uid of the player who made
    // it.
    EXPECT_TRUE(waiting[0].starts_with("25;0;1001;")) << waiting[0];
    EXPECT_TRUE(Flush().ok);
    EXPECT_EQ(server.Chips(), 1125);
    EXPECT_EQ(agent->getUserChip(), 1125);
}

TEST_F(FlushTest, ARefusedLineIsDroppedAndTheNextOneGoes) {
    agent->modifyUserChip(100, true);
    // A refusal is an answer from the server, unlike a failed transport. Resending the line would
    // be refused again and block those behind it, so it is dropped.
    server.SetUpdateMode(Mode::Refuse);
    EXPECT_FALSE(Flush().ok);
    EXPECT_TRUE(logs.Contains(Engine::Log::Channel::Error, "update line refused code 9, dropped"));
    EXPECT_TRUE(LogRecords(StoreKeys::LOG_KEY_MERGED).empty());
    EXPECT_FALSE(agent->needFlushLocalLogToServer());
    // The next change is not held behind the refused line, and the balance is the server's.
    agent->modifyUserChip(5, true);
    server.SetUpdateMode(Mode::Apply);
    const Outcome o = Flush();
    EXPECT_TRUE(o.ok);
    const auto lines = server.UpdateLines();
    ASSERT_EQ(lines.size(), 2u);
    // The new line holds 5 and not 105. The local balance, which still included the refused 100,
    // falls back to the server's 1005.
    EXPECT_TRUE(lines[1].starts_with("5;")) << lines[1];
    EXPECT_EQ(server.Chips(), 1005);
    EXPECT_EQ(agent->getUserChip(), 1005);
}

TEST_F(FlushTest, AnotherPlayersPendingLineIsNeverSentForTheCurrentOne) {
    // Player 555 makes changes on this device; the server does not take them (not its session).
    const std::string b = agent->Uid;
    agent->Uid = "555";
    agent->modifyUserChip(4000, true);
    agent->SetUserExtraConf("a_only", 1);
    EXPECT_FALSE(Flush().ok);
    // Player 1001 logs in on the same device.
    agent->Uid = b;
    // Pending work is judged by owner, so the stored line of 555 does not count for 1001.
    EXPECT_FALSE(agent->needFlushLocalLogToServer());
    agent->modifyUserChip(7, true);
    EXPECT_TRUE(Flush().ok);
    // A sum over both players' records would start with 4007. The extra configuration is kept
    // apart in the same way.
    EXPECT_EQ(server.UpdateLines().back().substr(0, 2), "7;");
    EXPECT_EQ(server.UpdateLines().back().find("a_only"), std::string::npos);
    EXPECT_EQ(server.Chips(), 1007);
    // 555's line is kept for 555.
    const auto merged = LogRecords(StoreKeys::LOG_KEY_MERGED);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_TRUE(merged[0].starts_with("@555;")) << merged[0];
}

TEST_F(FlushTest, SessionKeyIsNeverLogged) {
    // One upload without a reply and one that succeeds take the log check through both the failure
    // path and the success path.
    agent->modifyUserChip(5, true);
    server.SetUpdateMode(Mode::ApplyAndLoseReply);
    Flush();
    server.SetUpdateMode(Mode::Apply);
    Flush();
    for (const auto& line : logs.Lines())
        EXPECT_EQ(line.text.find(server.skey), std::string::npos) << line.text;
}

}  // namespace
