/*
 * Checks how the machine's and the lobby's bottom bars fit the screen, going by b, the bar's width
 * divided by its height, against aspectMin and aspectMax. MakeBar builds the whole bar before
 * switching it on, and Step then lets the adaptor lay it out. Below aspectMin the bar shrinks by r
 * = b / aspectMin, and the x of its listed children is worked out apart from that.
 */
#include "presentation/adaptors/BottomAdaptors.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class BottomBars : public TestSupport::EngineTest {
  protected:
    // A 720-unit-tall UI root on a screen whose UI area is `uiWidth` wide, and a bar of 115
    // units under it with two buttons.
    GameObject* MakeBar(int uiWidth, bool lobby, bool presetChildren = false) {
        Engine::Application::SetScreenSize(uiWidth, 720);
        root_ = GameObject::Create("UI Root");
        root_->AddComponent<UI::UIRoot>();
        auto* bar = GameObject::Create("Bottom", root_);
        // Inactive until size, children and limits are set, so the adaptor does not start on
        // half-filled fields.
        bar->SetActive(false);
        bar->transform().SetLocalPosition({0, -300, 0});
        auto* w = bar->AddComponent<UI::UIWidget>();
        w->width = uiWidth;
        w->height = lobby ? 94 : 115;
        // The fractions show that x is cut to whole units: 400.7 is arranged as 400 and -200.2 as
        // -200.
        GameObject::Create("Spin", bar)->transform().SetLocalPosition({400.7f, 5, 1});
        GameObject::Create("Bet", bar)->transform().SetLocalPosition({-200.2f, 5, 1});
        if (lobby) {
            auto* a = bar->AddComponent<BottomAdaptorLobby>();
            a->aspectMin = 10;
            a->aspectMax = 12;
        } else {
            auto* a = bar->AddComponent<BottomAdaptor>();
            a->aspectMin = 8;
            a->aspectMax = 10;
            a->topRelative = 0.2f;
            if (presetChildren) a->childsToArrange = {{"Spin", 300}};
        }
        bar->SetActive(true);
        return bar;
    }
    static float X(GameObject* bar, const char* child) {
        return bar->FindChild(child)->transform().localPosition().x;
    }
    GameObject* root_ = nullptr;
};

TEST_F(BottomBars, MachineBarShrinksOnlyBelowItsMinimumAspect) {
    // 1000 x 115: b = 8.69 is not below 8, so no scale; children at b / 10 of their x.
    auto* wide = MakeBar(1000, false);
    Step(1);
    EXPECT_EQ(wide->transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(X(wide, "Spin"), 400 * (1000.f / 115) / 10);
    EXPECT_FLOAT_EQ(X(wide, "Bet"), -200 * (1000.f / 115) / 10);
    EXPECT_TRUE(wide->GetComponent<UI::UIWidget>()->topAnchor.target);
    // The next bar brings its own root, so the old world goes first; wide must not be used after
    // this.
    Engine::Reset();

    // 800 x 115: b = 6.956, r = 0.8695; y = start - 57 + r x 57.5 = start - 7.
    auto* narrow = MakeBar(800, false);
    Step(1);
    const float r = (800.f / 115) / 8;
    EXPECT_FLOAT_EQ(narrow->transform().localScale().x, r);
    EXPECT_NEAR(narrow->transform().localPosition().y, -300 - 57 + 50, 1e-3);
    EXPECT_EQ(narrow->transform().localPosition().x, 0);
    // Below the minimum the children stop at aspectMin / aspectMax = 8 / 10 of their x, as the
    // bar's own scale does the rest.
    EXPECT_FLOAT_EQ(X(narrow, "Spin"), 400 * 0.8f);
    EXPECT_FALSE(narrow->GetComponent<UI::UIWidget>()->topAnchor.target);
    EXPECT_EQ(narrow->FindChild("Spin")->transform().localPosition().y, 5);
}

TEST_F(BottomBars, ChildrenSetInTheLayoutAreKept) {
    // b = 2000 / 115 = 17.4 is above aspectMax. A list filled in beforehand is not rebuilt, so
    // Spin goes to the listed 300, not its own 400.
    auto* bar = MakeBar(2000, false, true);
    Step(1);
    const auto& a = *bar->GetComponent<BottomAdaptor>();
    ASSERT_EQ(a.childsToArrange.size(), 1u);
    EXPECT_FLOAT_EQ(X(bar, "Spin"), 300);     // wide: the laid-out x
    EXPECT_FLOAT_EQ(X(bar, "Bet"), -200.2f);  // not listed: left alone
}

TEST_F(BottomBars, LobbyBarAlwaysRebuildsItsChildrenAndShrinks) {
    auto* bar = MakeBar(800, true);  // b = 8.51 < 10
    Step(2);
    const auto& a = *bar->GetComponent<BottomAdaptorLobby>();
    EXPECT_TRUE(a.isInit);
    ASSERT_EQ(a.childsToArrange.size(), 2u);
    EXPECT_EQ(a.childsToArrange[0].localX, 400);
    EXPECT_EQ(a.childsToArrange[1].localX, -200);
    const float r = (800.f / 94) / 10;
    EXPECT_EQ(bar->transform().localScale(), (Vector3{1, r, 0}));
    // 47 is half the height of 94. The y of -300 set in MakeBar plays no part in the result.
    EXPECT_NEAR(bar->transform().localPosition().y, r * 47 - 47, 1e-4);
    EXPECT_FLOAT_EQ(bar->FindChild("Spin")->transform().localScale().x, 800.f / 1136);
    // The bar keeps scale 1 on x, so r goes into the children's x instead: 0.851 x 400 x 10 / 12 =
    // 283.7.
    EXPECT_FLOAT_EQ(X(bar, "Spin"), r * 400 * 10 / 12);
}

}  // namespace
