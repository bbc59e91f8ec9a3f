// A purchase from the local app store through the purchase flow and the server's check to the
// chips, against the local game server: each road ends with every chip accounted for (the data
// agent's balance equals the server's, the pack paid once or not at all).
#include <gtest/gtest.h>

#include <fstream>

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/PurchaseProof.h"
#include "core/store/StoreKeys.h"
#include "core/lobby/UserData.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClient.h"
#include "devserver/GameTables.h"
#include "devserver/PlayerStore.h"
#include "devserver/ReceiptCheck.h"
#include "devserver/TestServer.h"
#include "platform/engine/Engine.h"
#include "platform/http/LoopbackServer.h"
#include "platform/store/LocalStore.h"
#include "shop/IAP.h"
#include "shop/PurchaseManager.h"
#include "support/LogCapture.h"

namespace {

using namespace DevserverTest;

class PurchaseRoadsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server_ = StartServer(dir_.File("players.db"), dir_.File("static"));
        ASSERT_NE(server_, nullptr);
        std::filesystem::create_directories(dir_.File("client"));
        StartClient(AppStore::Mode::Complete);
        auto verifier = Devserver::StoreReceiptVerifier(AppStore::LocalStore::Instance().PublicKeyPath());
        ASSERT_TRUE(verifier);
        server_->api().SetReceiptVerifier(std::move(verifier));
        const auto me = Login(server_->httpPort(), "device-purchase-roads");
        ASSERT_TRUE(me);
        me_ = *me;
        SignIn();
    }
    void TearDown() override {
        Engine::Reset();
        AppStore::LocalStore::Instance().Configure({});
        URLs::SetUrlPrefix("");
        if (server_) server_->Stop();
    }
    // A start of the client: fresh engine state over the same data folder and store ledger.
    void StartClient(AppStore::Mode mode) {
        Engine::Reset();
        LocalStorageHelper::SetRootDirectory(dir_.File("client"));
        URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(server_->httpPort()));
        AppStore::Settings settings;
        settings.folder = dir_.File("client/store");
        settings.mode = mode;
        settings.stop = [this] { stopped_ = true; };
        AppStore::LocalStore::Instance().Configure(settings);
        agent_ = DataStoreAgent::Instance();
        ASSERT_NE(agent_, nullptr);
        pm_ = PurchaseManager::Instance();
        ASSERT_NE(pm_, nullptr);
        IAP::getInstance()->Init();
        Engine::RunFrames(2, 0.1);
    }
    void SignIn() {
        agent_->Uid = me_.uid;
        agent_->Skey = me_.skey;
        UserData user;
        user.id = me_.uid;
        user.chips = ServerChips();
        agent_->UpdateUserData(user);
    }
    bool FramesUntil(const std::function<bool()>& done) {
        return TestSupport::PollUntil(done, [] { Engine::Frame(0.1); });
    }
    std::int64_t ServerChips() { return server_->store().Find(std::stoll(me_.uid))->chips; }
    static std::size_t Queued() {
        const auto log = LocalStorageHelper::readLog(StoreKeys::LOG_KEY_VERIFY);
        return log ? log->size() : 0;
    }
    std::optional<std::int64_t> BuyAndWait(const std::string& sku) {
        std::optional<std::int64_t> answer;
        pm_->Buy(sku, [&](std::int64_t amount) { answer = amount; });
        if (!FramesUntil([&] { return answer.has_value(); })) return std::nullopt;
        return answer;
    }
    void ExpectBalancesAgree(const char* road) {
        EXPECT_EQ(agent_->getUserChip(), ServerChips()) << road;
        EXPECT_EQ(Queued(), 0u) << road;
    }

    TempDir dir_;
    std::unique_ptr<Devserver::Server> server_;
    Session me_;
    DataStoreAgent* agent_ = nullptr;
    PurchaseManager* pm_ = nullptr;
    bool stopped_ = false;
    TestSupport::LogCapture logs_;
};

TEST_F(PurchaseRoadsTest, AGenuinePurchaseIsCreditedOnceFromTheServersAnswer) {
    const std::int64_t start = ServerChips();
    ASSERT_EQ(BuyAndWait("coin1"), Devserver::PackChips("coin1"));
    EXPECT_EQ(ServerChips(), start + Devserver::PackChipsWithVipExtra("coin1", 0));
    ExpectBalancesAgree("genuine");
    EXPECT_EQ(AppStore::LocalStore::Instance().CountInState("consumed"), 1);
    // No receipt reaches the logs.
    EXPECT_FALSE(logs_.Contains("signature"));
    EXPECT_FALSE(logs_.Contains("developerPayload"));
}

TEST_F(PurchaseRoadsTest, TheStoreDeclines) {
    const std::int64_t start = ServerChips();
    AppStore::LocalStore::Instance().SetMode(AppStore::Mode::Decline);
    EXPECT_EQ(BuyAndWait("coin1"), -1);
    EXPECT_EQ(ServerChips(), start);
    ExpectBalancesAgree("declined");
    EXPECT_FALSE(pm_->buyOngoing);
}

TEST_F(PurchaseRoadsTest, APendingPurchaseIsCreditedWhenItCompletes) {
    const std::int64_t start = ServerChips();
    AppStore::LocalStore::Instance().SetMode(AppStore::Mode::HoldPending);
    EXPECT_EQ(BuyAndWait("coin2"), -1);  // nothing credited yet
    EXPECT_EQ(ServerChips(), start);
    EXPECT_EQ(AppStore::LocalStore::Instance().CountInState("pending"), 1);
    std::optional<std::int64_t> credited;
    pm_->onUnclaimedCredit = [&](std::int64_t amount) { credited = amount; };
    AppStore::LocalStore::Instance().ReleasePending();
    ASSERT_TRUE(FramesUntil([&] { return credited.has_value(); }));
    EXPECT_EQ(*credited, Devserver::PackChipsWithVipExtra("coin2", 0));
    EXPECT_EQ(ServerChips(), start + *credited);
    ExpectBalancesAgree("pending");
}

TEST_F(PurchaseRoadsTest, AStopBetweenChargeAndVerifyIsCreditedOnceAfterTheRestart) {
    const std::int64_t start = ServerChips();
    AppStore::LocalStore::Instance().SetMode(AppStore::Mode::StopAfterCharge);
    pm_->Buy("coin3", [](std::int64_t) {});
    ASSERT_TRUE(stopped_);
    EXPECT_EQ(AppStore::LocalStore::Instance().CountInState("charged"), 1);
    for (int start_ = 0; start_ < 2; ++start_) {
        StartClient(AppStore::Mode::Complete);  // re-delivered at start-up, nobody waiting
        SignIn();
        ASSERT_TRUE(FramesUntil([&] { return Queued() == 0 && !agent_->flushingVeirfyLog(); }));
        Engine::RunFrames(3, 0.1);
    }
    EXPECT_EQ(ServerChips(), start + Devserver::PackChipsWithVipExtra("coin3", 0));
    ExpectBalancesAgree("restarted");
    EXPECT_EQ(AppStore::LocalStore::Instance().CountInState("consumed"), 1);
}

TEST_F(PurchaseRoadsTest, TheSameReceiptTwiceAndAnAlteredOneAreNotCreditedAgain) {
    const std::int64_t start = ServerChips();
    ASSERT_EQ(BuyAndWait("coin1"), Devserver::PackChips("coin1"));
    const std::int64_t paid = ServerChips() - start;
    // The store's purchase data of that buy, queued again as it was and once altered.
    const std::string ledger = dir_.File("client/store/store_ledger.json");
    std::ifstream in(ledger);
    const Json doc = Json::parse(in);
    const Json receipt = Json::parse(doc["purchases"][0]["receipt"].get<std::string>());
    const Json payload = Json::parse(receipt["Payload"].get<std::string>());
    const std::string data = payload["json"].get<std::string>();
    const std::string sig = payload["signature"].get<std::string>();
    std::string altered = data;
    altered.replace(altered.find("coin1"), 5, "coin8");
    ASSERT_TRUE(LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_VERIFY,
                                              PurchaseProof::ToPayData(altered, sig, "coin8", "forged-1")));
    ASSERT_TRUE(LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_VERIFY,
                                              PurchaseProof::ToPayData(data, sig, "coin1", "again-1")));
    agent_->TryFlushLocalVerifyLogToServer();
    ASSERT_TRUE(FramesUntil([&] { return Queued() == 0 && !agent_->flushingVeirfyLog(); }));
    EXPECT_EQ(ServerChips(), start + paid);
    ExpectBalancesAgree("twice and altered");
    EXPECT_TRUE(logs_.Contains("refused by the server"));
}

TEST_F(PurchaseRoadsTest, TwoPurchasesStartedTogetherEachGetTheirOwnAnswer) {
    const std::int64_t start = ServerChips();
    std::optional<std::int64_t> first, second;
    pm_->Buy("coin2", [&](std::int64_t a) { first = a; });
    pm_->Buy("coin0", [&](std::int64_t a) { second = a; });
    EXPECT_EQ(second, -1);  // refused at once: one purchase at a time
    ASSERT_TRUE(FramesUntil([&] { return first.has_value(); }));
    EXPECT_EQ(*first, Devserver::PackChips("coin2"));
    EXPECT_EQ(ServerChips(), start + Devserver::PackChipsWithVipExtra("coin2", 0));
    ExpectBalancesAgree("two together");
}

TEST_F(PurchaseRoadsTest, TheServerUnreachableThenBack) {
    const std::int64_t start = ServerChips();
    URLs::SetUrlPrefix("http://127.0.0.1:1");  // nothing listens there
    std::optional<std::int64_t> answer;
    pm_->Buy("coin1", [&](std::int64_t a) { answer = a; });
    ASSERT_TRUE(FramesUntil([&] { return logs_.Contains("send pay verify err"); }));
    EXPECT_FALSE(answer);
    EXPECT_EQ(Queued(), 1u);  // kept for the next try
    EXPECT_EQ(agent_->getUserChip(), start);
    URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(server_->httpPort()));
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, Devserver::PackChips("coin1"));
    ExpectBalancesAgree("unreachable then back");
}

}  // namespace
