/*
 * Drives the small screen widgets through the engine and checks what they leave on the objects:
 * values, labels, materials, positions and active states. A test builds its objects in code or
 * from JSON, sets the widget's fields, and then steps frames or broadcasts a message, as a running
 * scene would. Work done at start, in tweens or by destruction shows up only after a step, so the
 * order of fields, steps and expectations matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/GameMessageType.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UI2DSprite.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/tweens/Tweens.h"
#include "presentation/adaptors/HUD.h"
#include "presentation/widgets/ButtonStateController.h"
#include "presentation/widgets/CustomSlider.h"
#include "presentation/widgets/EnableOrDisable.h"
#include "presentation/widgets/HelpWindow.h"
#include "presentation/widgets/ScrollDots.h"
#include "presentation/widgets/SmallWidgets.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class Widgets : public TestSupport::EngineTest {};

// ---- progress bar and stepped slider -----------------------------------------------------

TEST_F(Widgets, AHandlerThatSetsTheValueIsNotCalledAgainForIt) {
    auto* bar = GameObject::Create("bar")->AddComponent<UI::UIProgressBar>();
    // The start value is set before the handler is added, so it is not among the values heard.
    bar->SetValue(0);
    std::vector<float> heard;
    UI::EventDelegate::Add(bar->onChange, [&] {
        heard.push_back(bar->value());
        bar->SetValue(bar->value() + 0.1f);
    });
    bar->SetValue(0.5f);
    // The handler raises the value to 0.5 + 0.1 = 0.6 while it is being notified. If that change
    // notified it again, it would call itself over and over, and more than one value would be
    // recorded.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0], 0.5f);
    EXPECT_FLOAT_EQ(bar->value(), 0.6f);
    // The next change from outside runs the handlers again.
    bar->SetValue(0.2f);
    EXPECT_EQ(heard.size(), 2u);
}

class Slider : public Widgets {
  protected:
    void SetUp() override {
        Widgets::SetUp();
        auto* o = GameObject::Create("slider");
        slider_ = o->AddComponent<UI::UISlider>();
        // Set before the change handler is bound, so the start value is neither snapped nor shown.
        slider_->SetValue(0);
        custom_ = o->AddComponent<CustomSlider>();
        label_ = GameObject::Create("coins")->AddComponent<UI::UILabel>();
        custom_->coinLabel = label_->gameObject();
        // Bound by name, as a scene binds it.
        slider_->onChange = UI::EventDelegate::FromJson("SetCurrentPercent");
    }
    UI::UISlider* slider_ = nullptr;
    CustomSlider* custom_ = nullptr;
    UI::UILabel* label_ = nullptr;
};

TEST_F(Slider, SnapsToTheNextStepAboveAndShowsItsCoinsHoldingTheLastAmountPastTheEnd) {
    struct Case {
        float dragged;
        float snapped;
        const char* coins;
    };
    // The steps are 0.2 apart, and a value moves up to the next one, not to the nearest: 0.61
    // becomes 0.8. A value that already lies on a step moves on as well, so 0.2 becomes 0.4.
    const Case cases[] = {
        {0.33f, 0.4f, "1000"},
        {0.2f, 0.4f, "1000"},
        {0.05f, 0.2f, "500"},
        {0.61f, 0.8f, "2000"},
        // Steps 5 and 6 lie past the coin table: they hold its last amount.
        {0.8f, 1.f, "2000"},
        {0.99f, 1.f, "2000"},
    };
    for (const Case& c : cases) {
        // Each case starts from zero with the remembered step cleared. The first two cases both
        // end on 0.4, and without this the second would count as the same step and leave the label
        // empty.
        slider_->SetValue(0);
        custom_->preValue = 0;
        label_->SetText("");
        slider_->SetValue(c.dragged);
        EXPECT_FLOAT_EQ(slider_->value(), c.snapped) << c.dragged;
        EXPECT_EQ(label_->text(), c.coins) << c.dragged;
    }
}

TEST_F(Slider, ZeroChangesNothingAndTheSameStepLeavesTheLabel) {
    slider_->SetValue(0.33f);
    label_->SetText("kept");
    // The slider stands at 0.4 after the first drag, and 0.3 snaps to 0.4 as well, so the amount
    // is not written again and "kept" survives.
    slider_->SetValue(0.3f);  // step 2 again
    EXPECT_EQ(label_->text(), "kept");
    slider_->SetValue(0.f);
    // Zero is the exception to snapping upwards: it stays at 0 instead of going to 0.2.
    EXPECT_FLOAT_EQ(slider_->value(), 0.f);
    EXPECT_EQ(label_->text(), "kept");
    // The lookup holds at both ends: below the table it gives the first amount, past it the last.
    EXPECT_EQ(custom_->CoinsOfStep(0), 500);
    EXPECT_EQ(custom_->CoinsOfStep(9), 2000);
}

// ---- spin button follower ----------------------------------------------------------------

TEST_F(Widgets, SpinButtonStateTakesAndRestoresTheMaterial) {
    // The name matters: the follower on BtnSpin also takes the material off the sprite, which the
    // follower on a button of another name does not do.
    auto* spin = GameObject::Create("BtnSpin");
    auto* button = spin->AddComponent<UI::UIButton>();
    auto* sprite = GameObject::Create("Face", spin)->AddComponent<UI::UI2DSprite>();
    sprite->material = "Materials/Shine";
    spin->AddComponent<ButtonStateController>();

    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_BUTTON_STATE_SPIN, false);
    EXPECT_EQ(sprite->material, "");
    EXPECT_FALSE(button->isEnabled());
    // A second "disabled" keeps the material the first one took.
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_BUTTON_STATE_SPIN, false);
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_BUTTON_STATE_SPIN, true);
    // Had the second "disabled" stored the material again, it would have stored the empty one, and
    // nothing would be left to restore here.
    EXPECT_EQ(sprite->material, "Materials/Shine");
    EXPECT_TRUE(button->isEnabled());

    // Another button only follows the enabled state; the hide event names an object.
    auto* other = GameObject::Create("BtnOther");
    auto* otherButton = other->AddComponent<UI::UIButton>();
    auto* otherSprite = GameObject::Create("Face", other)->AddComponent<UI::UI2DSprite>();
    otherSprite->material = "Materials/Shine";
    other->AddComponent<ButtonStateController>();
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_BUTTON_STATE_SPIN, false);
    EXPECT_EQ(otherSprite->material, "Materials/Shine");
    EXPECT_FALSE(otherButton->isEnabled());
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_BUTTON_HIDE_BUTTON, std::string("BtnOther"));
    // Both followers receive the hide event, but only the one whose object bears the name in the
    // message hides it.
    EXPECT_FALSE(other->activeSelf());
    EXPECT_TRUE(spin->activeSelf());
    // Destroyed followers hear nothing more.
    Engine::Destroy(spin);
    // Destruction takes effect with the frame, so a step is needed before the follower is really
    // gone.
    Step(1);
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_BUTTON_STATE_SPIN, true);
    // This object is still inactive from the hide event, yet its follower hears the broadcast:
    // listening does not depend on being shown.
    EXPECT_TRUE(otherButton->isEnabled());
}

// ---- help window -------------------------------------------------------------------------

TEST_F(Widgets, HelpWindowOpensClosesAndShrinksOnNarrowScreens) {
    Engine::Application::SetScreenSize(1024, 768);  // 4:3
    auto* rootObject = GameObject::Create("UI Root");
    rootObject->AddComponent<UI::UIRoot>();
    rootObject->AddComponent<HUD>();
    auto* bg = GameObject::Create("bg", rootObject);
    auto* window = GameObject::Create("window", rootObject);
    bg->SetActive(false);
    window->SetActive(false);
    auto* help = GameObject::Create("help", rootObject)->AddComponent<HelpWindowController>();
    help->_miniGameBG = bg;
    help->_helpWindowRoot = window;
    help->acceptableUIAspectMin = 1.77f;
    // The window reads its fields when it starts, so they are set before the first frame.
    Step(1);
    // The expected scale is the aspect of the UI over the narrowest accepted one. A 4:3 UI gives
    // about 1.333 / 1.77 = 0.753, so the window shrinks to three quarters.
    const float a =
        (static_cast<float>(HUD::getActiveUIWidth()) / static_cast<float>(HUD::getActiveUIHeight())) / 1.77f;
    EXPECT_LT(a, 1.f);
    EXPECT_FLOAT_EQ(help->transform().localScale().x, a);

    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_ON_HELP);
    EXPECT_TRUE(bg->activeSelf());
    EXPECT_TRUE(window->activeSelf());
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_CLOSE_HELP);
    EXPECT_FALSE(bg->activeSelf());
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(Widgets, HelpBackgroundTilesDownTheWindow) {
    auto* panelObject = GameObject::Create("panel");
    auto* panel = panelObject->AddComponent<UI::UIPanel>();
    panel->clipping = UI::Clipping::SoftClip;
    // The panel's height of 1000 sets how many tiles are needed. With tiles of 300, the five
    // expected below span 1500, which leaves more than one tile to spare.
    panel->baseClipRegionSize = {500, 1000};
    auto* tiles = GameObject::Create("tiles", panelObject);
    auto* tile = GameObject::Create("tile", tiles);
    tile->transform().SetLocalPosition({0, 100, 0});
    auto* bg = GameObject::Create("bg", panelObject)->AddComponent<HelpBGTexture>();
    bg->textureGO = tile;
    bg->textureHeight = 300;
    Step(1);
    EXPECT_EQ(bg->textureMount, 5);
    // The count is asserted because the loop below reads the children by index.
    ASSERT_EQ(tiles->childCount(), 5);
    // Child 0 is the original tile at y 100. The copies follow downwards by one tile height each:
    // -200, -500, -800 and -1100.
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(tiles->GetChild(i)->transform().localPosition(), (Vector3{0, 100.f - 300.f * i, 0})) << i;
}

// ---- page dots ---------------------------------------------------------------------------

TEST_F(Widgets, PageDotsAreCentredAndTheDotGlidesToTheNearestPage) {
    auto* barObject = GameObject::Create("bar");
    auto* bar = barObject->AddComponent<UI::UIScrollBar>();
    auto* dotsObject = GameObject::Create("dots");
    GameObject::Create("Sprite", dotsObject)->AddComponent<UI::UISprite>();
    auto* dots = dotsObject->AddComponent<ScrollDotsCtrl>();
    dots->scrollBar = barObject;
    dots->dotXStep = 30;
    dots->BGDotAlpha = 0.4f;
    dots->dotMoveTime = 0.1f;
    // The dots are built from the step and alpha set above, so those have to come first.
    dots->BuildDots(3);
    std::vector<float> xs;
    for (int i = 0; i < dotsObject->childCount(); ++i) {
        GameObject* c = dotsObject->GetChild(i);
        // Only children whose name starts with BGDot are page dots; the moving dot, Sprite, is a
        // child of the same object and is skipped.
        if (c->name().rfind("BGDot", 0) == 0) {
            xs.push_back(c->transform().localPosition().x);
            EXPECT_FLOAT_EQ(c->GetComponent<UI::UISprite>()->alpha(), 0.4f);
        }
    }
    // The row is centred on zero: dot i lies at (i - (3 - 1) / 2) * 30, which gives -30 for the
    // first and 30 for the last.
    EXPECT_EQ(xs, (std::vector<float>{-30, 0, 30}));

    struct Case {
        float scroll;
        int page;
    };
    // Three pages put page 1 at scroll 0.5. A scroll of 0.6 already counts as page 2, so the
    // change does not lie midway between the two pages.
    for (const Case c : {Case{0.f, 0}, Case{0.5f, 1}, Case{0.6f, 2}, Case{1.f, 2}})
        EXPECT_EQ(dots->PageOf(c.scroll), c.page) << c.scroll;

    bar->SetValue(0.6f);
    // Sixty steps of 0.05 make 3 seconds, far more than the move time of 0.1, so the glide to page
    // 2 at x 30 has ended.
    Step(60, 0.05);
    EXPECT_NEAR(dotsObject->FindChild("Sprite")->transform().localPosition().x, 30.f, 0.01f);

    dots->ClearDots();
    Step(1);
    // Only Sprite is left: clearing removes the page dots and keeps the moving one. The step
    // before lets the removal take effect.
    EXPECT_EQ(dotsObject->childCount(), 1);
}

TEST_F(Widgets, IndicateDotsBuildTheirCountWhenCreated) {
    // Building from JSON shows that the settings reach the component before it makes its dots; no
    // build call follows.
    auto* data = R"({"name": "dots", "components": [{"type": "ScrollIndicateDotsCtrl",
        "settings": {"dotCnt": 4, "dotXStep": 20}}], "children": [{"name": "Sprite"}]})";
    auto* o = Engine::Instantiate(nlohmann::ordered_json::parse(data));
    ASSERT_NE(o, nullptr);
    // Four page dots and the Sprite child make five.
    EXPECT_EQ(o->childCount(), 5);
    ASSERT_NE(o->FindChild("BGDot0"), nullptr);
    // An even count has no dot in the middle: (0 - 1.5) * 20 = -30 for the first and (3 - 1.5) *
    // 20 = 30 for the last.
    EXPECT_FLOAT_EQ(o->FindChild("BGDot0")->transform().localPosition().x, -30.f);
    EXPECT_FLOAT_EQ(o->FindChild("BGDot3")->transform().localPosition().x, 30.f);
}

// ---- switches and small components -------------------------------------------------------

TEST_F(Widgets, SwitchShowsThenHidesAndReverseEndsHideAtTheStart) {
    auto* panel = GameObject::Create("panel");
    auto* sw = panel->AddComponent<EnableOrDisable>();
    panel->SetActive(false);
    // The call goes straight to the component, so it works although the object is inactive and
    // gets no frames.
    sw->OnSwitch();
    EXPECT_TRUE(panel->activeSelf());
    sw->OnSwitch();
    EXPECT_FALSE(panel->activeSelf());

    auto* other = GameObject::Create("other");
    auto* sw2 = other->AddComponent<EnableOrDisable>();
    sw2->OnScaleReverseDisable();  // no scale tween: only logged
    EXPECT_TRUE(other->activeSelf());
}

TEST_F(Widgets, ShowingReplaysTheShowTweensFromTheirStart) {
    auto* panel = GameObject::Create("panel");
    auto* scale = panel->AddComponent<UI::TweenScale>();
    scale->from = {0, 0, 0};
    scale->to = {1, 1, 1};
    scale->duration = 0.3f;
    auto* sw = panel->AddComponent<EnableOrDisable>();
    sw->_onEnablGO = panel;
    // One second lets the tween of 0.3 seconds finish, so the panel stands at full scale before it
    // is hidden.
    Step(10, 0.1);
    panel->SetActive(false);
    panel->SetActive(true);
    // Checked before any step: activation itself puts the tween back to its start, so no frame
    // shows the panel at its old full scale.
    EXPECT_EQ(panel->transform().localScale(), Vector3::zero());
    Step(5, 0.1);
    EXPECT_EQ(panel->transform().localScale(), (Vector3{1, 1, 1}));
    sw->OnScaleReverseDisable();  // not back at the start: stays
    EXPECT_TRUE(panel->activeSelf());
    // Setting the scale by hand stands in for a reverse run that has come back to the start, the
    // one state in which the call hides the panel.
    panel->transform().SetLocalScale(Vector3::zero());
    sw->OnScaleReverseDisable();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(Widgets, GeneralCloseDestroysOnlyWhenAskedAndTheCircleTurns) {
    auto* kept = GameObject::Create("kept");
    // The destroy flag is left at its default here, so Exe does not destroy the object.
    kept->AddComponent<GeneralClose>()->Exe();
    auto* gone = GameObject::Create("gone");
    auto* close = gone->AddComponent<GeneralClose>();
    close->destroy = true;
    // Sent by name, as a message from another object would be, rather than called on the
    // component.
    gone->SendMessage("Exe");
    Step(1);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_EQ(GameObject::Find("gone"), nullptr);

    auto* circle = GameObject::Create("circle")->AddComponent<LoadingCircle>();
    circle->omega = {0, 0, -90};
    Step(10, 0.1);
    // At -90 degrees a second, ten steps of 0.1 seconds turn the circle by -90. The tolerance of
    // 10 allows for one frame more or less, which is 9 degrees.
    EXPECT_NEAR(circle->transform().localEulerAngles().z, -90.f, 10.f);
}

}  // namespace
