// The client's window under a private X display against the local game server, played the way
// a person plays it: pointer presses and releases go through SDL's event queue at the place a
// button is drawn in a window that is not the design size. Start-up screen, "Later" (guest), the
// seven-day bonus a fresh player passes, the lobby, a machine's tile, one spin, the back button,
// the lobby again; the frame at each stop matches its reference picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <string>

#include "Boot.h"
#include "FrontEnd.h"
#include "UiView.h"
#include "e2e/Process.h"
#include "e2e/SessionText.h"
#include "lobby/LobbyComponents.h"
#include "lobby/rewards/ComePlayNewSlot.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Collect.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"
#include "presentation/widgets/HelpPager.h"
#include "slot/reels/Reel.h"
#include "slot/reels/ReelItem.h"
#include "slot/screen/SlotBase.h"
#include "support/GoldenImage.h"
#include "window/WindowSession.h"

namespace {

using namespace E2eTest;
using Zeph::Slot::SlotBase;

// A screen that has just come up has built its widgets after its first frames (Awake, Start,
// first layout), and a scene change asked for in a frame happens at its end, after its drawing.
constexpr int kSettleFrames = 3;
// Not the design size, but its shape: the frame is the design size and the pictures are those of
// the screenshot tests.
constexpr int kWindowWidth = 852, kWindowHeight = 480;
constexpr const char* kMachine = "s1";  // built in, and open at a new player's level
constexpr const char* kMachineScene = "RuzavEzirud";

class WindowRoad : public WindowTest::WindowSession {
  protected:
    // A fixed seed: the spin, and so its picture, is the same on every run.
    void SetUp() override { StartSession({"--seed", "18"}, kWindowWidth, kWindowHeight); }

    // Every tile of the machine's reels stands where it stood a frame before.
    bool ReelsAtRest() {
        std::vector<Engine::Vector3> now;
        for (int reel = 1; reel <= 5; ++reel) {
            Engine::GameObject* object = Engine::GameObject::Find("Reel0" + std::to_string(reel));
            const Zeph::Slot::Reel* component = object ? object->GetComponent<Zeph::Slot::Reel>() : nullptr;
            if (!component) return false;
            for (const auto& item : component->items)
                if (item) now.push_back(item->transform().position());
        }
        const bool still = !now.empty() && now == reelsBefore_;
        reelsBefore_ = std::move(now);
        return still;
    }
    // "Later" at the start-up screen, the seven-day bonus taken if it shows, the machine's tile in
    // the lobby: the road into the machine that several tests walk before their own.
    void EnterMachine() {
        ASSERT_TRUE(FramesUntil([] { return InScene("Loading") && ButtonReady("btnLater"); }));
        ASSERT_NO_FATAL_FAILURE(Click("btnLater"));
        ASSERT_TRUE(FramesUntil(
            [] { return (InScene("DailyBonus") && ButtonReady("DailyBonus/btnGet")) || InScene("Lobby"); }));
        if (InScene("DailyBonus")) {
            ASSERT_NO_FATAL_FAILURE(Click("DailyBonus/btnGet"));
        }
        const std::string tile = std::string("menuView/grid/") + kMachine + "/BGSprite";
        ASSERT_TRUE(FramesUntil([&] { return InScene("Lobby") && LobbyManager::Instance() && Shown(tile); }));
        ASSERT_NO_FATAL_FAILURE(CloseProfilePrompt());
        ASSERT_NO_FATAL_FAILURE(Click(tile));
    }
    // The frame the window shows a few frames on against tests/golden/<name>.png.
    void ExpectPicture(const std::string& name) {
        for (int i = 0; i < kSettleFrames; ++i)
            Frame();
        auto screen = front_->ReadScreen();
        ASSERT_TRUE(screen) << "the window's frame cannot be read";
        Render::SurfacePtr frame(SDL_CreateRGBSurfaceWithFormatFrom(
            screen->rgb.data(), screen->width, screen->height, 24, screen->width * 3, SDL_PIXELFORMAT_RGB24));
        ASSERT_TRUE(frame) << SDL_GetError();
        const auto result = TestSupport::CompareWithGolden(name, frame.get());
        EXPECT_TRUE(result.matches) << name << ": " << result.message;
    }

    std::vector<Engine::Vector3> reelsBefore_;
};

TEST_F(WindowRoad, APersonClicksFromTheStartUpScreenIntoAMachineAndBack) {
    ASSERT_TRUE(FramesUntil([] { return InScene("Loading") && ButtonReady("btnLater"); }))
        << "the start-up screen never offered \"Later\"";
    ASSERT_NO_FATAL_FAILURE(ExpectPicture("window_startup"));
    ASSERT_NO_FATAL_FAILURE(Click("btnLater"));

    // A fresh player's first login of the day passes the seven-day bonus: its prize is taken.
    ASSERT_TRUE(FramesUntil([] {
        return (InScene("DailyBonus") && ButtonReady("DailyBonus/btnGet")) || InScene("Lobby");
    })) << "no seven-day bonus and no lobby after \"Later\"";
    ASSERT_TRUE(InScene("DailyBonus")) << "a fresh player's first login shows the seven-day bonus";
    ASSERT_NO_FATAL_FAILURE(Click("DailyBonus/btnGet"));

    const std::string tile = std::string("menuView/grid/") + kMachine + "/BGSprite";
    ASSERT_TRUE(FramesUntil([&] { return InScene("Lobby") && LobbyManager::Instance() && Shown(tile); }))
        << "the lobby never showed the machine's tile";
    ASSERT_NO_FATAL_FAILURE(CloseProfilePrompt());
    ASSERT_NO_FATAL_FAILURE(ExpectPicture("window_lobby"));
    ASSERT_NO_FATAL_FAILURE(Click(tile));

    ASSERT_TRUE(FramesUntil([] {
        SlotBase* screen = SlotBase::Inst();
        return InScene(kMachineScene) && screen && screen->spinButtonEnabled() &&
               ButtonReady(std::string(kMachineScene) + "/Bottom/BtnSpin");
    })) << "the machine never became ready to spin";
    ASSERT_NO_FATAL_FAILURE(ExpectPicture("window_machine"));
    ASSERT_NO_FATAL_FAILURE(Click(std::string(kMachineScene) + "/Bottom/BtnSpin"));

    ASSERT_TRUE(FramesUntil([] { return SlotBase::Inst() && SlotBase::Inst()->rollRunning(); }))
        << "the click on spin started no spin";
    ASSERT_TRUE(FramesUntil([this] {
        SlotBase* screen = SlotBase::Inst();
        return screen && !screen->rollRunning() && screen->result() && screen->spinButtonEnabled() &&
               ReelsAtRest();
    })) << "the spin never finished";
    ASSERT_NO_FATAL_FAILURE(ExpectPicture("window_spun"));
    ASSERT_NO_FATAL_FAILURE(Click(std::string(kMachineScene) + "/Top/Back"));

    ASSERT_TRUE(FramesUntil([&] { return InScene("Lobby") && LobbyManager::Instance() && Shown(tile); }))
        << "the back button never led to the lobby";
    ASSERT_NO_FATAL_FAILURE(ExpectPicture("window_back"));
}

// The machine's "i" opens its help window over the reels; its arrows turn the pay-table pages and
// its close button takes it away, all by clicks in the window.
TEST_F(WindowRoad, APersonOpensAMachinesHelpAndPagesThroughIt) {
    ASSERT_NO_FATAL_FAILURE(EnterMachine());
    const std::string machine = kMachineScene;
    ASSERT_TRUE(FramesUntil([&] {
        return InScene(kMachineScene) && SlotBase::Inst() && ButtonReady(machine + "/Top/Help");
    })) << "the machine never showed its help button";

    ASSERT_NO_FATAL_FAILURE(Click(machine + "/Top/Help"));
    const std::string window = machine + "/HelpWindow/helpRoot";
    ASSERT_TRUE(FramesUntil([&] { return Shown(window) && Shown(machine + "/HelpWindow/helpBG"); }))
        << "\"i\" opened no help window";
    const HelpPager* pager = Find(window)->GetComponent<HelpPager>();
    ASSERT_TRUE(pager);
    ASSERT_GT(pager->pageCount, 1);
    EXPECT_EQ(pager->page(), 0);
    for (int page = 1; page < pager->pageCount; ++page) {
        ASSERT_NO_FATAL_FAILURE(Click(window + "/btnNext"));
        ASSERT_TRUE(FramesUntil([&] { return pager->page() == page; })) << "the arrow turned no page";
    }
    ASSERT_NO_FATAL_FAILURE(Click(window + "/btnPrev"));
    ASSERT_TRUE(FramesUntil([&] { return pager->page() == pager->pageCount - 2; }));
    ASSERT_NO_FATAL_FAILURE(Click(window + "/btnClose"));
    ASSERT_TRUE(FramesUntil([&] { return !Shown(window) && !Shown(machine + "/HelpWindow/helpBG"); }))
        << "the close button left the help window open";
    EXPECT_TRUE(ButtonReady(machine + "/Bottom/BtnSpin"));
}

// A win's coins fly in the window, and the new-machine offer's "Play" enters the machine it
// offers: the player spins until a spin pays, sees its coins in flight from the win label, then
// presses "Play" on the offer of the pirate machine.
TEST_F(WindowRoad, AWinsCoinsFlyAndTheNewMachineOffersPlayEntersIt) {
    ASSERT_NO_FATAL_FAILURE(EnterMachine());
    const std::string spin = std::string(kMachineScene) + "/Bottom/BtnSpin";
    const auto ready = [&spin] {
        SlotBase* screen = SlotBase::Inst();
        return InScene(kMachineScene) && screen && screen->spinButtonEnabled() && !screen->presenting() &&
               ButtonReady(spin);
    };
    ASSERT_TRUE(FramesUntil(ready)) << "the machine never became ready to spin";

    // Coins drawn under the win label, where every win's flight starts.
    const std::string winLabel = std::string(kMachineScene) + "/mainbg/gameMain/WinInfo/WinLabel/";
    const auto coinsInFlight = [&winLabel] {
        Render::RenderList list;
        Render::Collect(list);
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].picture == "coin" && list[i].path.rfind(winLabel, 0) == 0) return true;
        return false;
    };
    bool flew = false;
    for (int spins = 0; spins < 30 && !flew; ++spins) {
        ASSERT_NO_FATAL_FAILURE(Click(spin));
        ASSERT_TRUE(FramesUntil([] { return SlotBase::Inst() && SlotBase::Inst()->presenting(); }));
        ASSERT_TRUE(FramesUntil([&] {
            flew = flew || coinsInFlight();
            return ready();
        })) << "spin "
            << spins + 1 << " never finished";
    }
    ASSERT_TRUE(flew) << "no coins flew in 30 spins";

    // The offer of a machine over the play area; its "Play" enters that machine.
    Engine::GameObject* gameMain = Find(std::string(kMachineScene) + "/mainbg/gameMain");
    ASSERT_NE(gameMain, nullptr);
    ComePlayNewSlot* offer = ComePlayNewSlot::Open(gameMain, "s3", 5);
    ASSERT_NE(offer, nullptr);
    Frame();
    ASSERT_NO_FATAL_FAILURE(
        Click(std::string(kMachineScene) + "/mainbg/gameMain/" + offer->gameObject()->name() + "/btnPlay"));
    ASSERT_TRUE(FramesUntil([] {
        SlotBase* screen = SlotBase::Inst();
        return InScene("Pirate") && screen && screen->machineId == "s3" && screen->started();
    })) << "\"Play\" on the offer did not enter the offered machine";
}

}  // namespace
