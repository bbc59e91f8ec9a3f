// The render list of small scenes: which commands, in which order, with which transforms,
// colours and clips.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Collect.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/NullBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Toolkit.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;
using Render::CommandKind;
using Render::Rect;

// Creates an object below parent at a local position. The names along the way form the path, such
// as root/outer/inner, by which the tests identify commands.
GameObject* Child(GameObject* parent, const std::string& name, Engine::Vector3 position = {}) {
    auto* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition(position);
    return o;
}

// Uses the object's name as the sprite name. These tests add no picture under such a name, yet the
// widget still yields a command.
UI::UISprite* Sprite(GameObject* o, int w, int h, int depth = 0) {
    auto* s = o->AddComponent<UI::UISprite>();
    s->width = w;
    s->height = h;
    s->depth = depth;
    s->spriteName = o->name();
    return s;
}

// A clip of zero width, the default, leaves the panel without clipping. Otherwise the corners
// become a centre and a size in the panel's own space: {-100, -100, 100, 100} gives centre (0, 0)
// and size 200 by 200.
UI::UIPanel* Panel(GameObject* o, int depth, Rect clip = {}) {
    auto* p = o->AddComponent<UI::UIPanel>();
    p->depth = depth;
    if (clip.width() > 0) {
        p->clipping = UI::Clipping::SoftClip;
        p->baseClipRegionCenter = {clip.center().x, clip.center().y, 0};
        p->baseClipRegionSize = {clip.width(), clip.height()};
    }
    return p;
}

// Draws the tile picture, which has to be in the current render context: the fixture adds it, and
// so must a test that resets the engine.
Render::SpriteRenderer* Renderer(GameObject* o, const std::string& layer, int order) {
    auto* r = o->AddComponent<Render::SpriteRenderer>();
    r->picture = "tile";
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
}

// What one command should look like. The clip rectangle is compared just when clipped is true, so
// cases without clipping leave both at their defaults.
struct Expected {
    std::string path;
    CommandKind kind;
    float alpha;
    bool clipped = false;
    Rect clip{};
};

// One row of the scene table: build fills a fresh root, and commands lists everything that should
// be drawn, so an extra command fails the case too.
struct SceneCase {
    const char* name;
    std::function<void(GameObject* root)> build;
    std::vector<Expected> commands;  // in drawing order
};

Render::Picture TilePicture() {
    Render::Picture p;
    p.name = "tile";
    p.width = 120;
    p.height = 240;
    return p;
}

class RenderListTest : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Pictures belong to the current render context, so they are added after the base class
        // has set the engine up.
        Render::RenderContext::Current().pictures.Add(TilePicture());
    }
};

TEST_F(RenderListTest, ScenesGiveTheExpectedCommands) {
    const std::vector<SceneCase> cases = {
        {"nested clipping panels intersect their regions and cull what lies outside",
         [](GameObject* root) {
             auto* outer = Child(root, "outer");
             Panel(outer, 1, {-100, -100, 100, 100});
             // Inner's region lies at world x 0 to 200. Cut with outer's -100 to 100 it leaves 0
             // to 100, the clip expected for the sprite named seen.
             auto* inner = Child(outer, "inner", {100, 0, 0});
             Panel(inner, 2, {-100, -100, 100, 100});            // world 0..200 across
             Sprite(Child(inner, "seen", {-50, 0, 0}), 20, 20);  // world x 40..60
             // Outer's region alone would still show this sprite; it is dropped because the
             // intersection excludes it.
             Sprite(Child(inner, "cut", {-150, 0, 0}), 20, 20);  // world x -60..-40: outside inner
             // Belongs to outer directly, so it keeps outer's full region. It is also drawn first,
             // since its panel has the lower depth.
             Sprite(Child(outer, "outerOnly", {-80, 0, 0}), 20, 20);
         },
         {{"root/outer/outerOnly", CommandKind::Quad, 1, true, {-100, -100, 100, 100}},
          {"root/outer/inner/seen", CommandKind::Quad, 1, true, {0, -100, 100, 100}}}},
        {"a hidden parent hides everything below it, a disabled widget draws nothing",
         [](GameObject* root) {
             auto* hidden = Child(root, "hidden");
             Sprite(Child(hidden, "a"), 10, 10);
             Renderer(Child(hidden, "b"), "Default", 0);
             // Deactivated after its children were made, which covers the widget and the renderer
             // below it alike.
             hidden->SetActive(false);
             // Disables the component and not the object, which is another way for a widget to
             // drop out.
             Sprite(Child(root, "off"), 10, 10)->SetEnabled(false);
             Sprite(Child(root, "on"), 10, 10);
         },
         {{"root/on", CommandKind::Quad, 1}}},
        {"fades multiply through panels and widgets; sprite renderers keep their own colour",
         [](GameObject* root) {
             auto* box = Child(root, "box");
             Panel(box, 0)->alpha = 0.5f;
             Sprite(box, 50, 50)->SetAlpha(0.5f);  // draws at 0.25, fades children by 0.5 more
             // The label adds no fade of its own and shows what it inherits: 0.5 from the panel
             // times 0.5 from the sprite is 0.25.
             auto* label = Child(box, "label");
             auto* l = label->AddComponent<UI::UILabel>();
             l->SetText("hi");
             Renderer(Child(box, "tile"), "Default", 0)->color = {1, 0, 0, 0.75f};
         },
         // The renderer sorts before the panel's widgets: same layer and order, no panel.
         {{"root/box/tile", CommandKind::Quad, 0.75f},
          {"root/box", CommandKind::Quad, 0.25f},
          {"root/box/label", CommandKind::Text, 0.25f}}},
        {"sorting: camera, layer, order, then panel and widget depth, then tree order",
         [](GameObject* root) {
             // The children are created almost in reverse of the expected order, so tree order
             // alone could not pass. It decides between tileA and tileB, which share layer and
             // order.
             Renderer(Child(root, "effect"), "Effect", 50);
             Renderer(Child(root, "star"), "Default", 30);
             Renderer(Child(root, "overlay"), "Default", 6);
             Renderer(Child(root, "tallWild"), "Default", 3);
             Renderer(Child(root, "tileA"), "Default", 2);
             Renderer(Child(root, "tileB"), "Default", 2);
             auto* ui = Child(root, "ui");
             // Widgets under a panel that does not override sorting count as order 0, which puts
             // both below the tiles at order 2. Between the two, widget depth 1 comes before 9.
             Panel(ui, 5);
             Sprite(Child(ui, "top"), 10, 10, 9);
             Sprite(Child(ui, "bottom"), 10, 10, 1);
             auto* cam = Child(root, "late");
             // A camera of greater depth draws after the rest, so even order -100 below it comes
             // last: the camera is compared before layer and order.
             cam->AddComponent<Render::Camera>()->depth = 1;
             Renderer(Child(cam, "first"), "Default", -100);
         },
         {{"root/ui/bottom", CommandKind::Quad, 1},
          {"root/ui/top", CommandKind::Quad, 1},
          {"root/tileA", CommandKind::Quad, 1},
          {"root/tileB", CommandKind::Quad, 1},
          {"root/tallWild", CommandKind::Quad, 1},
          {"root/overlay", CommandKind::Quad, 1},
          {"root/star", CommandKind::Quad, 1},
          {"root/effect", CommandKind::Quad, 1},
          {"root/late/first", CommandKind::Quad, 1}}},
        {"a raised panel lifts its nested panels with it; one that overrides sorts by its own order",
         [](GameObject* root) {
             Panel(root, 0);
             auto* reels = Child(root, "reels");
             Panel(reels, 1);
             Renderer(Child(reels, "tile"), "Default", 2);
             auto* bonus = Child(root, "bonus");
             auto* raised = Panel(bonus, 0);
             // Lifts the widgets under this panel to order 10, above the reel tile at order 2,
             // although the panel's depth of 0 is lower than that of the reels.
             raised->overrideSorting = true;
             raised->sortingOrder = 10;
             Sprite(Child(bonus, "bg"), 10, 10, 70);
             auto* game = Child(bonus, "game");
             Panel(game, 300)->sortingOrder = 0;  // not overriding: still on the bonus panel's order
             // Shares order 10 with bg, so panel depth decides: 300 comes after 0, and bg's widget
             // depth of 70 does not matter.
             Sprite(Child(game, "card"), 10, 10);
             auto* own = Child(bonus, "own");
             // Overriding with the order left at 0 takes this panel out of the lift. Its widget
             // falls back below the reel tile, and the depth of 900 just places it after the panel
             // of depth 5.
             Panel(own, 900)->overrideSorting = true;
             Sprite(Child(own, "low"), 10, 10);
             // A renderer's own order of 30 is above the panel's 10, so it is drawn over the
             // raised widgets.
             Renderer(Child(bonus, "raisedTile"), "Default", 30);
             // A depth alone never lifts widgets over a renderer's order.
             auto* deep = Child(root, "deep");
             Panel(deep, 5);
             Sprite(Child(deep, "under"), 10, 10);
         },
         {{"root/deep/under", CommandKind::Quad, 1},
          {"root/bonus/own/low", CommandKind::Quad, 1},
          {"root/reels/tile", CommandKind::Quad, 1},
          {"root/bonus/bg", CommandKind::Quad, 1},
          {"root/bonus/game/card", CommandKind::Quad, 1},
          {"root/bonus/raisedTile", CommandKind::Quad, 1}}},
        {"sliced and radially filled sprites",
         [](GameObject* root) {
             auto* frame = Sprite(Child(root, "frame"), 10, 10);
             // The sprite type picks the kind of command: a sliced sprite becomes a nine-slice, a
             // filled one with a radial direction a radial fill.
             frame->type = UI::SpriteType::Sliced;
             auto* ring = Sprite(Child(root, "ring"), 10, 10);
             ring->type = UI::SpriteType::Filled;
             ring->fillDirection = UI::FillDirection::Radial360;
             ring->SetFillAmount(0.25f);
         },
         {{"root/frame", CommandKind::NineSlice, 1}, {"root/ring", CommandKind::RadialFill, 1}}},
    };
    for (const auto& sc : cases) {
        SCOPED_TRACE(sc.name);
        // The cases share one test, so each starts from a reset engine. The render context then
        // needs its picture again, since SetUp ran just once.
        Engine::Reset();
        Render::RenderContext::Current().pictures.Add(TilePicture());
        sc.build(GameObject::Create("root"));
        Render::RenderList list;
        Render::Collect(list);
        Render::NullBackend backend;
        // Compares what the backend received and not the list itself, so the hand-over is covered
        // too.
        backend.Submit(list);
        const auto& got = backend.lastFrame();
        // Has to be an assertion that ends the test: with differing counts the loop below would
        // index past the end of the expected commands.
        ASSERT_EQ(got.size(), sc.commands.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(sc.commands[i].path);
            EXPECT_EQ(got[i].path, sc.commands[i].path);
            EXPECT_EQ(got[i].kind, sc.commands[i].kind);
            EXPECT_FLOAT_EQ(got[i].color.a, sc.commands[i].alpha);
            EXPECT_EQ(got[i].clipped, sc.commands[i].clipped);
            if (sc.commands[i].clipped) {
                EXPECT_EQ(got[i].clip, sc.commands[i].clip);
            }
        }
    }
}

// The parent turns by 90 degrees, doubles and shifts by (10, 20). Expected values follow by hand:
// the tile's local (5, 0) doubles to (10, 0), turns to (0, 10) and lands at (10, 30).
TEST_F(RenderListTest, CommandsCarryTheFullTransformPictureAndMaterial) {
    auto* root = GameObject::Create("root");
    auto* parent = Child(root, "parent", {10, 20, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    auto* tile = Child(parent, "tile", {5, 0, 0});
    auto* r = Renderer(tile, "Default", 2);
    r->color = {0.5f, 0.25f, 1, 1};
    // The command carries a plain pointer to the material, so this owner has to outlive the use of
    // the list below.
    auto material = Render::MaterialLibrary::Create("Sprites/Default");
    material->darken = 0.5f;
    r->SetMaterial(material);
    auto* w = Sprite(Child(parent, "widget", {0, 5, 0}), 40, 20);
    w->pivot = UI::Pivot::BottomLeft;

    Render::RenderList list;
    Render::Collect(list);
    ASSERT_EQ(list.size(), 2u);
    const auto* c = list.Find("root/parent/tile");
    ASSERT_NE(c, nullptr);
    // Rotated a quarter turn and doubled: the local x axis points up, twice as long.
    EXPECT_NEAR(c->transform.a, 0, 1e-5);
    EXPECT_NEAR(c->transform.b, 2, 1e-5);
    EXPECT_NEAR(c->transform.c, -2, 1e-5);
    EXPECT_NEAR(c->transform.d, 0, 1e-5);
    EXPECT_NEAR(c->transform.tx, 10, 1e-4);
    EXPECT_NEAR(c->transform.ty, 30, 1e-4);
    EXPECT_EQ(c->rect, (Rect{-0.6f, -1.2f, 0.6f, 1.2f}));  // 120 x 240 pixels at 100 a unit
    EXPECT_EQ(c->picture, "tile");
    EXPECT_EQ(c->material, material.get());
    // The command keeps the renderer's own colour, and darkening happens when the material is
    // applied: 0.5 becomes 0.25, and 0.25 becomes 0.125.
    const auto shown = c->material->Apply(c->color);
    EXPECT_FLOAT_EQ(shown.r, 0.25f);
    EXPECT_FLOAT_EQ(shown.g, 0.125f);
    const Rect b = c->bounds();
    // The quarter turn swaps the sides: the half height of 1.2 doubles to 2.4 across, giving 10 -
    // 2.4 and 10 + 2.4, and the half width of 0.6 doubles to 1.2 upwards around 30.
    EXPECT_NEAR(b.xMin, 7.6f, 1e-4);
    EXPECT_NEAR(b.xMax, 12.4f, 1e-4);
    EXPECT_NEAR(b.yMin, 28.8f, 1e-4);
    EXPECT_NEAR(b.yMax, 31.2f, 1e-4);

    const auto* wc = list.Find("root/parent/widget");
    ASSERT_NE(wc, nullptr);
    // With a bottom left pivot the rectangle starts at the origin and extends to the widget's full
    // size.
    EXPECT_EQ(wc->rect, (Rect{0, 0, 40, 20}));
    EXPECT_NEAR(wc->transform.tx, 0, 1e-4);  // (0, 5) turned and doubled is (-10, 0)
    EXPECT_NEAR(wc->transform.ty, 20, 1e-4);
}

TEST_F(RenderListTest, ReusedListGivesTheSameFrame) {
    auto* root = GameObject::Create("root");
    // Orders run down from 20 to 1 as the index rises, so the last one created, t19, must come out
    // first.
    for (int i = 0; i < 20; ++i)
        Renderer(Child(root, "t" + std::to_string(i)), "Default", 20 - i);
    Render::RenderList list;
    Render::Collect(list);
    std::vector<std::string> first;
    for (const auto& c : list)
        first.push_back(c.path);
    // Collecting into a list that is still full must replace its content. If it appended, the
    // second pass would hold 40 paths.
    Render::Collect(list);
    std::vector<std::string> second;
    for (const auto& c : list)
        second.push_back(c.path);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.front(), "root/t19");
}

TEST_F(RenderListTest, DrawListHoldsWidgetsAndSpriteRenderersInOneOrder) {
    auto* root = GameObject::Create("root");
    Renderer(Child(root, "tile"), "Default", 2);
    auto* overlay = Renderer(Child(root, "overlay"), "Default", 6);
    Sprite(Child(root, "button"), 10, 10);
    auto* fx = Renderer(Child(root, "fx"), "Effect", 0);
    // The button is a widget of order 0 and comes first, followed by orders 2 and 6. The fx
    // renderer also has order 0 but comes last, because its layer is compared before the order.
    const auto items = UI::DrawList::Build();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].path, "root/button");
    EXPECT_EQ(items[0].kind, UI::DrawKind::Sprite);
    EXPECT_EQ(items[1].path, "root/tile");
    EXPECT_EQ(items[1].kind, UI::DrawKind::Renderer);
    // The source pointer leads back to the component that made the item.
    EXPECT_EQ(items[2].source, overlay);
    EXPECT_EQ(items[2].sortingOrder, 6);
    EXPECT_EQ(items[3].source, fx);
    EXPECT_EQ(items[3].sortingLayer, *Render::RenderContext::Current().layers.Find("Effect"));
}

TEST_F(RenderListTest, EachFrameIsCollectedAndDrawnOnlyWhenThePictureChanges) {
    auto backend = std::make_shared<Render::NullBackend>();
    Render::FrameDraw draw(backend);
    // No call to Draw follows in this test: the object made above takes part in the engine's
    // frames by itself, so stepping is enough.
    GameObject* tile = Child(GameObject::Create("root"), "tile");
    Render::SpriteRenderer* renderer = Renderer(tile, "Default", 0);
    Step(3);
    EXPECT_EQ(backend->frames(), 1) << "a still scene is drawn once";
    // The last of the three frames was skipped as unchanged, yet the picture on show still counts
    // as current. The two queries answer different questions.
    EXPECT_FALSE(draw.drewLastFrame());
    EXPECT_TRUE(draw.drawnThisFrame()) << "the picture shown is this frame's";
    ASSERT_EQ(backend->lastFrame().size(), 1u);
    EXPECT_EQ(backend->lastFrame()[0].path, "root/tile");

    // Whatever the backend draws from changes the picture: a move, a colour, a picture name.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"moved",
         [&] {
             tile->transform().SetLocalPosition({3, 0, 0});
         }},
        {"recoloured",
         [&] {
             renderer->color = Engine::Color{1, 0, 0, 1};
         }},
        {"another picture", [&] { renderer->picture = "other"; }},
        {"a second object", [&] { Renderer(Child(tile, "more"), "Default", 1); }},
    };
    // Starts at the one frame drawn above. The changes build on each other, as none is undone.
    int frames = 1;
    for (const auto& [what, change] : changes) {
        change();
        // Two frames per change: the first has to draw, the second must not, so the count rises by
        // exactly one.
        Step(2);
        EXPECT_EQ(backend->frames(), ++frames) << what;
    }
    // The window asks for a fresh picture (shown again, resized): drawn though nothing changed.
    draw.Invalidate();
    Step();
    EXPECT_EQ(backend->frames(), ++frames);
    EXPECT_TRUE(draw.drewLastFrame());
    // An invalidation lasts for one draw; the next still frame is skipped again.
    Step();
    EXPECT_FALSE(draw.drewLastFrame());
    // Six in total: the first picture, four changes and the forced one.
    EXPECT_EQ(draw.framesDrawn(), frames);
}

TEST_F(RenderListTest, AFrameOnRequestIsDrawnOnlyWhenAskedFor) {
    auto backend = std::make_shared<Render::NullBackend>();
    Render::FrameDraw draw(backend, Render::FrameDraw::When::OnRequest);
    Renderer(Child(GameObject::Create("root"), "tile"), "Default", 0);
    // Stepping alone draws nothing in this mode, although the scene is new.
    Step(2);
    EXPECT_EQ(backend->frames(), 0);
    EXPECT_FALSE(draw.drawnThisFrame());
    // Collects and submits on the spot, without waiting for a frame.
    draw.Draw();
    EXPECT_EQ(backend->frames(), 1);
    EXPECT_TRUE(draw.drawnThisFrame());
    ASSERT_EQ(draw.list().size(), 1u);
    Step();
    // The next frame makes the drawn picture out of date, even though the scene did not change.
    EXPECT_FALSE(draw.drawnThisFrame());
}

}  // namespace
