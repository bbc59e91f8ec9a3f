// Reels and tiles on a fixed clock: which tile lands where after each kind of roll step, the
// tweens' timings, pictures and overlays, draw orders, the outline highlight, colours and
// highlight materials.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Time.h"
#include "platform/render/Collect.h"
#include "platform/render/RenderList.h"
#include "slot/ReelFixture.h"
#include "slot/reels/MaterialMan.h"
#include "support/LogCapture.h"

namespace Zeph::Slot {
namespace {

using SlotTest::TileName;

constexpr double kDt = 0.005;  // seconds per frame

class Reels : public SlotTest::ReelFixture {
  protected:
    static float Y(const Reel& reel, int position) {
        return reel.items[position]->transform().localPosition().y;
    }
    static LineParam Param(int reel, int moveType, int rollCount = 6) {
        LineParam p;
        p.idx = reel;
        p.moveType = moveType;
        p.rollCount = rollCount;
        return p;
    }
    // Runs frames until `seconds` of game time have passed since now.
    static void RunFor(double seconds) {
        const double end = Engine::Time::timeAsDouble() + seconds - 1e-9;
        for (int guard = 0; Engine::Time::timeAsDouble() < end && guard < 100000; ++guard)
            Step(1, kDt);
    }
};

TEST_F(Reels, RollStepsMoveEveryTileOneCellDownAndWrapTheBottomOne) {
    Reel* reel = MakeReel(0, 6);
    ASSERT_EQ(reel->items.size(), 6u);
    EXPECT_EQ(NamesByPosition(*reel), "1 2 3 4 5 6");

    reel->gameObject()->SendMessage("RollItems", Param(0, LineParam::kRollStep));
    EXPECT_EQ(NamesByPosition(*reel), "2 3 4 5 6 1");
    // The old bottom tile jumped above the column and comes down into the top cell.
    EXPECT_FLOAT_EQ(Y(*reel, 5), 6 * kHeight);
    RunFor(0.03);
    EXPECT_GT(Y(*reel, 0), 0);
    EXPECT_LT(Y(*reel, 0), kHeight);
    RunFor(0.04);  // past the 0.065 s step
    for (int e = 0; e < 6; ++e) {
        EXPECT_FLOAT_EQ(Y(*reel, e), e * kHeight) << e;
        EXPECT_EQ(reel->items[e]->idx, e);
    }

    // Six steps bring every tile back to its own cell.
    for (int step = 1; step < 6; ++step) {
        reel->RollItems(Param(0, LineParam::kRollStep));
        RunFor(0.07);
    }
    EXPECT_EQ(NamesByPosition(*reel), "1 2 3 4 5 6");
    for (int e = 0; e < 6; ++e) {
        EXPECT_EQ(reel->items[e]->idx, e);
        EXPECT_FLOAT_EQ(Y(*reel, e), e * kHeight);
        EXPECT_EQ(reel->items[e]->GetTileType(), e) << "pictures travel with their tiles";
    }
}

TEST_F(Reels, TheStopStepOvershootsThenSettlesAndOnlyOnItsOwnReel) {
    Reel* second = MakeReel(1, 6);
    // A stop meant for reel 0 is a plain step on reel 1.
    second->RollItems(Param(0, LineParam::kStop));
    RunFor(0.07);
    EXPECT_EQ(NamesByPosition(*second), "2 3 4 5 6 1");
    for (int e = 0; e < 6; ++e)
        EXPECT_FLOAT_EQ(Y(*second, e), e * kHeight) << e;

    second->RollItems(Param(1, LineParam::kStop));
    EXPECT_EQ(NamesByPosition(*second), "3 4 5 6 1 2");
    RunFor(0.1);  // first leg: 0.4 of a cell below the target
    EXPECT_NEAR(Y(*second, 2), (2 - 0.4f) * kHeight, 0.02);
    RunFor(0.15);  // the back-out ease overshoots the cell on its way back
    EXPECT_GT(Y(*second, 2), 2 * kHeight);
    RunFor(0.16);
    for (int e = 0; e < 6; ++e)
        EXPECT_FLOAT_EQ(Y(*second, e), e * kHeight) << e;
}

TEST_F(Reels, TheLiftStartsOnTheNextFrameAndRisesAFixedDistance) {
    Reel* reel = MakeReel(2, 6);
    reel->gameObject()->SendMessage("UpAllItems", Param(2, LineParam::kLift));
    EXPECT_FLOAT_EQ(Y(*reel, 3), 3 * kHeight);
    RunFor(0.33);
    for (int e = 0; e < 6; ++e)  // 0.12 local units, not scaled by the cell height
        EXPECT_NEAR(Y(*reel, e), e * kHeight + 0.12f, 1e-5) << e;
    EXPECT_EQ(NamesByPosition(*reel), "1 2 3 4 5 6");
}

TEST_F(Reels, ARollOfFewerTilesDropsTheRestAndABadCountChangesNothing) {
    Reel* reel = MakeReel(0, 8);
    reel->RollItems(Param(0, LineParam::kRollStep, 6));
    ASSERT_EQ(reel->items.size(), 6u);
    EXPECT_EQ(NamesByPosition(*reel), "2 3 4 5 6 1");

    TestSupport::LogCapture log;
    for (int count : {0, -1, 7}) {
        reel->RollItems(Param(0, LineParam::kRollStep, count));
        EXPECT_EQ(NamesByPosition(*reel), "2 3 4 5 6 1") << count;
    }
    EXPECT_TRUE(log.Contains("Reel 0: roll of 7 tiles, the reel has 6"));
    // A step of another kind is no move at all.
    reel->RollItems(Param(0, 9));
    RunFor(0.1);
    EXPECT_EQ(NamesByPosition(*reel), "3 4 5 6 1 2");
    EXPECT_FLOAT_EQ(Y(*reel, 5), 6 * kHeight);
}

TEST_F(Reels, PicturesAndOverlaysOfTileTypes) {
    Reel* reel = MakeReel(0, 1, 16);
    ReelItem* tile = reel->item(0);
    struct Case {
        int type;
        int picture;  // shown and kept as the type
        int overlay;  // -1: hidden
    };
    const Case cases[] = {
        {0, 0, -1},
        {6, 6, -1},
        {7, 7, 12},
        {8, 8, 13},
        {9, 9, 14},
        {10, 10, -1},
        {11, 11, 15},
        {15, 15, -1},
        {523, 7, 12},  // a code less 1 whose low byte is the
                       // bonus
        {266, 0, -1},
        {16, 0, -1},
        {70000, 0, -1},
    };
    for (const Case& c : cases) {
        tile->SetTileType(c.type);
        EXPECT_EQ(tile->GetTileType(), c.picture) << c.type;
        EXPECT_EQ(tile->shapeRenderer()->picture, TileName(c.picture)) << c.type;
        EXPECT_EQ(tile->textRenderer()->enabled(), c.overlay >= 0) << c.type;
        EXPECT_EQ(tile->textRenderer()->picture, c.overlay >= 0 ? TileName(c.overlay) : "") << c.type;
    }
}

TEST_F(Reels, TileTypesThePicturesDoNotCoverAreLoggedNeverRead) {
    TestSupport::LogCapture log;
    Reel* reel = MakeReel(0, 1, 8);  // no overlays, no bonus picture
    ReelItem* tile = reel->item(0);
    tile->SetTileType(3);
    ASSERT_EQ(tile->shapeRenderer()->picture, TileName(3));

    tile->SetTileType(-2);
    EXPECT_EQ(tile->shapeRenderer()->picture, TileName(3));
    EXPECT_TRUE(log.Contains("ReelItem.SetTileType(-2): picture -2 of 8"));
    tile->SetTileType(7);  // its overlay is missing: the steps before it stay done
    EXPECT_EQ(tile->shapeRenderer()->picture, TileName(3));
    EXPECT_TRUE(log.Contains("ReelItem.SetTileType(7): overlay 12 of 8"));
    tile->SetTileType(10);  // beyond the pictures and not a bonus code: picture 0
    EXPECT_EQ(tile->GetTileType(), 0);
    EXPECT_EQ(tile->shapeRenderer()->picture, TileName(0));

    tile->sprites.clear();
    tile->SetTileType(0);
    EXPECT_TRUE(log.Contains("ReelItem.SetTileType(0): picture 0 of 0"));
}

TEST_F(Reels, DrawOrdersOfSymbolAndOverlay) {
    Reel* reel = MakeReel(0, 1);
    ReelItem* tile = reel->item(0);
    EXPECT_EQ(tile->GetSortingOrder(), 2);  // as the template draws it
    tile->SetSortingOrder(5);
    EXPECT_EQ(tile->shapeRenderer()->sortingOrder, 5);
    EXPECT_EQ(tile->textRenderer()->sortingOrder, 6);
    tile->SetVisible();
    EXPECT_EQ(tile->GetSortingOrder(), 30);
    EXPECT_EQ(tile->textRenderer()->sortingOrder, 6);
}

TEST_F(Reels, TheOutlineRunsAroundThePictureForItsTimeThenTheActionRuns) {
    Reel* reel = MakeReel(0, 3);
    reel->gameObject()->transform().SetLocalPosition({10, 0, 0});
    Step(1, kDt);  // tiles start: the outline path is taken
    ReelItem* tile = reel->item(1);
    const auto& path = tile->outlinePath();
    ASSERT_EQ(path.size(), 9u);
    // Twice around the picture, which fills one unit, from its bottom-left corner, closed, at depth -1.
    EXPECT_NEAR(path[0].x, 10 - 0.5f, 1e-5);
    EXPECT_NEAR(path[0].y, kHeight - 0.5f, 1e-5);
    EXPECT_NEAR(path[2].x, 10 + 0.5f, 1e-5);
    EXPECT_NEAR(path[2].y, kHeight + 0.5f, 1e-5);
    EXPECT_EQ(path[4], path[0]);
    EXPECT_EQ(path[8], path[0]);
    EXPECT_FLOAT_EQ(path[5].z, -1);

    int called = 0;
    tile->ShowChoice(1, [&] { ++called; });
    Engine::GameObject* fx = tile->outline();
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->name(), "FX");
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_EQ(fx->parent(), tile->gameObject());
    RunFor(0.96);  // the run ends at 0.95 s, back where it began
    EXPECT_NEAR(fx->transform().position().x, path[0].x, 1e-3);
    EXPECT_EQ(called, 0);
    RunFor(0.05);
    EXPECT_EQ(called, 1);
    Step(1, kDt);
    EXPECT_FALSE(tile->gameObject()->FindChild("FX"));

    // A second outline replaces the first.
    tile->SetChoice(2);
    Engine::GameObject* first = tile->outline();
    tile->SetChoice(2);
    Step(1, kDt);
    EXPECT_NE(tile->outline(), first);
    EXPECT_EQ(tile->gameObject()->childCount(), 3);  // Shape, textAnim and one FX
    tile->UnSetChoice();
    Step(1, kDt);
    EXPECT_FALSE(tile->gameObject()->FindChild("FX"));
}

TEST_F(Reels, ShowChoice2OutlinesFromOneSecondOn) {
    Reel* reel = MakeReel(0, 1);
    Step(1, kDt);
    ReelItem* tile = reel->item(0);
    int called = 0;
    tile->ShowChoice2(0.5f, [&] { ++called; });
    RunFor(0.9);
    EXPECT_FALSE(tile->outline());
    RunFor(0.2);
    EXPECT_TRUE(tile->outline());
    RunFor(0.45);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(tile->outline());
}

TEST_F(Reels, DarkenAndResumeColours) {
    Reel* reel = MakeReel(0, 1);
    ReelItem* tile = reel->item(0);
    tile->SetSlotTileColorDarken();
    EXPECT_EQ(tile->shapeRenderer()->color, (Engine::Color{0.68f, 0.68f, 0.68f, 1}));
    EXPECT_EQ(tile->textRenderer()->color, (Engine::Color{0.68f, 0.68f, 0.68f, 1}));
    tile->SetSlotTileColorDarken2();
    EXPECT_EQ(tile->shapeRenderer()->color, (Engine::Color{0.38f, 0.38f, 0.38f, 1}));
    tile->ResumeSlotTileColor();
    EXPECT_EQ(tile->shapeRenderer()->color, Engine::Color::White());
    EXPECT_EQ(tile->textRenderer()->color, Engine::Color::White());
}

TEST_F(Reels, HighlightMaterialsBySymbolId) {
    const auto& shared = Data::MaterialMan::Instance();
    ASSERT_TRUE(shared.WhiteShader());
    ASSERT_TRUE(shared.RredShader());
    ASSERT_TRUE(shared.YellowShader());
    ASSERT_TRUE(shared.DefalutMaterial());
    EXPECT_EQ(shared.WhiteShader()->name, "Materials/whiteShaderMat");
    EXPECT_EQ(shared.DefalutMaterial()->shader, "Sprites/Default");

    Reel* reel = MakeReel(0, 1);
    ReelItem* tile = reel->item(0);
    struct Case {
        int id;
        Render::Material* shape;
        Render::Material* overlay;
    };
    Render::Material* red = shared.RredShader().get();
    Render::Material* yellow = shared.YellowShader().get();
    Render::Material* white = shared.WhiteShader().get();
    const Case cases[] = {
        {1, red, nullptr},       {4, red, nullptr},     {5, red, nullptr},      {2, yellow, nullptr},
        {3, yellow, nullptr},    {6, yellow, nullptr},  {9, yellow, nullptr},   {10, white, nullptr},
        {11, white, nullptr},    {12, nullptr, white},  {7, nullptr, nullptr},  {8, nullptr, nullptr},
        {524, nullptr, nullptr}, {0, nullptr, nullptr}, {13, nullptr, nullptr},
    };
    tile->_userFlowRay = true;
    for (const Case& c : cases) {
        tile->SetSlotTileAnim(c.id);
        EXPECT_EQ(tile->shapeRenderer()->material().get(), c.shape) << c.id;
        EXPECT_EQ(tile->textRenderer()->material().get(), c.overlay) << c.id;
        tile->ResumeSlotTileFluxayShader();
        EXPECT_FALSE(tile->shapeRenderer()->material());
    }
    tile->_userFlowRay = false;
    tile->SetSlotTileAnim(1);
    EXPECT_FALSE(tile->shapeRenderer()->material());
}

// Draw order in the frame's list: reel tiles, their overlays, a wild overlay, a raised tile,
// the celebration's effects.
TEST_F(Reels, DrawOrderOfTilesOverlaysAndEffectsInTheDrawList) {
    Reel* reel = MakeReel(0, 2);
    reel->item(0)->SetTileType(7);  // with an overlay
    reel->item(1)->SetTileType(3);
    Engine::GameObject* wild = Engine::GameObject::Create("wildOverlay");
    auto* wildSprite = wild->AddComponent<Render::SpriteRenderer>();
    wildSprite->picture = TileName(11);
    wildSprite->sortingOrder = 6;
    Engine::GameObject* effect = Engine::Resources::Instantiate("Fx/BigWinFx");
    ASSERT_TRUE(effect);
    Step(3, 0.02);

    auto order = [] {
        Render::RenderList list;
        Render::Collect(list);
        std::vector<std::string> paths;
        for (const auto& c : list) {
            std::string p = c.path;
            if (p.rfind("BigWinFx", 0) == 0) p = "BigWinFx";
            if (paths.empty() || paths.back() != p) paths.push_back(p);
        }
        return paths;
    };
    // The effect's particles come last, even though its object was made last too: check by order.
    std::vector<std::string> want{"Reel01/ReelItem01/Shape", "Reel01/ReelItem02/Shape",
                                  "Reel01/ReelItem01/textAnim", "wildOverlay", "BigWinFx"};
    EXPECT_EQ(order(), want);
    reel->item(0)->SetVisible();  // raised for a bonus game: over the wild, under the effects
    want = {"Reel01/ReelItem02/Shape", "Reel01/ReelItem01/textAnim", "wildOverlay", "Reel01/ReelItem01/Shape",
            "BigWinFx"};
    EXPECT_EQ(order(), want);
}

}  // namespace
}  // namespace Zeph::Slot

namespace Zeph::Slot {
namespace {

TEST_F(Reels, TheTileTemplateNamesTheMachinesTwentyPictures) {
    Engine::GameObject* object = Engine::Resources::Instantiate("Prefabs/ReelItem");
    ASSERT_TRUE(object);
    auto* tile = object->GetComponent<ReelItem>();
    ASSERT_EQ(tile->sprites.size(), 20u);
    EXPECT_EQ(tile->sprites[0], "s3/tile_00");
    EXPECT_EQ(tile->sprites[19], "s3/tile_19");
    EXPECT_EQ(tile->_RoundPrefab, "Prefabs/TileOutline");
    ASSERT_TRUE(tile->shapeRenderer());
    ASSERT_TRUE(tile->textRenderer());
}

}  // namespace
}  // namespace Zeph::Slot

namespace Zeph::Slot {
namespace {

std::shared_ptr<const Anim::Clip> NamedClip(const char* name) {
    auto clip = Anim::Clip::FromJson({{"name", name}, {"length", 1}});
    EXPECT_TRUE(clip) << name;
    return std::make_shared<const Anim::Clip>(*clip);
}

// The tile's two animation players: "iconAnim" (else "LuckyVegasIconAnim") on the symbol,
// "jpAnim" and "jpUpAnim" on the overlay.
TEST_F(Reels, AnimationsOfTheSymbolAndTheOverlay) {
    Reel* reel = MakeReel(0, 1);
    ReelItem* tile = reel->item(0);
    auto* icon = tile->gameObject()->FindChild("Shape")->AddComponent<Anim::Animation>();
    icon->AddClip(NamedClip("LuckyVegasIconAnim"));
    auto* overlay = tile->gameObject()->FindChild("textAnim")->AddComponent<Anim::Animation>();
    overlay->AddClip(NamedClip("jpAnim"));
    overlay->AddClip(NamedClip("jpUpAnim"));
    // The players are looked up when the tile wakes.
    Engine::GameObject* copy = Engine::Instantiate(tile->gameObject(), reel->gameObject());
    ASSERT_TRUE(copy);
    ReelItem* animated = copy->GetComponent<ReelItem>();
    icon = copy->FindChild("Shape")->GetComponent<Anim::Animation>();
    overlay = copy->FindChild("textAnim")->GetComponent<Anim::Animation>();
    icon->Stop();  // the players start their first clip by themselves
    overlay->Stop();
    ASSERT_FALSE(icon->isPlaying());

    animated->ShowChoiceNoFx(1, nullptr);
    EXPECT_TRUE(icon->isPlaying());
    EXPECT_EQ(icon->currentClip(), "LuckyVegasIconAnim");
    icon->AddClip(NamedClip("iconAnim"));
    animated->ShowChoice(0.5f, nullptr);
    EXPECT_EQ(icon->currentClip(), "iconAnim");

    for (int id : {1, 7, 11, 524}) {
        animated->SetSlotTileAnim(id);
        EXPECT_FALSE(overlay->isPlaying()) << id;
    }
    animated->_userFlowRay = true;
    animated->SetSlotTileAnim(12);
    EXPECT_EQ(overlay->currentClip(), "jpAnim");
    EXPECT_TRUE(overlay->isPlaying());
    EXPECT_EQ(animated->textRenderer()->material(), Data::MaterialMan::Instance().WhiteShader());
    EXPECT_FALSE(animated->shapeRenderer()->material());

    // The stop step plays "jpUpAnim" when the overlay is shown.
    animated->SetTileType(8);
    overlay->Stop();
    animated->TweenMoveTo(0, LineParam::kStop);
    EXPECT_TRUE(overlay->isPlaying());
    EXPECT_EQ(overlay->currentClip(), "jpUpAnim");
}

}  // namespace
}  // namespace Zeph::Slot
