// The Witch games against a fake machine on a fixed clock: the ghost tray and the pot bar start
// from the server's record whenever one is held (as after a reconnect), the player's own stored
// values only without it, and damaged values show as an empty or full tray and bar; the free-play
// start empties the tray into the spin button, or starts free play at once with nothing to fly.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "MachineReelsFake.h"
#include "minigames/framework/MiniGameController.h"
#include "minigames/witch/WitchFlyGosht.h"
#include "minigames/witch/WitchFreeMiniGame.h"
#include "minigames/witch/WitchPrizePotGame.h"
#include "net/SlotProtoHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/data/GameManager.h"
#include "slotmath/result/MiniGameResult.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;
using namespace Zeph::MiniGame;

// Seconds per frame. The checks in these tests sit on either side of an expected moment, so a
// different frame length would mean going over their times again.
constexpr double kFrame = 0.05;

class WitchGames : public TestSupport::EngineTest {
  protected:
    // Clears any server record first, so a test begins with none held, then sets up the player
    // store, the camera object and the controller that the games are reached through.
    void SetUp() override {
        EngineTest::SetUp();
        Zeph::Net::SlotProtoHandler::ResetState();
        // The games bind the data facade when they wake; the player's store is this test's.
        Zeph::Data::GameManager::Instance();
        // Replaces the player's store with `stored_`. A missing key gives -1, which the games must
        // take as nothing stored and not as a count.
        Zeph::Data::DataManager::Instance().getGameDataLong = [this](const std::string& key) {
            const auto it = stored_.find(key);
            return it == stored_.end() ? std::int64_t{-1} : it->second;
        };
        GameObject::Create("effectCamera");
        machine_ = std::make_shared<TestSupport::FakeMachine>(8);
        // The controller gets the fake machine as its screen, so calls that a game makes on the
        // machine can be read back from `machine_`.
        GameObject::Create("MiniGameController")->AddComponent<MiniGameController>()->SetScreen(machine_);
    }
    void TearDown() override {
        // The hook captures this fixture, while the data manager is reached through a static
        // instance that outlives it. It has to be cleared before the fixture is gone.
        Zeph::Data::DataManager::Instance().getGameDataLong = nullptr;
        Zeph::Net::SlotProtoHandler::ResetState();
        EngineTest::TearDown();
    }
    // A tray of `slots` ghosts over their empty backgrounds.
    static GameObject* Tray(int slots) {
        GameObject* root = GameObject::Create("ghostTray");
        // Numbering starts at 1, so slot index 0 in the games' lists is "Box1". Each slot is a
        // pair: the ghost starts hidden and its background visible, which is the empty state. Zero
        // slots give a bare root.
        for (int k = 1; k <= slots; ++k) {
            GameObject::Create("Box" + std::to_string(k), root)->SetActive(false);
            GameObject::Create("Box" + std::to_string(k) + "_bg", root);
        }
        return root;
    }
    // The player's own values by key; the hook set in SetUp reads them at call time, so a test may
    // change them between cases.
    std::map<std::string, std::int64_t> stored_;
    std::shared_ptr<TestSupport::FakeMachine> machine_;
};

// Each case builds both games anew, runs one frame and compares label, slots and bar with what the
// sources should give.
TEST_F(WitchGames, TrayAndBarStartFromTheServersRecordBeforeThePlayersOwnValues) {
    struct Case {
        const char* persist;          // nullptr: no record held
        std::int64_t count, percent;  // the player's "s9_kc" and "s9_pe"; -1: nothing stored
        const char* label;
        int shown;
        float bar;  // 0.25: the bar keeps its scene value
    };
    // The second case is the telling one: a record that lacks both fields still wins over the
    // player's 7 and 90, giving 0/10 and an untouched bar. The last two show the limits: 14 and
    // 250 become 10 and 1.0, while -3 and -8 become an empty tray and again leave the bar alone.
    for (const Case c : {Case{R"({"s9_Count":3,"s9_Percent":40})", 7, 90, "3/10", 3, 0.4f},
                         Case{R"({"other":1})", 7, 90, "0/10", 0, 0.25f},
                         Case{nullptr, 7, 90, "7/10", 7, 0.9f}, Case{nullptr, -1, -1, "0/10", 0, 0.25f},
                         Case{R"({"s9_Count":14,"s9_Percent":250})", 0, 0, "10/10", 10, 1.0f},
                         Case{R"({"s9_Count":-3,"s9_Percent":-8})", 5, 50, "0/10", 0, 0.25f}}) {
        SCOPED_TRACE(c.persist ? c.persist : "(none)");
        // Drops the record of the previous case, which would otherwise hide the player's values in
        // the cases that hold none.
        Zeph::Net::SlotProtoHandler::ResetState();
        if (c.persist) TestSupport::HoldPersistData(c.persist);
        stored_.clear();
        // A negative number is not put into the map, so the hook itself has to answer with -1 for
        // the missing key.
        if (c.count >= 0) stored_["s9_kc"] = c.count;
        if (c.percent >= 0) stored_["s9_pe"] = c.percent;
        GameObject* trayObj = GameObject::Create("WitchFlyGosht");
        auto* tray = trayObj->AddComponent<WitchFlyGosht>();
        // The references are filled in before the first frame runs, because that frame is when the
        // games read their values and show them.
        tray->_gameRoot = Tray(10);
        tray->_progressLabel = GameObject::Create("ghostLabel")->AddComponent<UI::UILabel>();
        auto* pot = GameObject::Create("WitchPrizePotGame")->AddComponent<WitchPrizePotGame>();
        GameObject* barObj = GameObject::Create("potBar");
        pot->_progressBarUISlider = barObj->AddComponent<UI::UIProgressBar>();
        // None of the cases works out to 0.25, so finding it afterwards proves that the game did
        // not write to the bar.
        pot->_progressBarUISlider->SetValue(0.25f);
        Step(1, kFrame);
        EXPECT_EQ(tray->_progressLabel->text(), c.label);
        ASSERT_EQ(tray->_listItems.size(), 10u);
        for (int k = 0; k < 10; ++k) {
            // Ghost and background are opposites in a slot. With 3 shown, indexes 0 to 2 have the
            // ghost on and the background off, and 3 to 9 the reverse.
            EXPECT_EQ(tray->_listItems[static_cast<std::size_t>(k)]->activeSelf(), k < c.shown) << k;
            EXPECT_EQ(tray->_listItemBGs[static_cast<std::size_t>(k)]->activeSelf(), k >= c.shown) << k;
        }
        EXPECT_FLOAT_EQ(pot->_progressBarUISlider->value(), c.bar);
        for (GameObject* o :
             {trayObj, tray->_gameRoot, tray->_progressLabel->gameObject(), pot->gameObject(), barObj})
            Engine::Destroy(o);
        // Destroy leaves the objects until a frame has run; this frame removes them before the
        // next case creates others with the same names.
        Step(1, kFrame);
    }
}

// Adds a full tray, a free-play result and a counter of finished chains to the setup of the base
// fixture.
class WitchFreePlay : public WitchGames {
  protected:
    WitchFreeMiniGame* Make(int slots, bool effect) {
        auto* game = GameObject::Create("WitchFreeMiniGame")->AddComponent<WitchFreeMiniGame>();
        game->_gameRoot = Tray(slots);
        // Tray makes empty slots, so each pair is switched over here to the full state that free
        // play starts from.
        for (int k = 1; k <= slots; ++k) {
            game->_gameRoot->FindChild("Box" + std::to_string(k))->SetActive(true);
            game->_gameRoot->FindChild("Box" + std::to_string(k) + "_bg")->SetActive(false);
        }
        game->_itemsLabel = GameObject::Create("ghostLabel")->AddComponent<UI::UILabel>();
        game->_itemsLabel->SetText(std::to_string(slots) + "/" + std::to_string(slots));
        game->_spinButton = GameObject::Create("BtnSpin");
        // The place the ghosts fly to.
        game->_spinButton->transform().SetPosition({400, -250, 0});
        game->_fxCamera = GameObject::Find("effectCamera");
        // Starts hidden; the first test checks that it is showing once the game has ended.
        GameObject::Create("FxFreeGame", game->_fxCamera)->SetActive(false);
        // Without this the effect template stays unset, one of the two ways to have nothing to
        // fly.
        if (effect) {
            GameObject* fx = GameObject::Create("wispFx");
            fx->SetActive(false);
            game->_fxObject = fx;
        }
        return game;
    }
    void Raise(std::int32_t spins) {
        // For a free-play result the payout field carries the number of spins. `done` rises when
        // the controller reports the whole chain finished.
        auto r = std::make_shared<Zeph::Data::MiniGameResult>("", 601);
        r->ResultType(Zeph::Data::MiniGameResultType::FREEPLAY);
        r->BonusPayout(spins);
        MiniGameController::Instance()->ProcessMiniGame({r}, [this] { ++done; });
    }
    int done = 0;
};

TEST_F(WitchFreePlay, AFiveGhostTrayEmptiesIntoTheSpinButtonThenFreePlayBegins) {
    WitchFreeMiniGame* game = Make(5, true);
    Raise(8);
    // The slots empty one every 0.15 s; the fifth effect lands at 0.15 x 5 + 0.85 = 1.6 s.
    Step(static_cast<int>(0.5 / kFrame), kFrame);
    // At 0.5 s the first slot has already emptied and shows its background, while the fifth is not
    // due until 0.15 x 5 = 0.75 s.
    EXPECT_FALSE(game->_gameRoot->FindChild("Box1")->activeSelf());
    EXPECT_TRUE(game->_gameRoot->FindChild("Box1_bg")->activeSelf());
    EXPECT_TRUE(game->_gameRoot->FindChild("Box5")->activeSelf());
    Step(static_cast<int>(1.0 / kFrame), kFrame);
    // At 1.5 s all five slots are empty but the last effect is still in the air, so neither the
    // label nor the machine may have changed yet.
    EXPECT_EQ(game->_itemsLabel->text(), "5/5");
    EXPECT_TRUE(machine_->setFreePlay.empty());
    Step(static_cast<int>(0.15 / kFrame), kFrame);
    EXPECT_EQ(game->_itemsLabel->text(), "0/5");
    EXPECT_EQ(machine_->onFreePlay, (std::vector<std::int32_t>{8})) << "the hook gets the result's spins";
    // Two separate calls on the machine: the hook above receives 8, this one 0.
    EXPECT_EQ(machine_->setFreePlay, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(machine_->bottomHidden, 1);
    Step(static_cast<int>(1.9 / kFrame), kFrame);
    // Still short of the 3.6 s at which the game ends; the next step goes past it.
    EXPECT_EQ(done, 0);
    Step(static_cast<int>(0.2 / kFrame), kFrame);
    EXPECT_EQ(done, 1) << "the game ends 2 s after free play began, at 3.6 s";
    EXPECT_TRUE(game->_fxCamera->FindChild("FxFreeGame")->activeSelf());
}

// Covers both ways of having nothing to fly: four ghosts without an effect template, and an effect
// template with a tray of no slots.
TEST_F(WitchFreePlay, NothingToFlyStartsFreePlayAtOnce) {
    for (const bool effect : {false, true}) {
        SCOPED_TRACE(effect ? "an empty tray" : "no effect template");
        // The machine is shared by both passes, and the check below expects exactly one recorded
        // call.
        machine_->setFreePlay.clear();
        WitchFreeMiniGame* game = Make(effect ? 0 : 4, effect);
        const int before = done;
        Raise(6);
        // No frame has run since Raise, so free play was started within the call itself.
        EXPECT_EQ(machine_->setFreePlay, (std::vector<std::int32_t>{0}));
        // The 2 s before the game ends are kept even when nothing flew.
        Step(static_cast<int>(2.1 / kFrame), kFrame);
        EXPECT_EQ(done, before + 1);
        // Removes the game before the next pass makes another under the same name.
        Engine::Destroy(game->gameObject());
        Step(1, kFrame);
    }
}

}  // namespace
