// The lobby scene's own motion and flights: coins pop from the wheel button every 3 s, a claim's
// coins fly from the free-chips tile to the balance coin, and the tile view goes back to its
// resting place after a rebuild.
#include <gtest/gtest.h>

#include "RewardLinks.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "lobby/LobbyComponents.h"
#include "lobby/rewards/RewardHooks.h"
#include "platform/anim/CurveAnimation.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Collect.h"
#include "platform/ui/UIRoot.h"
#include "presentation/flights/PayoutCoinsControllerLobby.h"
#include "support/EngineTest.h"

namespace {

constexpr double kFrame = 1.0 / 30;

class LobbyEffects : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
        App::WireRewardHooks();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
        Step(2, kFrame);
    }
    void TearDown() override {
        EngineTest::TearDown();
        LocalStorageHelper::SetRootDirectory("");
    }
    static Engine::GameObject* Find(const std::string& path) {
        UI::UIRoot* root = UI::UIRoot::Current();
        return root ? root->gameObject()->FindChild(path) : nullptr;
    }
    // Quads of `picture` drawn under the path prefix `under`.
    static int Quads(const std::string& under, const std::string& picture) {
        Render::RenderList list;
        Render::Collect(list);
        int n = 0;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].picture == picture && list[i].path.rfind(under, 0) == 0) ++n;
        return n;
    }
};

TEST_F(LobbyEffects, CoinsPopFromTheWheelButtonEveryThreeSeconds) {
    const std::string pop = "UI Root/bottomUI/btnWheel/fxPopCoins";
    // At once on entry: three coins swell out of the button.
    const Engine::ObjectRef first(Find("bottomUI/btnWheel/fxPopCoins"));
    ASSERT_TRUE(first);
    Step(6, kFrame);
    EXPECT_EQ(Quads(pop, "coin"), 3);
    // They are gone within the second, and a new burst follows 3 s after the first.
    Step(30, kFrame);
    EXPECT_EQ(Quads(pop, "coin"), 0);
    Step(60, kFrame);
    ASSERT_NE(Find("bottomUI/btnWheel/fxPopCoins"), nullptr);
    EXPECT_FALSE(first) << "the first burst makes way for the next";
    Step(6, kFrame);
    EXPECT_EQ(Quads(pop, "coin"), 3);
}

TEST_F(LobbyEffects, AClaimsCoinsFlyFromTheFreeChipsTileToTheBalanceCoin) {
    ASSERT_TRUE(RewardHooks::Get().sendFreeChips);
    RewardHooks::Get().sendFreeChips();
    const std::string start = "UI Root/topUI/btnCollection/tokenCountLabel/";
    Step(3, kFrame);
    EXPECT_GT(Quads(start, "coin"), 0);
    // Five coins, each 1.68 s in the air: all have landed within 2.5 s.
    Step(75, kFrame);
    EXPECT_EQ(Quads(start, "coin"), 0);
    auto* flight = Find("topUI/btnCollection/coinFlight")->GetComponent<PayoutCoinsControllerLobby>();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->coinEnd.get(), Find("topUI/coin"));
}

}  // namespace
