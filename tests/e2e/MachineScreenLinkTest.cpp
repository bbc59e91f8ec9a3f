// The machine screen joined to the bonus games as a scene loads: the games reach the screen and
// its reels through the scene's controller, the machine screen's result chain plays through
// that controller (and ends at once in a scene without one), and the win thresholds the coin
// flights read are the current machine's.
#include <gtest/gtest.h>

#include "MachineScreenLink.h"
#include "core/web/URLs.h"
#include "minigames/framework/MiniGameController.h"
#include "minigames/reels/MachineReels.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "presentation/flights/PayoutCoinsController.h"
#include "slot/reels/ReelItem.h"
#include "slot/screen/SlotMachine.h"
#include "slot/screen/SlotServices.h"
#include "support/EngineTest.h"

namespace {

using Zeph::MiniGame::MiniGameController;
using Zeph::Slot::SlotBase;

class MachineScreenLink : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // No server: the screen's requests go to a port that refuses them at once.
        URLs::SetUrlPrefix("http://127.0.0.1:1");
        App::WireMachineScreen();
        // A machine scene of the screen alone, and one with its bonus-game controller.
        Engine::SceneManager::RegisterScene("ScreenOnly", [] {
            Engine::GameObject::Create("slot")->AddComponent<Zeph::Slot::SlotMachine>();
        });
        Engine::SceneManager::RegisterScene("ScreenAndGames", [] {
            Engine::GameObject::Create("slot")->AddComponent<Zeph::Slot::SlotMachine>();
            Engine::GameObject::Create("miniGame")->AddComponent<MiniGameController>();
        });
    }
    static bool ChainEndsAtOnce() {
        bool done = false;
        Zeph::Slot::SlotServices::Defaults(nullptr).miniGames->ProcessMiniGame({}, [&done] { done = true; });
        return done;
    }
};

TEST_F(MachineScreenLink, GamesReachTheScreenThroughTheScenesController) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("ScreenAndGames"));
    Step(2);
    SlotBase* screen = SlotBase::Inst();
    MiniGameController* controller = MiniGameController::Instance();
    ASSERT_TRUE(screen && controller);
    // One object is both interfaces, over the live screen.
    Zeph::MiniGame::IMachineReels* reels = Zeph::MiniGame::MachineReels();
    ASSERT_NE(reels, nullptr);
    EXPECT_EQ(dynamic_cast<Zeph::MiniGame::IMachineScreen*>(reels), &controller->Screen());
    EXPECT_EQ(reels->GameRoot(), screen->GameRoot());
    EXPECT_EQ(controller->Screen().ResultMatrix(), screen->ResultMatrix());
    EXPECT_EQ(reels->GetTileType(nullptr), -1);  // no tile: nothing to read
    // An empty batch through the controller reaches its end.
    EXPECT_TRUE(ChainEndsAtOnce());
    EXPECT_EQ(MachineWinThresholds::Of()->Get(), screen->Wins());
}

// The games' tile copies show the machine's own pictures, also those past the template's twenty
// (a letter of the briefcase machine is picture 20).
TEST_F(MachineScreenLink, TheGamesTileTemplateShowsTheMachinesPictures) {
    Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
    Engine::SceneManager::RegisterScene("LetterMachine", [] {
        Engine::GameObject* slot = Engine::GameObject::Create("slot");
        // The play area the copy is made under.
        Engine::GameObject::Create(
            "projectRect",
            Engine::GameObject::Create("gameMain", Engine::GameObject::Create("mainbg", slot)));
        auto* screen = slot->AddComponent<Zeph::Slot::SlotMachine>();
        screen->tileSpriteSet = "s2/tile_";
        screen->tileSpriteCount = 21;
        Engine::GameObject::Create("miniGame")->AddComponent<MiniGameController>();
    });
    ASSERT_TRUE(Engine::SceneManager::LoadScene("LetterMachine"));
    Step(2);
    Zeph::MiniGame::IMachineReels* reels = Zeph::MiniGame::MachineReels();
    ASSERT_NE(reels, nullptr);
    const Engine::GameObject* prefab = reels->ReelItemPrefab();
    ASSERT_NE(prefab, nullptr);
    Engine::GameObject* copy = Engine::Instantiate(prefab, nullptr);
    const auto* item = copy->GetComponent<Zeph::Slot::ReelItem>();
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->sprites.size(), 21u);
    EXPECT_EQ(item->sprites[16], "s2/tile_16");
    reels->SetTileType(copy, 20);
    EXPECT_EQ(reels->GetTileType(copy), 20);
    ASSERT_NE(item->shapeRenderer(), nullptr);
    EXPECT_EQ(item->shapeRenderer()->picture, "s2/tile_20");
}

TEST_F(MachineScreenLink, ASceneWithoutGamesEndsEveryBatchAtOnce) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("ScreenOnly"));
    Step(2);
    ASSERT_NE(SlotBase::Inst(), nullptr);
    EXPECT_EQ(MiniGameController::Instance(), nullptr);
    EXPECT_EQ(Zeph::MiniGame::MachineReels(), nullptr);
    Zeph::Data::MiniGameResultList one(1);
    bool done = false;
    Zeph::Slot::SlotServices::Defaults(nullptr).miniGames->ProcessMiniGame(one, [&done] { done = true; });
    EXPECT_TRUE(done);
}

}  // namespace
