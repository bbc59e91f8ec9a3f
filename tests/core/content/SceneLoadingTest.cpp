// Entering a machine from the lobby with a live socket session on loopback: the init-game
// request, the background load behind the lobby's bar, held activation; a machine that cannot
// load; pause and resume; and a spin reply that never comes.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

#include "core/log/ErrorHandler.h"
#include "core/runtime/ClientLinks.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/DeviceClock.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClient.h"
#include "net/SpinExchange.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/slot.pb.h"
#include "net/support/SessionFixture.h"
#include "net/support/SessionStart.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"

namespace {

using namespace std::chrono_literals;
using namespace Zeph::Net;
using namespace Zeph::Protocol;

// A loopback port that accepts connections and never answers, for the usage lines these tests
// cause: nothing leaves the machine and nothing waits for them.
class QuietPort {
  public:
    QuietPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::listen(fd_, 16);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~QuietPort() { ::close(fd_); }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// The free-chips tile of the lobby, ready at a given time.
class CollectTile : public Engine::Component, public ICollectTimer {
  public:
    DateTime endTime;
    DateTime EndTime() const override { return endTime; }
};

class SceneLoadingTest : public TestSupport::SessionFixture {
  protected:
    struct SocketSession : IGameSession {
        void SendInitGameReq(const std::string& type, const std::string& name) override {
            StarmoorCasinoSDK::SendInitGameReq(type, name);
        }
        void Update() override {}
        void Close() override {}
    };
    struct Notifier : INotificationSender {
        explicit Notifier(SceneLoadingTest& t) : test(t) {}
        void SendNotification(std::int32_t id, std::int64_t delay, const std::string& text) override {
            test.notifications_.push_back({id, delay});
            test.notificationText_ = text;
        }
        SceneLoadingTest& test;
    };
    struct Lobby : ILobbyView {
        explicit Lobby(SceneLoadingTest& t) : test(t) {}
        LoadingBar GetLoadingBar() override { return {test.sprite_, test.label_}; }
        void ShowPrompt(const std::string& text) override { test.prompts_.push_back(text); }
        SceneLoadingTest& test;
    };
    Lobby lobby_{*this};

  protected:
    void SetUp() override {
        Engine::Reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "marzelle_scene_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        LocalStorageHelper::SetRootDirectory(dir_.string());
        URLs::SetUrlPrefix(quiet_.Base());
        SessionFixture::SetUp();
        DeviceClock::SetSourceForTesting([this] { return now_; });

        // The lobby: a UI root with the loading bar, its label and a listener of its own.
        Engine::SceneManager::RegisterScene("Lobby", [this] {
            Engine::GameObject* root = Engine::GameObject::Create("UI Root");
            root->AddComponent<UI::UIRoot>();
            Engine::GameObject* bar = Engine::GameObject::Create("loadingBar", root);
            sprite_ = bar->AddComponent<UI::UISprite>();
            label_ = Engine::GameObject::Create("loadingLabel", root)->AddComponent<UI::UILabel>();
            Engine::GameObject* top = Engine::GameObject::Create("topUI", root);
            tile_ = Engine::GameObject::Create("btnCollection", top)->AddComponent<CollectTile>();
        });
        Engine::SceneManager::RegisterScene("Pirate", [] { Engine::GameObject::Create("PirateReels"); });
        Engine::SceneManager::RegisterScene("Loading", [] { Engine::GameObject::Create("StartUp"); });
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
        Events::Messenger::AddListener<>("LobbyRefresh", [] {});

        ClientLinks::Wire({std::make_shared<SocketSession>(), nullptr, std::make_shared<Notifier>(*this)});
        ClientLinks::SetLobbyView(&lobby_);
        LobbyData lobby;
        lobby.items = std::vector<LobbyItemData>(1);
        (*lobby.items)[0].type = LobbyItemType::Slot;
        (*lobby.items)[0].gameId = "s2";
        (*lobby.items)[0].sceneVersion = 2;
        Agent().UpdateLobbyData(lobby);
    }
    void TearDown() override {
        ClientLinks::Wire({});
        ClientLinks::SetLobbyView(nullptr);
        DeviceClock::SetSourceForTesting(nullptr);
        SessionFixture::TearDown();
        Engine::Reset();
        URLs::SetUrlPrefix("");
        LocalStorageHelper::SetRootDirectory("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static DataStoreAgent& Agent() { return *DataStoreAgent::Instance(); }
    static void Frame() { Engine::Frame(0.1); }

    // The init-game frames the peer received so far.
    std::vector<connect::InitGameReq> InitGameRequests() {
        while (auto f = peer_.NextFrame(1ms)) {
            if (f->msgId != connect::MSGID_INIT_GAME_REQ) continue;
            connect::InitGameReq req;
            req.ParseFromString(f->message.body());
            initGames_.push_back(req);
        }
        return initGames_;
    }

    QuietPort quiet_;
    std::filesystem::path dir_;
    std::chrono::system_clock::time_point now_ =
        std::chrono::system_clock::time_point(std::chrono::hours(500000));
    UI::UISprite* sprite_ = nullptr;
    UI::UILabel* label_ = nullptr;
    CollectTile* tile_ = nullptr;
    std::vector<std::string> prompts_;
    std::vector<std::pair<std::int32_t, std::int64_t>> notifications_;
    std::string notificationText_;
    std::vector<connect::InitGameReq> initGames_;
};

TEST_F(SceneLoadingTest, BuiltInMachineSendsInitGameAndActivatesAfterNinetyPercent) {
    StartSession();
    Agent().LoadScene("s3", 1);
    EXPECT_TRUE(Agent().isLoading);
    EXPECT_FALSE(Events::Messenger::HasListener("LobbyRefresh"));  // the lobby's listeners go
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf("s3"), 1);
    ASSERT_TRUE(PumpUntil([&] { return !InitGameRequests().empty(); }));
    EXPECT_EQ(initGames_[0].name(), "s3");

    Agent().LoadScene("s4", 1);  // a load runs: ignored
    // The load waits at 90% with activation held until more than 1 s has passed.
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(Engine::SceneManager::activeSceneName(), "Lobby");
    EXPECT_FLOAT_EQ(sprite_->fillAmount(), 0.9f);
    EXPECT_EQ(label_->text(), "90%");
    for (int i = 0; i < 10 && Engine::SceneManager::activeSceneName() == "Lobby"; ++i)
        Frame();
    EXPECT_EQ(Engine::SceneManager::activeSceneName(), "Pirate");
    EXPECT_TRUE(Engine::GameObject::Find("PirateReels"));
    EXPECT_FALSE(Agent().isLoading);
    EXPECT_EQ(InitGameRequests().size(), 1u);  // "s4" sent nothing
}

TEST_F(SceneLoadingTest, MachineThatCannotLoadLeavesTheLobbyAsItWas) {
    StartSession();
    // "s2" and "s10" are not built in and their bundles are not stored; "s11" has no scene at
    // all; a stored bundle that does not read is deleted.
    LocalStorageHelper::UpdateGameAssetBundle("s4", 1, Bytes{'x'});
    for (const char* id : {"s2", "s10", "s11", "s4"})
        Agent().LoadScene(id, 1);
    for (int i = 0; i < 5; ++i)
        Frame();
    PumpUntil([] { return false; }, 200ms);
    EXPECT_TRUE(InitGameRequests().empty());
    EXPECT_TRUE(Events::Messenger::HasListener("LobbyRefresh"));
    EXPECT_EQ(Engine::SceneManager::activeSceneName(), "Lobby");
    EXPECT_FALSE(Agent().isLoading);
    EXPECT_FALSE(LocalStorageHelper::GetMiscIntConf("s2"));
    EXPECT_FALSE(LocalStorageHelper::GetMiscIntConf("s10"));
    EXPECT_EQ(prompts_.size(), 3u);  // "s11" is no machine with a scene: nothing to tell
    EXPECT_FALSE(LocalStorageHelper::GameAssetBundleFileExist("s4", 1));
}

TEST_F(SceneLoadingTest, CachedBundleSceneLoadsFromTheBundle) {
    Json scenes = Json::object();
    scenes["LuckyVegas"] = JsonText::Parse(R"({"objects":[{"name":"VegasReels"}]})");
    LocalStorageHelper::UpdateGameAssetBundle("s2", 2,
                                              Engine::AssetBundle::Pack("s2", 2, scenes, Json::object()));
    Agent().LoadScene("s2", 1);
    for (int i = 0; i < 15 && Engine::SceneManager::activeSceneName() != "LuckyVegas"; ++i)
        Frame();
    EXPECT_EQ(Engine::SceneManager::activeSceneName(), "LuckyVegas");
    EXPECT_TRUE(Engine::GameObject::Find("VegasReels"));
}

TEST_F(SceneLoadingTest, PauseSchedulesTheReminderAndALongPauseReloads) {
    const DateTime now = DateTime::UtcNow();
    tile_->endTime = now.AddSeconds(600);
    Agent().OnApplicationPause(true);
    tile_->endTime = now.AddSeconds(-5);
    Agent().OnApplicationPause(true);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Pirate"));  // no tile in a machine scene
    Agent().OnApplicationPause(true);
    ASSERT_EQ(notifications_.size(), 3u);
    EXPECT_EQ(notifications_[0], std::make_pair(8002, std::int64_t{600000}));
    EXPECT_EQ(notifications_[1].second, 3600000);
    EXPECT_EQ(notifications_[2].second, 1800000);
    EXPECT_EQ(notificationText_, "Your FREE BONUS is now available. Grab it NOW!");

    now_ += std::chrono::minutes(59);
    Agent().OnApplicationPause(false);
    EXPECT_EQ(Engine::SceneManager::activeSceneName(), "Pirate");
    now_ += std::chrono::minutes(2);
    Agent().flushingLogToServer = true;  // an upload runs: the reload waits for its end
    Agent().OnApplicationPause(false);
    EXPECT_TRUE(Agent().needReloadAfterFlushDone);
    EXPECT_EQ(Engine::SceneManager::activeSceneName(), "Pirate");
    Agent().flushingLogToServer = false;
    Agent().OnApplicationPause(false);
    EXPECT_EQ(Engine::SceneManager::activeSceneName(), "Loading");
    EXPECT_FALSE(Agent().IsFirstLoadInLaunch);
}

// Answers the session and the table join, never a spin.
void AnswerAllButSpins(TestSupport::TestPeer& peer) {
    slot::SlotJoinTableAck join;
    join.set_result(0);
    join.set_tableid("t1");
    join.set_seatno(0);
    join.mutable_slotdata()->set_result(0);
    peer.SetResponder([join](TestSupport::TestPeer& p, const TestSupport::PeerFrame& f) {
        TestSupport::AnswerSessionStart(p, f, join);
    });
}

TEST_F(SceneLoadingTest, SpinReplyThatNeverComesShowsThePopupForThreeSeconds) {
    AnswerAllButSpins(peer_);
    StartSession();
    StarmoorCasinoSDK::SendInitGameReq("slot", "s3");
    ASSERT_TRUE(PumpUntil([] { return SlotProtoHandler::IsJoinTableAck(); }));
    // The machine screen's part: it hears "MSG_ON_ERROR" through the pop-up's listener and
    // raises 200 when its spin gives up.
    Events::Messenger::AddListener<std::int32_t>("MSG_ON_ERROR",
                                                 [](std::int32_t code) { ErrorHandler::OnError(code); });
    SpinExchange spin;
    spin.Start(clock_, {.lines = 25, .perLine = 100});
    SpinExchange::Status status = SpinExchange::Status::Waiting;
    for (int i = 0; i < 120 && status == SpinExchange::Status::Waiting; ++i) {
        Advance(0.1);
        StarmoorCasinoSDK::Update();
        status = spin.Poll(clock_);
    }
    ASSERT_EQ(status, SpinExchange::Status::Failed);
    Events::Messenger::Broadcast<std::int32_t>("MSG_ON_ERROR", ErrorHandler::OUT_TIME_ERROR);

    Engine::GameObject* root = UI::UIRoot::Current()->gameObject();
    ASSERT_TRUE(root->FindChild("networkErroUI"));
    Engine::RunFrames(29, 0.1);
    EXPECT_TRUE(root->FindChild("networkErroUI"));
    Engine::RunFrames(2, 0.1);
    EXPECT_FALSE(root->FindChild("networkErroUI"));
}

}  // namespace
