#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Input.h"

namespace {

using Engine::GameObject;
using UI::UICamera;
using UI::UIEventListener;
using UiTesting::UiFixture;

class HitTest : public UiFixture {
  protected:
    // A listening widget that records its events as "<name>:<event>".
    GameObject* Target(GameObject* parent, const std::string& name, int depth, Engine::Vector3 at = {}) {
        auto* o = Child(parent, name, at);
        AddWidget(o, 100, 100, depth);
        auto* l = UIEventListener::Get(o);
        l->onPress = [this, name](GameObject*, bool down) { log.push_back(name + (down ? ":down" : ":up")); };
        l->onClick = [this, name](GameObject*) { log.push_back(name + ":click"); };
        l->onDoubleClick = [this, name](GameObject*) { log.push_back(name + ":double"); };
        l->onDrag = [this, name](GameObject*, Engine::Vector2) { log.push_back(name + ":drag"); };
        return o;
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

using V = std::vector<std::string>;

TEST_F(HitTest, TopmostWidgetGetsPressAndClick) {
    auto* low = Child(root(), "low");
    low->AddComponent<UI::UIPanel>()->depth = 1;
    auto* high = Child(root(), "high");
    high->AddComponent<UI::UIPanel>()->depth = 2;
    // Within a panel the higher widget depth wins; across panels the panel depth decides first.
    Target(low, "a", 50, {20, 0, 0});
    Target(high, "b", 0, {0, 0, 0});
    Target(high, "c", 1, {40, 0, 0});

    UICamera::Tap({45, 0});
    EXPECT_EQ(Take(), (V{"c:down", "c:up", "c:click"}));
    UICamera::Tap({-30, 0});
    EXPECT_EQ(Take(), (V{"b:down", "b:up", "b:click"}));
    UICamera::Tap({1000, 0});
    EXPECT_TRUE(Take().empty());
}

// The touch goes where the drawing is: a panel raised by its sorting order is above panels of
// any depth on a lower order, and the panels nested in it are raised with it.
TEST_F(HitTest, RaisedPanelTakesTheTouchOverDeeperPanels) {
    auto* deep = Child(root(), "deep");
    deep->AddComponent<UI::UIPanel>()->depth = 500;
    Target(deep, "under", 90);
    auto* raised = Child(root(), "raised");
    auto* panel = raised->AddComponent<UI::UIPanel>();
    panel->overrideSorting = true;
    panel->sortingOrder = 10;
    auto* nested = Child(raised, "nested", {40, 0, 0});
    nested->AddComponent<UI::UIPanel>()->depth = 1;
    Target(raised, "over", 0, {-40, 0, 0});
    Target(nested, "inner", 0);

    UICamera::Tap({-45, 0});
    EXPECT_EQ(Take(), (V{"over:down", "over:up", "over:click"}));
    UICamera::Tap({45, 0});
    EXPECT_EQ(Take(), (V{"inner:down", "inner:up", "inner:click"}));
}

TEST_F(HitTest, InactiveDisabledAndClippedObjectsLetThePointerThrough) {
    auto* under = Target(root(), "under", 0);
    auto* over = Target(root(), "over", 5);
    EXPECT_EQ(UICamera::Raycast({0, 0}), over);
    over->SetActive(false);
    EXPECT_EQ(UICamera::Raycast({0, 0}), under);
    over->SetActive(true);

    auto* button = over->AddComponent<UI::UIButton>();
    button->SetIsEnabled(false);
    UICamera::Tap({0, 0});
    EXPECT_EQ(Take(), (V{"under:down", "under:up", "under:click"}));
    button->SetIsEnabled(true);
    EXPECT_EQ(UICamera::Raycast({0, 0}), over);

    // A widget is only hit inside its panel's clip region.
    auto* view = Child(root(), "view");
    auto* panel = view->AddComponent<UI::UIPanel>();
    panel->depth = 10;
    panel->clipping = UI::Clipping::SoftClip;
    panel->baseClipRegionSize = {40, 40};
    auto* clippedItem = Target(view, "item", 0);
    EXPECT_EQ(UICamera::Raycast({0, 0}), clippedItem);
    EXPECT_EQ(UICamera::Raycast({30, 0}), over);
}

TEST_F(HitTest, ClickNeedsReleaseOnTheSameObjectWithoutDrag) {
    Target(root(), "a", 0, {-100, 0, 0});
    Target(root(), "b", 0, {100, 0, 0});
    UICamera::Press({-100, 0});
    UICamera::Release({100, 0});
    // The release goes to the pressed object; moving to b is a drag, so no click anywhere.
    EXPECT_EQ(Take(), (V{"a:down", "a:drag", "a:up"}));

    UICamera::Press({-100, 0});
    UICamera::Move({-97, 0});  // within the drag threshold
    UICamera::Release({-97, 0});
    EXPECT_EQ(Take(), (V{"a:down", "a:up", "a:click"}));
}

TEST_F(HitTest, DoubleClickWithinTheTimeOnTheSameObject) {
    Target(root(), "a", 0);
    Step();
    UICamera::Tap({0, 0});
    Step(2);  // 0.2 s of real time
    UICamera::Tap({0, 0});
    EXPECT_EQ(Take(), (V{"a:down", "a:up", "a:click", "a:down", "a:up", "a:click", "a:double"}));
    Step(3);
    UICamera::Tap({0, 0});
    EXPECT_EQ(Take(), (V{"a:down", "a:up", "a:click"}));  // too late for a pair
}

TEST_F(HitTest, ScreenPointerEventsReachTheUIThroughTheRoot) {
    Target(root(), "a", 0, {0, 0, 0});
    // 1280 x 720 screen, active height 720: the screen centre is the UI origin.
    Engine::Input::QueuePointer({Engine::PointerEvent::Kind::Down, {640, 360}});
    Engine::Input::QueuePointer({Engine::PointerEvent::Kind::Up, {640, 360}});
    Step();
    EXPECT_EQ(Take(), (V{"a:down", "a:up", "a:click"}));
}

TEST_F(HitTest, ButtonRunsDelegatesAndNamedMessagesWhenEnabled) {
    struct Screen : Engine::Component {
        int yes = 0;
        Screen() { RegisterMessage("OnYes", &Screen::OnYes); }
        void OnYes() { ++yes; }
    };
    auto* screen = Child(root(), "screen");
    auto* s = screen->AddComponent<Screen>();
    auto* o = Child(screen, "yes");
    auto* sprite = AddWidget(o, 100, 40);
    sprite->spriteName = "btn_green";
    auto* button = o->AddComponent<UI::UIButton>();
    button->disabledSprite = "btn_grey";
    button->pressedSprite = "btn_down";
    button->onClick = UI::EventDelegate::FromJson("OnYes");  // reaches the parent's method
    int clicks = 0;
    UI::EventDelegate::Add(button->onClick, [&] {
        ++clicks;
        EXPECT_EQ(UI::UIButton::current, button);
    });
    EXPECT_EQ(button->normalSprite(), "btn_green");

    UICamera::Press({0, 0});
    EXPECT_EQ(sprite->spriteName, "btn_down");
    UICamera::Release({0, 0});
    EXPECT_EQ(sprite->spriteName, "btn_green");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(s->yes, 1);

    button->SetIsEnabled(false);
    EXPECT_EQ(sprite->spriteName, "btn_grey");
    UICamera::Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    button->SetIsEnabled(true);
    EXPECT_EQ(sprite->spriteName, "btn_green");
}

TEST_F(HitTest, ListenerMayDestroyItsObjectDuringTheClick) {
    auto* o = Target(root(), "a", 0);
    UIEventListener::Get(o)->onClick = [this](GameObject* self) {
        log.push_back("a:click");
        Engine::Destroy(self);
    };
    UICamera::Tap({0, 0});
    UICamera::Tap({0, 0});  // an object on its way out is no longer hit
    Step();
    EXPECT_EQ(GameObject::Find("UI Root/a"), nullptr);
    UICamera::Tap({0, 0});
    EXPECT_EQ(Take(), (V{"a:down", "a:up", "a:click"}));
}

}  // namespace

// An open dialog is modal: a tap anywhere under it (on the screen's buttons or beside the
// dialog) reaches nothing, its own buttons and what draws over it (a notice raised above it)
// still take taps, and once it closes the screen under it answers again.
TEST_F(HitTest, OpenDialogKeepsTapsFromWhatLiesUnderIt) {
    auto* screen = Child(root(), "screen");
    screen->AddComponent<UI::UIPanel>()->depth = 1;
    Target(screen, "button", 10, {0, 0, 0});
    Target(screen, "beside", 10, {300, 0, 0});
    auto* dialog = Child(root(), "dialog");
    auto* dialogPanel = dialog->AddComponent<UI::UIPanel>();
    dialogPanel->depth = 500;
    dialogPanel->modal = true;
    // A nested panel of lower depth inside the dialog still belongs to it.
    auto* inner = Child(dialog, "inner", {0, 100, 0});
    inner->AddComponent<UI::UIPanel>()->depth = 0;
    Target(dialog, "ok", 1, {0, -150, 0});
    Target(inner, "field", 1);
    auto* notice = Child(root(), "notice", {300, 0, 0});
    auto* noticePanel = notice->AddComponent<UI::UIPanel>();
    noticePanel->overrideSorting = true;
    noticePanel->sortingOrder = 110;

    struct Case {
        Engine::Vector2 at;
        V expected;
    };
    const Case open[] = {
        {{0, 0}, {}},                                           // the screen's button under the dialog
        {{-300, 0}, {}},                                        // beside the dialog, nothing to hit
        {{0, -150}, {"ok:down", "ok:up", "ok:click"}},          // the dialog's own button
        {{0, 100}, {"field:down", "field:up", "field:click"}},  // inside its nested panel
    };
    for (const Case& c : open) {
        UICamera::Tap(c.at);
        EXPECT_EQ(Take(), c.expected) << c.at.x << "," << c.at.y;
    }
    Target(notice, "toast", 0);
    UICamera::Tap({300, 0});
    EXPECT_EQ(Take(), (V{"toast:down", "toast:up", "toast:click"}));
    notice->SetActive(false);
    UICamera::Tap({300, 0});
    EXPECT_TRUE(Take().empty());  // "beside" still lies under the dialog

    dialog->SetActive(false);
    UICamera::Tap({0, 0});
    EXPECT_EQ(Take(), (V{"button:down", "button:up", "button:click"}));
    dialog->SetActive(true);
    dialogPanel->modal = false;  // a panel that is no dialog blocks nothing
    UICamera::Tap({300, 0});
    EXPECT_EQ(Take(), (V{"beside:down", "beside:up", "beside:click"}));
}
