// The player's road against the local game server: the start-up screen opens its gates, "Later"
// logs in as a guest, the lobby shows the server's balance in its header and the machines of
// the server's lobby; a machine is downloaded and entered, the open machine seats the player at
// its table, one spin is played by a press on its spin button, and back in the lobby the balance
// shown, the data agent's and the one the server stored agree.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>

#include "Links.h"
#include "SpinButtonPress.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/web/URLs.h"
#include "devserver/PlayerStore.h"
#include "e2e/Process.h"
#include "e2e/SessionText.h"
#include "lobby/LobbyComponents.h"
#include "lobby/rewards/DailyBonus.h"
#include "net/SlotProtoHandler.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "slot/screen/SlotBase.h"
#include "support/EngineTest.h"

namespace {

using namespace E2eTest;

constexpr int kStartMs = 20000;

class LobbyRoad : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        server_ = std::make_unique<Process>(MARZELLE_SERVER_PROGRAM,
                                            std::vector<std::string>{"--http-port", "0", "--socket-port", "0",
                                                                     "--db", dir_.File("players.db")},
                                            dir_.File("server.out"), dir_.File("server.err"));
        const auto ports = ParsePorts(server_->FirstLine(kStartMs));
        ASSERT_TRUE(ports) << server_->Err();
        URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(ports->http));
        Zeph::Net::StarmoorCasinoSDK::SetServer("127.0.0.1", ports->socket);
        // The client's own start-up links: the socket session, machine entry, the machine
        // screen's bonus games (its level-up screen among them) and the reward screens.
        App::WireClientLinks();
        ASSERT_EQ(App::CheckClientLinks(), "");
    }
    void TearDown() override {
        Zeph::Net::StarmoorCasinoSDK::CloseSocket();
        EngineTest::TearDown();
        LocalStorageHelper::SetRootDirectory("");
        if (server_) {
            EXPECT_EQ(server_->Wait(kStartMs, SIGTERM), 0);
        }
    }
    // Frames of 1/30 s until `done` or 20 s of wall-clock time. While the machine screen awaits
    // its spin reply, which comes in real time, the frames step no game time: the screen's
    // limit for the reply counts on the game clock, which the frames would run far ahead.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            const auto* screen = Zeph::Slot::SlotBase::Inst();
            const bool awaitingReply =
                screen && screen->awaitingReply() && !Zeph::Net::SlotProtoHandler::_spinAck();
            Step(1, awaitingReply ? 0.0 : 1.0 / 30);
        }
        return done();
    }
    static Engine::GameObject* Find(const char* path) {
        UI::UIRoot* root = UI::UIRoot::Current();
        return root ? root->gameObject()->FindChild(path) : nullptr;
    }

    TempDir dir_;
    std::unique_ptr<Process> server_;
};

TEST_F(LobbyRoad, FreshPlayerGoesThroughLaterToTheLobbyWithTheServersBalance) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Loading"));
    ASSERT_TRUE(StepUntil([] {
        Engine::GameObject* later = Find("btnLater");
        return later && later->GetComponent<UI::UIButton>()->isEnabled();
    })) << "the start-up gates never opened";
    Find("btnLater")->GetComponent<UI::UIButton>()->OnClick();
    // The first login of the day passes the seven-day bonus scene: its prize is collected.
    bool collected = false;
    ASSERT_TRUE(StepUntil([&] {
        if (!collected && Engine::SceneManager::activeSceneName() == DailyBonus::kSceneName) {
            Engine::GameObject* screen = Engine::GameObject::Find("UI Root/DailyBonus");
            if (screen && screen->GetComponent<DailyBonus>()) {
                screen->GetComponent<DailyBonus>()->OnClickGetIt();
                collected = true;
            }
        }
        return Engine::SceneManager::activeSceneName() == "Lobby" && LobbyManager::Instance();
    })) << "the lobby never showed";
    EXPECT_TRUE(collected) << "a fresh player's first login shows the seven-day bonus";
    Step(2, 1.0 / 30);

    DataStoreAgent* agent = DataStoreAgent::Instance();
    ASSERT_TRUE(agent);
    EXPECT_FALSE(agent->Uid.empty());
    ASSERT_GT(agent->userCoins, 0);  // the server's balance from the login
    // The header shows the balance the agent holds: the server's, plus the seven-day prize.
    EXPECT_EQ(Find("topUI/myCash")->GetComponent<UI::UILabel>()->text(),
              Text::Thousands(agent->getUserChip()));
    // The server's machines, less the social and collect entries, padded to an even grid.
    const auto lobby = LobbySceneCtrl::Instance()->lobbyData();
    ASSERT_TRUE(lobby && lobby->items);
    EXPECT_GE(LobbySceneCtrl::Instance()->itemOffsets().size(), lobby->items->size() - 2);
    EXPECT_TRUE(Find("menuView/grid"));
    // The per-day values were written by this first login of the day.
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf("daily_free_coins_count"), 3);

    // A machine not built in downloads its bundle from the server, with the tile's progress.
    // A new player has only the first machine open: the first downloadable one, locked by its
    // level, is opened by hand here, as a rebuild does once the player has the level.
    std::string id;
    for (const auto& item : *lobby->items)
        if (item.gameId && !DataStoreAgent::IsBuiltinGame(*item.gameId) &&
            DataStoreAgent::GetLevelName(*item.gameId)) {
            id = *item.gameId;
            break;
        }
    ASSERT_FALSE(id.empty());
    const std::string path = "menuView/grid/" + id + "/BGSprite";
    const auto tile = [path] {
        Engine::GameObject* bg = Find(path.c_str());
        return bg ? bg->GetComponent<LobbyItemSlot>() : nullptr;
    };
    ASSERT_TRUE(tile());
    EXPECT_EQ(tile()->status(), LobbyItemSlotStatus::Locked);
    EXPECT_EQ(tile()->OnClickIcon(), LobbyItemSlot::Tap::Ignored);
    tile()->SetStatus(LobbyItemSlotStatus::Active);
    ASSERT_EQ(tile()->OnClickIcon(), LobbyItemSlot::Tap::Download);
    EXPECT_TRUE(tile()->fetchingScene());
    ASSERT_TRUE(StepUntil([&] { return !tile()->fetchingScene(); })) << "the download never ended";
    EXPECT_FALSE(tile()->downloadFailed());
    EXPECT_EQ(tile()->progress(), 100);
    EXPECT_TRUE(DataStoreAgent::IsGameAssetBundleCached(id, tile()->version()));

    // Now the tap enters it; the machine's scene comes from the bundle.
    ASSERT_EQ(tile()->OnClickIcon(), LobbyItemSlot::Tap::Enter);
    const std::string scene = *DataStoreAgent::GetLevelName(id);
    ASSERT_TRUE(StepUntil([&] { return Engine::SceneManager::activeSceneName() == scene; }))
        << "the machine never showed";

    // Back in the lobby the tile is ready and the header shows the balance again.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(3, 1.0 / 30);
    ASSERT_TRUE(tile());
    EXPECT_EQ(tile()->status(), LobbyItemSlotStatus::Locked);  // still above the player's level
    EXPECT_FALSE(Find((path + "/download").c_str())->activeSelf());

    // The machine the new player has open: entered from its tile (downloaded first when it is
    // not built in) and seated at its table by the server over the socket.
    std::string open;
    for (const auto& item : *lobby->items)
        if (item.type == LobbyItemType::Slot && item.gameId &&
            item.unlockLevel <= LobbySceneCtrl::Instance()->playerLevel() &&
            DataStoreAgent::GetLevelName(*item.gameId)) {
            open = *item.gameId;
            break;
        }
    ASSERT_FALSE(open.empty());
    const std::string openPath = "menuView/grid/" + open + "/BGSprite";
    const auto openTile = [openPath] {
        Engine::GameObject* bg = Find(openPath.c_str());
        return bg ? bg->GetComponent<LobbyItemSlot>() : nullptr;
    };
    ASSERT_TRUE(openTile());
    if (openTile()->OnClickIcon() == LobbyItemSlot::Tap::Download) {
        ASSERT_TRUE(StepUntil([&] { return !openTile()->fetchingScene(); })) << "the download never ended";
        ASSERT_EQ(openTile()->OnClickIcon(), LobbyItemSlot::Tap::Enter);
    }
    const std::string openScene = *DataStoreAgent::GetLevelName(open);
    ASSERT_TRUE(StepUntil([&] { return Engine::SceneManager::activeSceneName() == openScene; }));
    using Zeph::Slot::SlotBase;
    // The screen is built but has not run its start step (bet, lines, services) yet: a spin asked
    // for now is refused rather than left waiting for a reply that was never asked for.
    ASSERT_TRUE(SlotBase::Inst());
    ASSERT_FALSE(SlotBase::Inst()->started());
    SlotBase::Inst()->DoSpin();
    EXPECT_EQ(SlotBase::Inst()->spinsStarted(), 0);
    EXPECT_TRUE(SlotBase::Inst()->slotData().isInput);
    // Ready to spin once it has started, is seated at its table and is idle.
    ASSERT_TRUE(StepUntil([] {
        const SlotBase* screen = SlotBase::Inst();
        return screen && screen->started() && Zeph::Net::SlotProtoHandler::IsJoinTableAck() &&
               screen->spinButtonEnabled() && screen->slotData().isInput && !screen->presenting();
    })) << "the machine never joined its table";
    // The machine's data (its bets and lines) comes with the first visit.
    ASSERT_TRUE(StepUntil([&] { return agent->GetGameData(open).has_value(); }))
        << "the machine's data never came";

    // One spin, pressed on the spin button as a person's click goes: through the hit test.
    SlotBase* screen = SlotBase::Inst();
    App::ButtonPress press;
    std::string why;
    ASSERT_TRUE(press.Start(screen->ButtonSpin(), &why)) << why;
    ASSERT_TRUE(StepUntil([&] {
        press.Tick();
        return !press.Pressing() && screen->spinsStarted() == 1;
    })) << "the press on spin started no spin";
    ASSERT_TRUE(StepUntil([&] {
        return SlotBase::Inst() == screen && !screen->rollRunning() && !screen->presenting() &&
               screen->slotData().isInput && screen->spinButtonEnabled();
    })) << "the spin never ended";
    ASSERT_FALSE(screen->isInterrupted()) << "the spin had no reply";
    ASSERT_TRUE(screen->result()) << "the spin ended without a result";
    const auto ack = Zeph::Net::SlotProtoHandler::_spinAck();
    ASSERT_TRUE(ack);
    // The screen's balance is the server's: its chips before the spin, less the cost, plus the win.
    const std::int64_t afterSpin =
        ack->playercoins() - screen->result()->PayToken() + screen->result()->TotalPayout();
    EXPECT_EQ(screen->slotData()._myCash, afterSpin);
    EXPECT_EQ(agent->getUserChip(), afterSpin);
    // The balance shown, once a win's count-up has landed.
    const auto* cash = screen->Bottom()->FindChild("MyInfo/MyCashLabel")->GetComponent<UI::UILabel>();
    EXPECT_TRUE(StepUntil([&] { return cash->text() == Text::Thousands(afterSpin); }))
        << "the machine shows " << cash->text() << ", the server's balance is " << afterSpin;
    // Back to the lobby with the machine's home button; the change log goes up.
    SlotBase::Inst()->DoGoHome();
    ASSERT_TRUE(StepUntil(
        [] { return Engine::SceneManager::activeSceneName() == "Lobby" && LobbyManager::Instance(); }));
    std::optional<bool> uploaded;
    agent->FlushLocalLogToServer(agent->getUserChip(), agent->getUserExp(),
                                 [&](bool ok, auto, auto) { uploaded = ok; });
    ASSERT_TRUE(StepUntil([&] { return uploaded.has_value() && !agent->flushingLogToServer; }));
    ASSERT_TRUE(*uploaded);
    Step(10, 1.0 / 30);  // the header's count-up ends

    // The balance shown in the header, the agent's and the one the server stored agree.
    EXPECT_EQ(Find("topUI/myCash")->GetComponent<UI::UILabel>()->text(),
              Text::Thousands(agent->getUserChip()));
    const std::int64_t shown = agent->getUserChip();
    EXPECT_EQ(shown, afterSpin);
    Zeph::Net::StarmoorCasinoSDK::CloseSocket();
    ASSERT_EQ(server_->Wait(kStartMs, SIGTERM), 0);
    server_.reset();
    Devserver::PlayerStore stored(dir_.File("players.db"), [] { return std::int64_t{0}; });
    ASSERT_TRUE(stored.ok());
    const auto player = stored.Find(std::stoll(agent->Uid));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->chips, shown);
}

}  // namespace
