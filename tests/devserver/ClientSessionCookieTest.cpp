// The client's web requests against the local game server, which checks the player's session on
// every endpoint that records something: reports and purchase proofs carry the session cookie,
// and a proof waits (never dropped) while no session is there to carry.
#include <gtest/gtest.h>

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/PurchaseProof.h"
#include "core/store/StoreKeys.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClient.h"
#include "devserver/PlayerStore.h"
#include "devserver/TestServer.h"
#include "platform/engine/Engine.h"
#include "platform/http/LoopbackServer.h"
#include "support/LogCapture.h"

namespace {

using namespace DevserverTest;

class ClientSessionCookieTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        server_ = StartServer(dir_.File("players.db"), dir_.File("static"));
        ASSERT_NE(server_, nullptr);
        std::filesystem::create_directories(dir_.File("client"));
        LocalStorageHelper::SetRootDirectory(dir_.File("client"));
        URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(server_->httpPort()));
        agent_ = DataStoreAgent::Instance();
        ASSERT_NE(agent_, nullptr);
        ASSERT_NE(WebServiceClient::Instance(), nullptr);
    }
    void TearDown() override {
        Engine::Reset();
        URLs::SetUrlPrefix("");
        if (server_) server_->Stop();
    }
    bool FramesUntil(const std::function<bool()>& done) {
        return TestSupport::PollUntil(done, [] { Engine::Frame(0.1); });
    }
    static std::size_t ProofsQueued() {
        const auto log = LocalStorageHelper::readLog(StoreKeys::LOG_KEY_VERIFY);
        return log ? log->size() : 0;
    }
    void LogIn() {
        const auto me = Login(server_->httpPort(), "device-cookie-test");
        ASSERT_TRUE(me);
        agent_->Uid = me->uid;
        agent_->Skey = me->skey;
    }

    TempDir dir_;
    std::unique_ptr<Devserver::Server> server_;
    DataStoreAgent* agent_ = nullptr;
    TestSupport::LogCapture logs_;
};

TEST_F(ClientSessionCookieTest, ReportIsStoredForThePlayerOfTheSession) {
    LogIn();
    std::optional<bool> sent;
    WebServiceClient::Instance()->SendReport("exception", "{\"trace\":1}", [&](bool ok) { sent = ok; });
    ASSERT_TRUE(FramesUntil([&] { return sent.has_value(); }));
    EXPECT_TRUE(*sent);
    EXPECT_FALSE(logs_.Contains("refused /api/report"));
    EXPECT_EQ(server_->store().CountReports(), 1);
}

TEST_F(ClientSessionCookieTest, ProofWaitsForASessionAndIsAnsweredWithIt) {
    ASSERT_TRUE(LocalStorageHelper::appendLog(
        StoreKeys::LOG_KEY_VERIFY,
        PurchaseProof::ToPayData(R"({"productId":"coin1","orderId":"o-1"})", "sig")));

    // No session yet: nothing goes out and the proof stays.
    agent_->TryFlushLocalVerifyLogToServer();
    Engine::RunFrames(3, 0.1);
    EXPECT_EQ(ProofsQueued(), 1u);
    EXPECT_FALSE(logs_.Contains("refused /api/shop/verify"));

    // A stale session key: the server refuses the cookie, not the proof, which is kept.
    agent_->Uid = "1";
    agent_->Skey = "stale";
    agent_->TryFlushLocalVerifyLogToServer();
    ASSERT_TRUE(FramesUntil([&] { return logs_.Contains("pay verify session refused, proof kept"); }));
    EXPECT_EQ(ProofsQueued(), 1u);

    // With the session the retry delivers it; the server answers it (an unsigned receipt is
    // refused) and the queue moves on.
    LogIn();
    ASSERT_TRUE(FramesUntil([&] {
        agent_->TryFlushLocalVerifyLogToServer();
        return ProofsQueued() == 0;
    }));
    EXPECT_TRUE(logs_.Contains("pay verify failed code 403"));
}

}  // namespace
