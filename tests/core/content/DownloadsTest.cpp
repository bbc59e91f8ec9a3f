// The data agent's asset-bundle queue and the web client's one-transfer-per-machine downloads,
// against a loopback server; machine data files; purchase proofs and exception reports.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/content/ContentFixture.h"
#include "core/util/GameDataScramble.h"
#include "core/store/PurchaseProof.h"
#include "core/store/StoreKeys.h"
#include "core/util/Utilities.h"
#include "platform/engine/AssetBundle.h"
#include "support/GzipText.h"

namespace {

using TestSupport::ContentFixture;
using TestSupport::LogCapture;

// Packs a real bundle with one small scene. The id and version go into the packed bytes, which
// lets a test serve a bundle that does not match its path.
std::string BundleBody(const std::string& gameId, std::int32_t ver) {
    Json scenes = Json::object();
    scenes["Scene" + gameId] = JsonText::Parse(R"({"objects":[{"name":"Root"}]})");
    const Bytes bytes = Engine::AssetBundle::Pack(gameId, ver, scenes, Json::object());
    return std::string(bytes.begin(), bytes.end());
}

// Must match the path the client builds, since the server looks up replies by exact path and
// answers 404 otherwise.
std::string BundlePath(const std::string& gameId, std::int32_t ver) {
    return "/static/gab_android/" + gameId + "_" + std::to_string(ver) + ".gab";
}

class DownloadsTest : public ContentFixture {
  protected:
    // Records every progress value and the outcome of one requester.
    struct Requester {
        std::vector<float> progress;
        // Stays unset until the outcome callback runs, so a requester that was never called back
        // differs from one that failed.
        std::optional<bool> done;
    };
    // Both callbacks keep a reference to r, so the Requester must outlive the frames that may
    // still call them. The who pointer serves as an identity for spotting repeated requests;
    // requests that leave it null are each served.
    void Request(const std::string& gameId, std::int32_t ver, Requester& r, const void* who = nullptr) {
        Agent().FetchAndCacheRemoteAssetBundle(
            gameId, ver, std::nullopt, [&r](float p) { r.progress.push_back(p); },
            [&r](bool ok) { r.done = ok; }, who);
    }
    // Looks for the file itself in the store root, independent of what the agent reports as
    // cached.
    bool Stored(const std::string& gameId, std::int32_t ver) const {
        return std::filesystem::exists(dir_ / ("gab_" + gameId + "_" + std::to_string(ver)));
    }
};

TEST_F(DownloadsTest, QueuedBundlesDownloadOneAtATimeInOrder) {
    for (const char* id : {"s2", "s4", "s5"})
        server.Reply(BundlePath(id, 1), BundleBody(id, 1));
    // Holding the replies keeps the first transfer running for as long as the test inspects the
    // queue behind it.
    server.Hold("/static/gab_android/");
    server.TrackConcurrency("/static/gab_android/");
    Requester a, b, c;
    Request("s2", 1, a);
    Request("s4", 1, b);
    Request("s5", 1, c);
    ASSERT_TRUE(FramesUntil([&] { return server.RequestsTo(BundlePath("s2", 1)).size() == 1; }));
    EXPECT_EQ(a.progress.front(), 0.0f);
    EXPECT_TRUE(Agent().IsInDownloadQueue("s4"));
    EXPECT_TRUE(Agent().IsInDownloadQueue("s5"));
    // A queued requester hears nothing until its own turn comes.
    EXPECT_TRUE(b.progress.empty());
    EXPECT_EQ(Web().isDownloadingGab(), "s2");
    Frames(3);
    EXPECT_TRUE(server.RequestsTo(BundlePath("s4", 1)).empty());  // waits for the first
    server.Release();
    ASSERT_TRUE(FramesUntil([&] { return a.done && b.done && c.done; }));
    EXPECT_TRUE(*a.done && *b.done && *c.done);
    // The server counts the overlap itself, so this shows that the transfers ran one after another
    // and not just that all three finished.
    EXPECT_EQ(server.MaxConcurrent(), 1);
    EXPECT_EQ(b.progress.front(), 0.0f);  // told when its download starts
    EXPECT_EQ(a.progress.back(), 1.0f);
    for (const char* id : {"s2", "s4", "s5"}) {
        EXPECT_TRUE(Stored(id, 1)) << id;
        EXPECT_TRUE(DataStoreAgent::IsGameAssetBundleCached(id, 1)) << id;
    }
    EXPECT_FALSE(WebServiceClient::isDownloading);
}

TEST_F(DownloadsTest, SecondRequestForTheRunningMachineJoinsIt) {
    server.Reply(BundlePath("s2", 1), BundleBody("s2", 1));
    server.Hold("/static/gab_android/");
    Requester first, second, again;
    // Only the address matters; the value is never read.
    int tile = 0;
    Request("s2", 1, first, &tile);
    // The first transfer must be running before the others ask, or they would not test joining.
    ASSERT_TRUE(FramesUntil([&] { return WebServiceClient::isDownloading; }));
    Request("s2", 1, second);
    Request("s2", 1, again, &tile);  // the same tile asking twice adds nothing
    server.Release();
    ASSERT_TRUE(FramesUntil([&] { return first.done && second.done; }));
    EXPECT_TRUE(*first.done);
    EXPECT_TRUE(*second.done);
    // The repeated request was ignored as a whole, so its own callbacks are never used, even
    // though the download succeeds.
    EXPECT_FALSE(again.done);
    EXPECT_EQ(second.progress.back(), 1.0f);
    // Two requesters were served by a single transfer.
    EXPECT_EQ(server.RequestsTo(BundlePath("s2", 1)).size(), 1u);
}

TEST_F(DownloadsTest, CancelCallsBackAtOnceAndTheOldTransferNeverDeliversLater) {
    server.Reply(BundlePath("s2", 1), BundleBody("s2", 1));
    // The reply is held so that the cancel arrives while the server is still working on the
    // request.
    server.Hold("/static/gab_android/");
    std::optional<std::string> cancelled;
    std::vector<float> progress;
    // Goes straight to the web client, past the agent's queue, so the callback gets the raw error
    // text and bytes.
    Web().GetGameAssetBundle("s2", 1, std::nullopt, {[&](float p) { progress.push_back(p); }},
                             [&](const std::string& error, const std::optional<Bytes>& bytes) {
                                 EXPECT_FALSE(bytes);
                                 cancelled = error;
                             });
    ASSERT_TRUE(FramesUntil([&] { return server.RequestsTo(BundlePath("s2", 1)).size() == 1; }));
    Web().DeleteGameFromQueue("s2");
    // No frame runs in between, so the callback was made inside DeleteGameFromQueue itself.
    EXPECT_EQ(cancelled, "cancel");
    // Progress goes back to zero, so a progress bar does not stay at its last value.
    EXPECT_EQ(progress.back(), 0.0f);
    EXPECT_FALSE(Web().IsDownloadingGAB("s2"));
    EXPECT_FALSE(WebServiceClient::isDownloading);

    // A new download of the same machine gets only its own transfer's bytes.
    std::optional<std::string> later;
    // Asks for the same path while the first reply is still held, so that Release lets both
    // answers go together and the client has to tell them apart.
    Web().GetGameAssetBundle("s2", 1, std::nullopt, {},
                             [&](const std::string& error, const std::optional<Bytes>&) { later = error; });
    server.Release();
    ASSERT_TRUE(FramesUntil([&] { return later.has_value(); }));
    // An empty error text means success.
    EXPECT_EQ(*later, "");
    EXPECT_EQ(server.RequestsTo(BundlePath("s2", 1)).size(), 2u);
    Web().DeleteGameFromQueue("s9");  // nothing runs: nothing happens
}

TEST_F(DownloadsTest, BytesThatAreNotTheRequestedBundleAreNotStored) {
    LogCapture log;
    // The status is 200, so only a look at the content can tell that this is no bundle.
    server.Reply(BundlePath("s2", 1), "<html>maintenance</html>");
    server.Reply(BundlePath("s4", 2), BundleBody("s4", 1));  // another version's bundle
    Requester html, wrongVersion, badId;
    Request("s2", 1, html);
    Request("s4", 2, wrongVersion);
    Request("../x", 1, badId);
    // The id would become part of a path, so it is rejected before any request goes out and the
    // callback comes without a frame.
    EXPECT_EQ(badId.done, false);  // refused at once
    ASSERT_TRUE(FramesUntil([&] { return html.done && wrongVersion.done; }));
    EXPECT_FALSE(*html.done);
    EXPECT_FALSE(*wrongVersion.done);
    EXPECT_FALSE(Stored("s2", 1));
    // Storing version 1 under the name of version 2 would make the agent treat the old content as
    // up to date.
    EXPECT_FALSE(Stored("s4", 2));
    EXPECT_TRUE(log.Contains("bad asset bundle s2_1: no asset bundle header"));
    EXPECT_TRUE(log.Contains("asset bundle s4_1 is not s4_2"));
}

TEST_F(DownloadsTest, MissingBundleFailsEveryMergedRequester) {
    Requester a, b;
    Request("s6", 3, a);
    // Neither request names a requester, yet both get an outcome, so null pointers are not taken
    // for the same one.
    Request("s6", 3, b);
    ASSERT_TRUE(FramesUntil([&] { return a.done && b.done; }));
    EXPECT_FALSE(*a.done);
    EXPECT_FALSE(*b.done);
    // The last progress value after a failure is 0, as after a cancel.
    EXPECT_EQ(a.progress.back(), 0.0f);
    EXPECT_EQ(server.RequestsTo(BundlePath("s6", 3)).size(), 1u);
}

Bytes PackGameData(const std::string& text) {
    const std::string packed = TestSupport::GzipText(text);
    Bytes out(packed.begin(), packed.end());
    // The XOR comes after the gzip because unpacking removes the XOR first. It changes the buffer
    // in place.
    Utilities::gabXor(&out);
    return out;
}

TEST_F(DownloadsTest, GameDataIsStoredOnlyWhenItUnpacks) {
    const Bytes good = PackGameData(R"({"lines":25})");
    server.Reply("/static/gd/s2_4", std::string(good.begin(), good.end()));
    server.Reply("/static/gd/s4_1", "garbage");
    // The outer optional tells whether the callback ran and the inner one whether it brought
    // bytes, so a failure is a set value that holds none.
    std::optional<std::optional<Bytes>> a, b;
    Agent().FetchAndCacheRemoteGameData("s2", 4, [&](const std::optional<Bytes>& bytes) { a = bytes; });
    Agent().FetchAndCacheRemoteGameData("s4", 1, [&](const std::optional<Bytes>& bytes) { b = bytes; });
    ASSERT_TRUE(FramesUntil([&] { return a && b; }));
    // The callback and the cache both hand over the bytes still packed; unpacking here is just a
    // check, and the user of the data has to unpack it again.
    EXPECT_EQ(*a, good);
    EXPECT_FALSE(*b);
    EXPECT_TRUE(DataStoreAgent::IsGameDataCached("s2", 4));
    EXPECT_FALSE(DataStoreAgent::IsGameDataCached("s4", 1));
    EXPECT_EQ(DataStoreAgent::GetCachedGameData("s2", 4), good);

    // A stored file that went bad is deleted on reading, never handed out.
    LocalStorageHelper::UpdateGameData("s5", 1, Bytes{1, 2, 3});
    // Three bytes that do not unpack give none, and the check after it shows that the file went
    // too, so a later fetch can replace it.
    EXPECT_FALSE(DataStoreAgent::GetCachedGameData("s5", 1));
    EXPECT_FALSE(DataStoreAgent::IsGameDataCached("s5", 1));
}

// --- purchase proofs ------------------------------------------------------------------------

class PurchaseProofTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // These values identify the player to the server: the uid is sent as a form field, and
        // both go into the cookie.
        Agent().Uid = "1001";
        Agent().Skey = "k3y";
    }
    static std::size_t Queued() {
        // A log that does not exist yet reads as none and counts as empty.
        const auto log = LocalStorageHelper::readLog(StoreKeys::LOG_KEY_VERIFY);
        return log ? log->size() : 0;
    }
    // The signature is derived from the purchase name, so a test can check that the two stay
    // together.
    static void Queue(const std::string& purchase) {
        LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_VERIFY,
                                      PurchaseProof::ToPayData(purchase, "sig-" + purchase));
    }
};

TEST_F(PurchaseProofTest, AcceptedProofsLeaveAndTheBacklogDrainsOneAtATime) {
    server.Reply("/api/shop/verify", R"({"code":0})");
    server.TrackConcurrency("/api/shop/verify");
    LogCapture log;
    Queue("p1");
    // A broken entry between good ones must not stop the queue. It is dropped without a request,
    // and its eight characters are the 8 bytes in the log message checked below.
    LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_VERIFY, "not json");
    Queue("p2");
    Queue("p3");
    Agent().TryFlushLocalVerifyLogToServer();
    // The flag is set within the call, before any frame, which is what makes the second call below
    // do nothing.
    EXPECT_TRUE(Agent().flushingVeirfyLog());
    Agent().TryFlushLocalVerifyLogToServer();  // one upload at a time
    // Both conditions are needed: the log can be empty while the last upload is still finishing.
    ASSERT_TRUE(FramesUntil([&] { return Queued() == 0 && !Agent().flushingVeirfyLog(); }));
    const auto sent = server.RequestsTo("/api/shop/verify");
    // Three requests for four entries, as the broken one was never sent.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].params.at("purchase"), "p1");
    EXPECT_EQ(sent[1].params.at("purchase"), "p2");
    EXPECT_EQ(sent[2].params.at("signature"), "sig-p3");
    EXPECT_EQ(sent[2].params.at("uid"), "1001");
    EXPECT_EQ(sent[0].cookie, "uid=1001; skey=k3y");
    // The next proof is sent only after the answer to the one before.
    EXPECT_EQ(server.MaxConcurrent(), 1);
    EXPECT_TRUE(log.Contains("drop bad paydata of 8 bytes"));
}

TEST_F(PurchaseProofTest, RefusedProofIsDroppedAndUnreachedOneWaitsAndGoesAgain) {
    LogCapture log;
    Queue("p1");
    Queue("p2");
    // Not reached (no reply set: 404): the proof stays and goes again after a pause.
    Agent().TryFlushLocalVerifyLogToServer();
    // Waits for the flag as well, since the server sees the request before the client has handled
    // the answer.
    ASSERT_TRUE(FramesUntil(
        [&] { return server.RequestsTo("/api/shop/verify").size() == 1 && !Agent().flushingVeirfyLog(); }));
    // Five frames are 0.5 s of game time, which is shorter than the pause before the retry.
    Frames(5);
    EXPECT_EQ(server.RequestsTo("/api/shop/verify").size(), 1u);
    // A server that can't be reached says nothing about the proof, so nothing is dropped and p2
    // does not overtake p1.
    EXPECT_EQ(Queued(), 2u);
    // Answered but refused (code 1): each is dropped with its code, and the next one follows.
    server.Reply("/api/shop/verify", R"({"code":1,"message":"bad receipt"})");
    // No flush is called here: the retry starts by itself once the frames have moved game time
    // past the pause.
    ASSERT_TRUE(FramesUntil([&] { return Queued() == 0u && !Agent().flushingVeirfyLog(); }));
    auto sent = server.RequestsTo("/api/shop/verify");
    // One failed attempt plus one refused request for each of the two proofs; p1 is sent twice.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].params.at("purchase"), "p1");
    EXPECT_EQ(sent[2].params.at("purchase"), "p2");
    EXPECT_TRUE(log.Contains("pay verify failed code 1 msg bad receipt"));
    // A later proof is not held back by them.
    server.Reply("/api/shop/verify", R"({"code":0})");
    Queue("p3");
    Agent().TryFlushLocalVerifyLogToServer();
    // Three earlier requests and the new one make four.
    ASSERT_TRUE(FramesUntil([&] { return server.RequestsTo("/api/shop/verify").size() == 4u; }));
    EXPECT_EQ(server.RequestsTo("/api/shop/verify").back().params.at("purchase"), "p3");
}

TEST_F(PurchaseProofTest, ExceptionReportIsKeptUntilDelivered) {
    LogCapture log;
    Agent().ReportException(JsonText::Parse(R"({"msg":"boom"})"));  // no reply set: fails
    // A report that fails to send is written to the store, so waiting for the key also waits for
    // the failure.
    ASSERT_TRUE(FramesUntil(
        [&] { return LocalStorageHelper::GetMiscStringConf(StoreKeys::MISC_KEY_EXCEPTION).has_value(); }));
    EXPECT_EQ(LocalStorageHelper::GetMiscStringConf(StoreKeys::MISC_KEY_EXCEPTION), R"({"msg":"boom"})");
    EXPECT_TRUE(log.Contains("report ex failed"));
    server.Reply("/api/report", R"({"code":0})");
    Agent().TryFlushLocalException();
    // The stored copy is removed only after the server has accepted the report.
    ASSERT_TRUE(
        FramesUntil([&] { return !LocalStorageHelper::GetMiscStringConf(StoreKeys::MISC_KEY_EXCEPTION); }));
    const auto sent = server.RequestsTo("/api/report");
    // The server also recorded the failed attempt, so the delivered report is the last one. Its
    // data is the stored JSON text, unchanged.
    EXPECT_EQ(sent.back().params,
              (std::map<std::string, std::string>{{"type", "exception"}, {"data", R"({"msg":"boom"})"}}));
}

}  // namespace
