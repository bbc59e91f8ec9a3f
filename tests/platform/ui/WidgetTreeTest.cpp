/*
 * Checks what a widget tree turns into: the draw list with its alpha, order and clip rectangles,
 * the root's scale from pixels to units, widget rectangles, label text and anchored edges. Tests
 * build objects under the fixture's root, set their fields and read the result back; a change to
 * the tree is looked for in a newly built draw list. Rectangles are written as left, bottom,
 * right, top, with y going up.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderContext.h"
#include "UiFixture.h"

namespace {

using Engine::GameObject;
using UI::DrawList;
using UiTesting::UiFixture;

class WidgetTree : public UiFixture {};

TEST_F(WidgetTree, AlphaMultipliesThroughNestedPanelsAndContainers) {
    auto* outer = Child(root(), "outer");
    outer->AddComponent<UI::UIPanel>()->alpha = 0.5f;
    auto* box = Child(outer, "box");
    AddWidget<UI::UIWidget>(box, 10, 10)->SetAlpha(0.5f);  // a container: fades what it holds
    auto* inner = Child(box, "inner");
    inner->AddComponent<UI::UIPanel>()->alpha = 0.8f;
    auto* sprite = AddWidget(Child(inner, "sprite"), 10, 10);
    sprite->SetAlpha(0.5f);

    // The factors are the outer panel, the box, the inner panel and the sprite itself, 0.1 in all.
    // The draw item must carry the same product in its colour.
    EXPECT_FLOAT_EQ(sprite->finalAlpha(), 0.5f * 0.5f * 0.8f * 0.5f);
    const auto items = DrawList::Build();
    const auto* item = DrawList::Find(items, "UI Root/outer/box/inner/sprite");
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->color.a, sprite->finalAlpha());
    EXPECT_EQ(DrawList::Find(items, "UI Root/outer/box"), nullptr);  // a plain widget draws nothing

    // A transparent ancestor hides the sprite from the list unless asked for invisible ones.
    outer->GetComponent<UI::UIPanel>()->alpha = 0;
    EXPECT_EQ(DrawList::Find(DrawList::Build(), "UI Root/outer/box/inner/sprite"), nullptr);
    EXPECT_NE(DrawList::Find(DrawList::Build(true), "UI Root/outer/box/inner/sprite"), nullptr);
}

TEST_F(WidgetTree, DrawOrderIsPanelDepthThenWidgetDepthThenTreeOrder) {
    auto* front = Child(root(), "front");
    front->AddComponent<UI::UIPanel>()->depth = 2;
    auto* back = Child(root(), "back");
    back->AddComponent<UI::UIPanel>()->depth = 1;
    AddWidget(Child(front, "f_low"), 10, 10, 0)->spriteName = "f_low";
    AddWidget(Child(back, "b_high"), 10, 10, 9)->spriteName = "b_high";
    AddWidget(Child(back, "b_tie1"), 10, 10, 3)->spriteName = "b_tie1";
    AddWidget(Child(back, "b_tie2"), 10, 10, 3)->spriteName = "b_tie2";
    AddWidget(Child(root(), "loose"), 10, 10, 50)->spriteName = "loose";  // implicit panel, depth 0
    auto* hidden = Child(front, "hidden");
    AddWidget(hidden, 10, 10, 100)->spriteName = "hidden";
    hidden->SetActive(false);
    auto* label = AddWidget<UI::UILabel>(Child(front, "label"), 100, 20, 1);
    label->SetText("[ff0000]Hi[-] there");

    std::vector<std::string> names;
    for (const auto& item : DrawList::Build())
        names.push_back(item.name);
    // Panel depth counts before widget depth: loose has 50 but sits in the depth 0 panel, so it
    // comes ahead of b_high with 9 in the depth 1 panel. The two ties at 3 keep their tree order.
    // The label's item is named by its text without markup, and the inactive object is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"loose", "b_tie1", "b_tie2", "b_high", "f_low", "Hi there"}));
}

TEST_F(WidgetTree, ClippingCullsWidgetsOutsideTheRegion) {
    auto* view = Child(root(), "view");
    auto* panel = view->AddComponent<UI::UIPanel>();
    panel->clipping = UI::Clipping::SoftClip;
    panel->baseClipRegionSize = {100, 100};
    AddWidget(Child(view, "inside", {0, 0, 0}), 20, 20);
    // The window spans -50 to 50 and this sprite 40 to 60, so it is kept; the next one starts at
    // 190 and is dropped.
    AddWidget(Child(view, "edge", {50, 0, 0}), 20, 20);
    AddWidget(Child(view, "outside", {200, 0, 0}), 20, 20);

    const auto items = DrawList::Build();
    ASSERT_NE(DrawList::Find(items, "UI Root/view/inside"), nullptr);
    const auto* edge = DrawList::Find(items, "UI Root/view/edge");
    ASSERT_NE(edge, nullptr);
    EXPECT_TRUE(edge->clipped);
    EXPECT_EQ(edge->clip, (UI::Rect{-50, -50, 50, 50}));
    EXPECT_EQ(DrawList::Find(items, "UI Root/view/outside"), nullptr);

    // Moving the content and shifting the offset back keeps the window in place.
    view->transform().SetLocalPosition({-150, 0, 0});
    // The view moved by -150 and the window moves by 150 inside it, so it still spans -50 to 50 in
    // the world. The sprite at 200 now sits at 50 and shows, while the one at 0 sits at -150 and
    // is culled.
    panel->clipOffset = {150, 0};
    EXPECT_NE(DrawList::Find(DrawList::Build(), "UI Root/view/outside"), nullptr);
    EXPECT_EQ(DrawList::Find(DrawList::Build(), "UI Root/view/inside"), nullptr);
}

TEST_F(WidgetTree, RootActiveSize) {
    auto* r = root()->GetComponent<UI::UIRoot>();
    Engine::Application::SetScreenSize(1920, 1080);
    // The height is manualHeight here, and the width follows from the screen's shape: 720 x 1920 /
    // 1080 = 1280.
    r->manualHeight = 720;
    EXPECT_EQ(r->activeHeight(), 720);
    EXPECT_EQ(r->activeWidth(), 1280);
    r->manualHeight = 640;
    EXPECT_EQ(r->activeWidth(), 1138);  // ceil(1137.78)
    // Flexible takes the screen's own height, so the 640 set above no longer counts.
    r->scalingStyle = UI::Scaling::Flexible;
    EXPECT_EQ(r->activeHeight(), 1080);
    // The screen centre is the UI origin; a pixel is activeHeight / screenHeight units.
    r->scalingStyle = UI::Scaling::Constrained;
    r->manualHeight = 540;
    // A pixel is 540 / 1080 = 0.5 units, so the corner, 960 and 540 pixels from the centre, lands
    // at 480 and 270.
    const auto p = r->ScreenToWorld({1920, 1080});
    EXPECT_FLOAT_EQ(p.x, 480);
    EXPECT_FLOAT_EQ(p.y, 270);
    EXPECT_EQ(UI::UIRoot::Current(), r);
}

TEST_F(WidgetTree, WidgetGeometryFollowsPivotAndScale) {
    auto* o = Child(root(), "w", {10, 20, 0});
    o->transform().SetLocalScale({2, 2, 1});
    auto* w = AddWidget(o, 100, 50);
    w->pivot = UI::Pivot::TopLeft;
    // A top-left pivot puts the rectangle to the right of and below the origin. Scale comes before
    // position: x runs from 10 to 10 + 200, y from 20 - 100 to 20.
    EXPECT_EQ(w->localRect(), (UI::Rect{0, -50, 100, 0}));
    EXPECT_EQ(w->worldRect(), (UI::Rect{10, -80, 210, 20}));
}

TEST_F(WidgetTree, LabelsAndSprites) {
    // A fixed pitch keeps the numbers easy to follow; the real font is checked with the renderer.
    Render::RenderContext::SetTextMetrics(std::make_shared<Render::FixedTextMetrics>(0.55f));
    auto* label = AddWidget<UI::UILabel>(Child(root(), "l"), 10, 10);
    label->fontSize = 20;
    label->overflow = UI::Overflow::ResizeFreely;
    // The tags take no room, so abcd is the widest line, and its printed width replaces the 10
    // given above.
    label->SetText("[00ff00]abcd[-]\nab");
    EXPECT_EQ(label->processedText(), "abcd\nab");
    EXPECT_EQ(label->width, label->printedWidth());
    EXPECT_EQ(label->printedWidth(), 44);  // 4 glyphs x 20 x 0.55
    EXPECT_EQ(label->printedHeight(), 40);  // two lines of 20
    label->supportEncoding = false;
    EXPECT_EQ(label->processedText(), "[00ff00]abcd[-]\nab");

    auto* sprite = AddWidget(Child(root(), "s"), 10, 10);
    // Amounts outside 0 to 1 are clamped to the nearer end.
    for (const auto& [in, out] : std::vector<std::pair<float, float>>{{0.25f, 0.25f}, {-1, 0}, {7, 1}}) {
        sprite->SetFillAmount(in);
        EXPECT_EQ(sprite->fillAmount(), out);
    }
}

}  // namespace

namespace {

class Anchors : public UiFixture {};

TEST_F(Anchors, EdgesFollowTheirTargets) {
    // A banner stretched over the UI root's width and height, its bottom 40 units lower still.
    auto* banner = Child(root(), "banner", {300, 300, 0});
    auto* w = AddWidget<UI::UIWidget>(banner, 10, 10);
    // The offsets are left, bottom, right and top. The anchors override both the banner's position
    // and its 10 x 10 size.
    w->SetAnchor(root(), 0, -40, 0, 0);
    EXPECT_EQ(w->worldRect(), (UI::Rect{-640, -400, 640, 360}));
    EXPECT_EQ(w->width, 1280);
    EXPECT_EQ(w->height, 760);

    // Anchored to another widget, with a half-way relative edge, and re-applied when it moves.
    auto* box = Child(root(), "box");
    AddWidget(box, 200, 100);
    auto* inner = AddWidget(Child(root(), "inner"), 10, 10);
    inner->pivot = UI::Pivot::BottomLeft;
    // The box runs from -100 to 100, so half-way across plus 10 puts the left edge at 10. The
    // right edge is at 100, which leaves a width of 90.
    inner->leftAnchor = {Engine::ObjectRef(box), 0.5f, 10};
    inner->rightAnchor = {Engine::ObjectRef(box), 1, 0};
    inner->UpdateAnchors();
    EXPECT_EQ(inner->worldRect().xMin, 10);
    EXPECT_EQ(inner->width, 90);
    box->transform().SetLocalPosition({100, 0, 0});
    Step();  // anchors are applied when the widget starts
    inner->UpdateAnchors();
    EXPECT_EQ(inner->worldRect().xMin, 110);
}

TEST_F(Anchors, AddChildPlacesCopiesAtTheOrigin) {
    auto* original = Child(root(), "original", {50, 60, 0});
    original->transform().SetLocalScale({3, 3, 3});
    original->transform().SetLocalEulerAngles({0, 0, 30});
    AddWidget(original, 20, 20)->spriteName = "dot";
    auto* holder = Child(root(), "holder", {5, 5, 0});
    // The copy keeps the sprite's data but not the original's position, rotation or scale.
    auto* copy = UI::AddChild(holder, original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), holder);
    EXPECT_EQ(copy->transform().localPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(copy->transform().localScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(copy->transform().localEulerAngles(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(copy->GetComponent<UI::UISprite>()->spriteName, "dot");
    EXPECT_EQ(UI::AddChild(holder, "empty")->name(), "empty");
}

}  // namespace
