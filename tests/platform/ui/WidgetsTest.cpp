#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Input.h"
#include "platform/render/RenderContext.h"

namespace {

using Engine::GameObject;
using UI::UICamera;
using UiTesting::UiFixture;

class Widgets : public UiFixture {};

TEST_F(Widgets, ProgressBarFillsItsForegroundAndReportsChangesOnly) {
    auto* bar = Child(root(), "bar");
    AddWidget(bar, 200, 20);
    auto* fill = AddWidget(Child(bar, "Foreground"), 200, 20);
    fill->type = UI::SpriteType::Filled;
    auto* stretch = AddWidget(Child(bar, "Stretch"), 200, 20);
    auto* p = bar->AddComponent<UI::UIProgressBar>();
    auto* q = bar->AddComponent<UI::UIProgressBar>();
    q->foreground = "Stretch";
    q->Awake();  // takes the full size of its own foreground
    int changes = 0;
    UI::EventDelegate::Add(p->onChange, [&] {
        ++changes;
        EXPECT_EQ(UI::UIProgressBar::current, p);
    });
    p->SetValue(0.25f);
    p->SetValue(0.25f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(fill->fillAmount(), 0.25f);
    p->SetValue(3);
    EXPECT_EQ(p->value(), 1.f);
    q->SetValue(0.5f);
    EXPECT_EQ(stretch->width, 100);
    p->numberOfSteps = 5;
    p->SetValue(0.3f);
    EXPECT_EQ(p->value(), 0.25f);
}

TEST_F(Widgets, SliderFollowsThePointer) {
    auto* o = Child(root(), "slider");
    AddWidget(o, 200, 20);
    AddWidget(Child(o, "Foreground"), 200, 20)->type = UI::SpriteType::Filled;
    auto* slider = o->AddComponent<UI::UISlider>();
    UICamera::Press({-100 + 66, 0});
    EXPECT_NEAR(slider->value(), 0.33f, 1e-5);
    UICamera::Move({100, 0});
    EXPECT_EQ(slider->value(), 1.f);
    UICamera::Release({100, 0});
}

TEST_F(Widgets, TogglesInAGroupActAsRadioButtons) {
    auto make = [&](const char* name, float x) {
        auto* o = Child(root(), name, {x, 0, 0});
        AddWidget(o, 50, 50);
        AddWidget(Child(o, "Checkmark"), 40, 40);
        auto* t = o->AddComponent<UI::UIToggle>();
        t->group = 1;
        return t;
    };
    auto* a = make("a", -100);
    auto* b = make("b", 100);
    UICamera::Tap({-100, 0});
    EXPECT_TRUE(a->value());
    EXPECT_EQ(a->gameObject()->FindChild("Checkmark")->GetComponent<UI::UIWidget>()->alpha(), 1.f);
    UICamera::Tap({100, 0});
    EXPECT_FALSE(a->value());
    EXPECT_TRUE(b->value());
    EXPECT_EQ(a->gameObject()->FindChild("Checkmark")->GetComponent<UI::UIWidget>()->alpha(), 0.f);
    UICamera::Tap({100, 0});  // the one that is on stays on
    EXPECT_TRUE(b->value());
    EXPECT_EQ(UI::UIToggle::GetActiveToggle(1), b);

    auto* plain = make("plain", 300);
    plain->group = 0;
    UICamera::Tap({300, 0});
    UICamera::Tap({300, 0});
    EXPECT_FALSE(plain->value());
}

TEST_F(Widgets, InputRemovesMarkupAndKeepsTheLimit) {
    auto* o = Child(root(), "input");
    AddWidget(o, 200, 40);
    auto* label = AddWidget<UI::UILabel>(Child(o, "Label"), 200, 40);
    auto* input = o->AddComponent<UI::UIInput>();
    input->defaultText = "Your name";
    input->characterLimit = 8;
    Step();  // the label is filled again when the field starts
    EXPECT_EQ(label->text(), "Your name");
    int changes = 0;
    UI::EventDelegate::Add(input->onChange, [&] { ++changes; });
    input->SetValue("[ff0000]Bob[-]by");
    EXPECT_EQ(input->value(), "Bobby");
    EXPECT_EQ(label->text(), "Bobby");
    input->Insert("[00ff00]Tables");
    EXPECT_EQ(input->value(), "BobbyTab");  // cut to 8 characters
    input->Backspace();
    EXPECT_EQ(input->value(), "BobbyTa");
    EXPECT_EQ(changes, 3);
    input->SetValue("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");  // nine é
    EXPECT_EQ(input->value().size(), 16u);  // eight characters, none cut in half
    UICamera::Tap({0, 0});
    EXPECT_TRUE(input->isSelected());
}

TEST_F(Widgets, TextListShowsTheNewestLinesAndKeepsItsHistory) {
    Render::RenderContext::SetTextMetrics(std::make_shared<Render::FixedTextMetrics>());  // lines of 20
    auto* o = Child(root(), "chat");
    auto* label = AddWidget<UI::UILabel>(o, 300, 60);
    label->fontSize = 20;
    auto* list = o->AddComponent<UI::UITextList>();
    list->paragraphHistory = 3;
    for (const char* line : {"one", "two", "three", "four\nfive"})
        list->Add(line);
    EXPECT_EQ(list->paragraphs().size(), 3u);
    EXPECT_EQ(list->visibleLines(), 3);
    EXPECT_EQ(label->text(), "three\nfour\nfive");
    list->Scroll(1);
    EXPECT_EQ(label->text(), "two\nthree\nfour");
    list->Scroll(10);
    EXPECT_EQ(list->scrollOffset(), 1);  // the oldest kept line is the limit
    list->Clear();
    EXPECT_EQ(label->text(), "");
}

TEST_F(Widgets, GridLaysOutActiveChildren) {
    auto* o = Child(root(), "grid");
    auto* grid = o->AddComponent<UI::UIGrid>();
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    grid->maxPerLine = 2;
    for (const char* name : {"c", "a", "hidden", "b"})
        Child(o, name);
    o->FindChild("hidden")->SetActive(false);
    Step();  // repositions when it starts
    EXPECT_EQ(o->FindChild("c")->transform().localPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(o->FindChild("a")->transform().localPosition(), (Engine::Vector3{100, 0, 0}));
    EXPECT_EQ(o->FindChild("b")->transform().localPosition(), (Engine::Vector3{0, -50, 0}));
    grid->sorting = UI::GridSorting::Alphabetic;
    grid->Reposition();
    EXPECT_EQ(o->FindChild("a")->transform().localPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(o->FindChild("c")->transform().localPosition(), (Engine::Vector3{0, -50, 0}));
}

TEST_F(Widgets, ScrollViewDragsInsideItsBoundsAndDrivesItsBar) {
    // A 100-unit window over a column of five 100-unit items.
    auto* holder = Child(root(), "holder");
    auto* viewObject = Child(holder, "view");
    auto* panel = viewObject->AddComponent<UI::UIPanel>();
    panel->clipping = UI::Clipping::SoftClip;
    panel->baseClipRegionSize = {100, 100};
    AddWidget<UI::UIWidget>(viewObject, 100, 100);
    auto* barObject = Child(holder, "bar", {80, 0, 0});
    AddWidget(barObject, 10, 100);
    AddWidget(Child(barObject, "Foreground"), 10, 100);
    auto* bar = barObject->AddComponent<UI::UIScrollBar>();
    bar->fillDirection = UI::BarDirection::TopToBottom;
    auto* view = viewObject->AddComponent<UI::UIScrollView>();
    view->verticalScrollBar = "bar";
    view->Awake();  // hears the bar added after it woke
    for (int i = 0; i < 5; ++i) {
        auto* item = Child(viewObject, "item" + std::to_string(i), {0, -100.f * i, 0});
        AddWidget(item, 100, 100);
        item->AddComponent<UI::UIDragScrollView>();
    }
    view->ResetPosition();
    EXPECT_EQ(view->view().yMax, view->bounds().yMax);
    EXPECT_EQ(bar->value(), 0.f);
    EXPECT_FLOAT_EQ(bar->barSize(), 0.2f);

    // Drag the content up by 200: the window shows item 2, the bar is half way.
    UICamera::Press({0, 0});
    UICamera::Move({0, 100});
    UICamera::Move({0, 200});
    UICamera::Release({0, 200});
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4);
    EXPECT_EQ(UICamera::Raycast({0, 0})->name(), "item2");

    // Dragged past the end, it is pulled back on release.
    UICamera::Press({0, 0});
    UICamera::Move({0, 1000});
    UICamera::Release({0, 1000});
    EXPECT_EQ(view->view().yMin, view->bounds().yMin);
    EXPECT_NEAR(bar->value(), 1.f, 1e-4);

    // Moving the bar scrolls the view.
    bar->SetValue(0.25f);
    EXPECT_NEAR(view->bounds().yMax - view->view().yMax, 100.f, 1e-3);
}

// A horizontal list as the lobby's: a slow drag (a unit per event) scrolls it, the wheel over any
// item or over the catcher in the gaps scrolls it by steps, and neither runs past its ends.
TEST_F(Widgets, HorizontalListScrollsBySlowDragAndWheel) {
    auto* holder = Child(root(), "holder");
    auto* viewObject = Child(holder, "view");
    auto* panel = viewObject->AddComponent<UI::UIPanel>();
    panel->clipping = UI::Clipping::SoftClip;
    panel->baseClipRegionSize = {300, 100};
    auto* view = viewObject->AddComponent<UI::UIScrollView>();
    view->movement = UI::Movement::Horizontal;
    view->wheelStep = 50;
    // Six items of 100 from x = -150: 600 wide in a 300-unit window.
    for (int i = 0; i < 6; ++i) {
        auto* item = Child(viewObject, "item" + std::to_string(i), {-100.f + 100.f * i, 0, 0});
        AddWidget(item, 80, 100, 1);
        item->AddComponent<UI::UIDragScrollView>();
    }
    auto* gaps = Child(holder, "gaps");
    AddWidget<UI::UIWidget>(gaps, 300, 100, 0)->raycastTarget = true;
    gaps->AddComponent<UI::UIDragScrollView>()->scrollView = Engine::ObjectRef(viewObject);
    view->ResetPosition();
    const auto left = [&] { return view->bounds().xMin - view->view().xMin; };
    EXPECT_FLOAT_EQ(left(), 0);

    // Thirty one-unit moves, the slowest a pointer reports.
    UICamera::Press({0, 0});
    for (int x = 1; x <= 30; ++x)
        UICamera::Move({-static_cast<float>(x), 0});
    UICamera::Release({-30, 0});
    EXPECT_NEAR(left(), -30, 1e-3);

    struct Case {
        Engine::Vector2 at;  // over an item, or over a gap between two
        float steps;
        float expectedLeft;
    };
    const Case cases[] = {
        {{-100, 0}, -2, -130},  // two steps towards the end
        {{-80, 0}, -1, -180},   // over the gap between two items: the catcher scrolls the view
        {{0, 0}, -10, -280},    // stops at the end: the last item at the window's right edge
        {{0, 0}, 1, -230},      // back towards the start
        {{0, 0}, 20, 0},        // stops at the start
        {{0, 300}, -1, 0},      // beside the list: nothing
    };
    for (const Case& c : cases) {
        Engine::Input::QueuePointer({Engine::PointerEvent::Kind::Move, {c.at.x + 640, c.at.y + 360}});
        Engine::Input::QueueScroll(c.steps);
        Step();
        EXPECT_NEAR(left(), c.expectedLeft, 1e-3) << c.at.x << " " << c.steps;
    }
}

}  // namespace
