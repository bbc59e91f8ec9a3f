/*
 * Checks how layout adaptors rescale and move objects for the shape of the screen, and that the
 * static size getters of the HUD answer for the newest one. The order matters: the screen size and
 * the root come first, then the adaptors with their settings, then a Step in which the adaptors
 * apply themselves.
 */
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIRoot.h"
#include "presentation/adaptors/AspectAdaptors.h"
#include "presentation/adaptors/HUD.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class Adaptors : public TestSupport::EngineTest {
  protected:
    static void MakeRoot() {
        auto* root = GameObject::Create("UI Root");
        root->AddComponent<UI::UIRoot>();  // 720 units tall
        root->AddComponent<HUD>();
    }
};

TEST_F(Adaptors, NoUIRootAnswersZero) {
    EXPECT_EQ(HUD::getActiveUIHeight(), 0);
    EXPECT_EQ(HUD::getActiveUIWidth(), 0);
}

TEST_F(Adaptors, ScalesAtEachScreenShape) {
    struct Case {
        const char* name;
        int w, h;
        int uiWidth;
        float uiAspect;
        float mainScale;  // acceptable aspect 1.5
        float topScale;   // 1 when the top bar is left alone
    };
    // On 4:3 the UI is 720 x 1024 / 768 = 960 wide, an aspect of 1.333. The main area gets 1.333 /
    // 1.5 = 0.889 and the top bar 1.333 / 1.77 = 0.753. The wider shapes pass both limits, 16:9
    // only just with 1.778, and keep scale 1.
    const Case cases[] = {
        {"4:3", 1024, 768, 960, 960.f / 720, 960.f / 720 / 1.5f, (1024.f / 768) / 1.77f},
        {"16:9", 1280, 720, 1280, 1280.f / 720, 1, 1},
        {"19.5:9", 2340, 1080, 1560, 1560.f / 720, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's root and objects, so that this case is measured on its own.
        Engine::Reset();
        Engine::Application::SetScreenSize(c.w, c.h);
        MakeRoot();
        EXPECT_EQ(HUD::getActiveUIHeight(), 720);
        EXPECT_EQ(HUD::getActiveUIWidth(), c.uiWidth);
        EXPECT_FLOAT_EQ(HUD::getActiveUIAspect(), c.uiAspect);

        auto* related = GameObject::Create("related");
        auto* area = GameObject::Create("area");
        auto* main = area->AddComponent<GameMainAdaptor>();
        main->acceptableUIAspectMin = 1.5f;
        // The related object ends up with this scale times the main one, so on 4:3 its x is 2 x
        // 0.889 = 1.778.
        main->relatedTransformSettings.push_back({Engine::ObjectRef(related), Vector3{2, 2, 1}});

        auto* top = GameObject::Create("top");
        top->transform().SetLocalPosition({100, 300, 0});
        top->AddComponent<TopAdaptor>();
        auto* widget = GameObject::Create("widget");
        widget->transform().SetLocalPosition({100, 40, 5});
        widget->AddComponent<PosAdapter>();
        Step(1);

        EXPECT_FLOAT_EQ(area->transform().localScale().x, c.mainScale);
        EXPECT_FLOAT_EQ(related->transform().localScale().x, 2 * c.mainScale);
        EXPECT_FLOAT_EQ(related->transform().localScale().z, c.mainScale);
        // A shrunk top bar is also moved: its x shrinks by the same factor and its y is replaced.
        // The widget has its x moved but keeps its y.
        if (c.topScale < 1) {
            EXPECT_FLOAT_EQ(top->transform().localScale().x, c.topScale);
            EXPECT_EQ(top->transform().localScale().z, 0);
            EXPECT_FLOAT_EQ(top->transform().localPosition().x, 100 * c.topScale);
            EXPECT_EQ(top->transform().localPosition().y, 12);
            EXPECT_FLOAT_EQ(widget->transform().localPosition().x, 100 * c.topScale);
            EXPECT_EQ(widget->transform().localPosition().y, 40);
        } else {
            EXPECT_EQ(top->transform().localScale(), (Vector3{1, 1, 1}));
            EXPECT_EQ(top->transform().localPosition(), (Vector3{100, 300, 0}));
            EXPECT_EQ(widget->transform().localPosition(), (Vector3{100, 40, 5}));
        }
    }
}

TEST_F(Adaptors, TheLatestHUDAnswersAndAGoneRootReadsZero) {
    Engine::Application::SetScreenSize(1280, 720);
    MakeRoot();
    auto* second = GameObject::Create("Second Root");
    second->AddComponent<UI::UIRoot>()->manualHeight = 640;
    auto* hud = second->AddComponent<HUD>();
    EXPECT_EQ(HUD::Instance(), hud);
    EXPECT_EQ(HUD::getActiveUIHeight(), 640);
    // The first root is still there, yet the height reads 0: the getters do not fall back to an
    // older HUD.
    Engine::DestroyImmediate(second);
    EXPECT_EQ(HUD::getActiveUIHeight(), 0);
}

}  // namespace
