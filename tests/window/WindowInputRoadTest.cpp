// A player's road through the window that needs the pointer's drag and wheel and the keyboard,
// against the local game server (seeded, the new player at the level that opens every machine
// and the auto-spin count of 100): the lobby scrolls by a slow drag and the wheel until the last
// machine's tile is in view; the feedback form takes typed text and is sent while the tiles
// behind it take no tap; the machine opens, auto-spin 100 is chosen over its reels, free spins
// come and the balance counts up to the server's at COLLECT. Every event goes through SDL's queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "Boot.h"
#include "FrontEnd.h"
#include "UiView.h"
#include "core/store/DataStoreAgent.h"
#include "e2e/Process.h"
#include "e2e/SessionText.h"
#include "lobby/LobbyComponents.h"
#include "lobby/LobbyItemSlot.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"
#include "slot/screen/SlotBase.h"
#include "window/WindowSession.h"

namespace {

using namespace E2eTest;
using WindowTest::Button;
using WindowTest::Motion;
using WindowTest::Push;
using Zeph::Slot::SlotBase;

constexpr auto kFreeSpinsLimit = std::chrono::seconds(200);
constexpr int kWindowWidth = 1136, kWindowHeight = 640;
// The server's seed deals free spins on the machine within its first 200 spins; level 25 opens
// it and offers auto-spin 100; the chips last for as many spins.
constexpr const char* kSeed = "4";
constexpr const char* kLevel = "25";
constexpr const char* kMachine = "s10";
constexpr const char* kScene = "IceFire";

class WindowInputRoad : public WindowTest::WindowSession {
  protected:
    void SetUp() override {
        // The machine's free-game rule alone: the road is about input, and its bonus games,
        // which wait for picks of their own, have their own tests.
        StartSession({"--seed", kSeed, "--new-player-level", kLevel, "--log-spins", "on", "--bonus-rules",
                      MARZELLE_WINDOW_BONUS_RULES},
                     kWindowWidth, kWindowHeight);
    }

    static Engine::GameObject* FindNamed(Engine::GameObject* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->name() == name && !root->IsDestroying()) return root;
        for (int i = 0; i < root->childCount(); ++i)
            if (Engine::GameObject* found = FindNamed(root->GetChild(i), name)) return found;
        return nullptr;
    }
    // A drag by `dx` window pixels, `step` pixels an event and a frame each.
    void Drag(SDL_Point from, int dx, int step) {
        Push(Motion(from, false));
        Push(Button(SDL_MOUSEBUTTONDOWN, from));
        Frame();
        SDL_Point at = from;
        for (int moved = 0; moved < std::abs(dx); moved += step) {
            at.x += dx < 0 ? -step : step;
            Push(Motion(at, true));
            Frame();
        }
        Push(Button(SDL_MOUSEBUTTONUP, at));
        Frame();
    }
    void Wheel(SDL_Point at, int steps) {
        Push(Motion(at, false));
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = steps;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        Push(e);
        Frame();
    }
    // Typed text as the platform's text input delivers it, a few characters an event.
    void Type(const std::string& text) {
        for (std::size_t at = 0; at < text.size(); at += 8) {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            const std::string part = text.substr(at, 8);
            std::memcpy(e.text.text, part.c_str(), part.size() + 1);
            Push(e);
            Frame();
        }
        Frame();  // what the window took in a frame reaches the game in the next
    }
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.state = SDL_PRESSED;
        Push(e);
        Frame();
    }
    // The tile lies wholly inside the tile view's window.
    static bool TileInView(const std::string& tile) {
        Engine::GameObject* object = Find(tile);
        Engine::GameObject* view = Find("menuView");
        if (!object || !view || !object->activeInHierarchy()) return false;
        const UI::UIPanel* panel = view->GetComponent<UI::UIPanel>();
        const UI::UIWidget* widget = object->GetComponent<UI::UIWidget>();
        if (!panel || !widget) return false;
        const UI::Rect clip = panel->worldClipRect();
        const UI::Rect r = widget->worldRect();
        return r.xMin >= clip.xMin && r.xMax <= clip.xMax;
    }
    static std::string TileState(const std::string& tile) {
        Engine::GameObject* object = Find(tile);
        const auto* slot = object ? object->GetComponent<LobbyItemSlot>() : nullptr;
        if (!slot) return "no tile";
        const UI::Rect r = object->GetComponent<UI::UIWidget>()->worldRect();
        Engine::GameObject* hit = UI::UICamera::Raycast(r.center());
        return "status " + std::to_string(static_cast<int>(slot->status())) + " fetching " +
               std::to_string(slot->fetchingScene()) + " progress " + std::to_string(slot->progress()) +
               " failed " + std::to_string(slot->downloadFailed()) + " badge " +
               std::to_string(Shown(tile + "/download")) + " hit " +
               (hit ? hit->path() : std::string("none")) + " scene " +
               Engine::SceneManager::activeSceneName();
    }
    std::vector<ServerSpin> Spins() const { return ServerSpins(server_->Out() + server_->Err()); }
};

TEST_F(WindowInputRoad, ScrollTypeAutoSpinAndCollectWithPointerAndKeys) {
    ASSERT_TRUE(FramesUntil([] { return InScene("Loading") && ButtonReady("btnLater"); }));
    ASSERT_NO_FATAL_FAILURE(Click("btnLater"));
    ASSERT_TRUE(FramesUntil(
        [] { return (InScene("DailyBonus") && ButtonReady("DailyBonus/btnGet")) || InScene("Lobby"); }));
    if (InScene("DailyBonus")) {
        ASSERT_NO_FATAL_FAILURE(Click("DailyBonus/btnGet"));
    }
    const std::string tile = std::string("menuView/grid/") + kMachine + "/BGSprite";
    ASSERT_TRUE(FramesUntil([&] { return InScene("Lobby") && LobbyManager::Instance() && Find(tile); }))
        << "the lobby never built the last machine's tile";
    ASSERT_NO_FATAL_FAILURE(CloseProfilePrompt());
    Frames(30);  // the entry pop-ups' delays
    ASSERT_FALSE(TileInView(tile)) << "the last tile needs no scrolling: the road proves nothing";

    // The feedback form: typed into its three fields (Tab to the second), sent, while the tiles
    // behind it take no tap.
    ASSERT_NO_FATAL_FAILURE(Click("bottomUI/btnFeedback"));
    ASSERT_TRUE(FramesUntil([] { return Shown("FeedbackUI/MsgBox/name"); })) << "no feedback form";
    EXPECT_EQ(LabelText("FeedbackUI/MsgBox/name"), "Your name");  // its placeholder
    ASSERT_NO_FATAL_FAILURE(Click("menuView/grid/s1/BGSprite"));
    Frames(10);
    EXPECT_FALSE(Shown("loadingBar")) << "a tile behind the open form took the tap";
    ASSERT_NO_FATAL_FAILURE(Click("FeedbackUI/MsgBox/name"));
    Type("Ada Tester");
    Key(SDLK_BACKSPACE);
    Key(SDLK_TAB);
    Type("ada@example.org");
    ASSERT_NO_FATAL_FAILURE(Click("FeedbackUI/MsgBox/content"));
    Type("The lobby scrolls and the reels spin nicely.");
    const auto value = [](const std::string& path) {
        Engine::GameObject* object = Find(path);
        const UI::UIInput* input = object ? object->GetComponent<UI::UIInput>() : nullptr;
        return input ? input->value() : std::string("(no field)");
    };
    EXPECT_EQ(value("FeedbackUI/MsgBox/name"), "Ada Teste");
    EXPECT_EQ(value("FeedbackUI/MsgBox/mail"), "ada@example.org");
    EXPECT_EQ(value("FeedbackUI/MsgBox/content"), "The lobby scrolls and the reels spin nicely.");
    ASSERT_NO_FATAL_FAILURE(Click("FeedbackUI/MsgBox/btnSend"));
    ASSERT_TRUE(FramesUntil([] { return LabelText("LabelGO").find("we will check") != std::string::npos; }))
        << "the form was not sent: " << LabelText("LabelGO");
    ASSERT_NO_FATAL_FAILURE(Click("FeedbackUI/btnClose"));
    ASSERT_TRUE(FramesUntil([] { return !Find("FeedbackUI/MsgBox"); }));

    // The tile list: a slow drag (a pixel an event), then the wheel, until the last tile is in view.
    Engine::GameObject* view = Find("menuView");
    ASSERT_TRUE(view);
    const float startX = view->transform().localPosition().x;
    const auto barValue = [] { return Find("menuBar")->GetComponent<UI::UIProgressBar>()->value(); };
    const float startBar = barValue();
    const SDL_Point grid = WindowAt({300, -10});
    Drag(grid, -40, 1);
    const float dragged = startX - view->transform().localPosition().x;
    EXPECT_GT(dragged, 20) << "a slow drag did not scroll the tiles";
    EXPECT_FALSE(Shown("loadingBar")) << "the drag ended in a tap on a tile";
    for (int i = 0; i < 20 && !TileInView(tile); ++i)
        Wheel(grid, -1);
    ASSERT_TRUE(TileInView(tile)) << "the wheel never brought the last tile into view";
    // A tile for what is still coming follows the machines, so the bar only
    // has to move on with the scroll.
    EXPECT_GT(barValue(), startBar + 0.2f) << "the bar did not follow";

    // The machine's bundle downloads at the first tap; the next one enters.
    bool everFetching = false;
    for (int tap = 0; tap < 3 && !InScene(kScene); ++tap) {
        ASSERT_NO_FATAL_FAILURE(Click(tile));
        FramesUntil(
            [&] {
                if (InScene(kScene)) return true;
                const auto* slot = Find(tile) ? Find(tile)->GetComponent<LobbyItemSlot>() : nullptr;
                if (!slot) return false;
                everFetching = everFetching || slot->fetchingScene();
                return !slot->fetchingScene() &&
                       DataStoreAgent::IsGameAssetBundleCached(kMachine, slot->version());
            },
            std::chrono::seconds(20));
    }
    ASSERT_TRUE(FramesUntil([] { return InScene(kScene); }, std::chrono::seconds(20)))
        << "the machine never opened: " << TileState(tile)
        << (everFetching ? ", a download ran" : ", no download ran");
    const std::string bottom = std::string(kScene) + "/Bottom/";
    ASSERT_TRUE(FramesUntil([&] {
        SlotBase* screen = SlotBase::Inst();
        return InScene(kScene) && screen && screen->spinButtonEnabled() && ButtonReady(bottom + "BtnSpin");
    })) << "the machine never became ready to spin";

    // Auto-spin 100, chosen over the reels; the auto spins run until free spins are won.
    const std::string hundred = bottom + "BtnAutoSpin/Panel/autoSpinTimesBtns/100";
    frameStep_ = 0.05;  // no pictures from here on: fewer frames for the same game time
    SlotBase* screen = nullptr;
    const auto deadline = Clock::now() + kFreeSpinsLimit;
    Engine::GameObject* result = nullptr;
    while (true) {
        screen = SlotBase::Inst();
        ASSERT_TRUE(screen);
        result = Find(std::string(kScene) + "/miniGame/freeMiniGameResult");
        if (result && result->activeInHierarchy()) break;
        ASSERT_LT(Clock::now(), deadline) << "no free spins after " << Spins().size() << " spins";
        // A rate request after a mega win waits for its answer, as a person gives it.
        if (Engine::GameObject* rate = FindNamed(screen->gameObject(), "5xing");
            rate && rate->activeInHierarchy()) {
            ASSERT_NO_FATAL_FAILURE(ClickAt(WindowPoint(rate->FindChild("btnLater"))));
            Frames(3);
            continue;
        }
        if (screen->autoSpinCounts() <= 0 && screen->spinButtonEnabled() &&
            !screen->freePlayData().isFreePlay) {
            ASSERT_NO_FATAL_FAILURE(Click(bottom + "BtnAutoSpin"));
            ASSERT_TRUE(FramesUntil([&] {
                const auto* w = Find(hundred) ? Find(hundred)->GetComponent<UI::UIWidget>() : nullptr;
                return Shown(hundred) && w && w->color.a >= 1.f;
            })) << "the auto-spin choices never opened";
            Frames(10);
            ASSERT_NO_FATAL_FAILURE(Click(hundred));
            ASSERT_TRUE(FramesUntil([&] { return SlotBase::Inst()->autoSpinCounts() > 0; }))
                << "the press on 100 started no auto spins";
            EXPECT_GE(SlotBase::Inst()->autoSpinCounts(), 98);
        }
        Frame();
    }

    // COLLECT: the balance shown counts up, frame by frame, to the server's balance.
    const std::string cashPath = bottom + "MyInfo/MyCashLabel";
    const auto spins = Spins();
    const std::string before = LabelText(cashPath);
    const std::string target = Text::Thousands(screen->slotData()._myCash);
    const std::int64_t won = screen->freePlayData().freeTotalMoney;
    EXPECT_EQ(before == target, won == 0) << "free spins won " << won << "; the balance shows " << before;
    frameStep_ = App::kFrameStep;
    ASSERT_NO_FATAL_FAILURE(Click(std::string(kScene) + "/miniGame/freeMiniGameResult/Collect"));
    std::set<std::string> seen{before};
    ASSERT_TRUE(FramesUntil(
        [&] {
            seen.insert(LabelText(cashPath));
            return LabelText(cashPath) == target;
        },
        std::chrono::seconds(20)))
        << "the balance shows " << LabelText(cashPath) << ", the server's is " << target;
    if (won > 0) {
        EXPECT_GT(seen.size(), 2u) << "the balance jumped instead of counting up";
    }
    EXPECT_EQ(Spins().size(), spins.size()) << "the balance waited for the next spin";
}

}  // namespace
