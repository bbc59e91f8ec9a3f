// The reel window as the player sees it: a 5 x 3 machine with three pay lines drawn, and the
// big-win banner over it, each on a fixed clock, drawn offscreen at the design size and compared
// with its reference picture in tests/golden (`make golden` rewrites them).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/events/Messenger.h"
#include "platform/lines/LineLibrary.h"
#include "platform/render/Collect.h"
#include "platform/render/PictureIndex.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlVideo.h"
#include "slot/CorvaneConst.h"
#include "slot/PayLines.h"
#include "slot/effects/MoreBonusEffect.h"
#include "slot/lines/LineCamera.h"
#include "slot/lines/SlotLineManager.h"
#include "slot/reels/Reel.h"
#include "slot/reels/ReelItem.h"
#include "support/EngineTest.h"
#include "support/GoldenImage.h"
#include "support/OffscreenScreen.h"

namespace Zeph::Slot {
namespace {

// The reel window: 746 x 394 design pixels, a little below the screen's centre.
constexpr float kWindowW = 746, kWindowH = 394;
constexpr float kReelScale = 82;  // 160-pixel tiles at 100 pixels a unit: 131 pixels
// One row is 394 / 3 = 131.3 design pixels, so a 131-pixel tile fills it almost exactly. Changing
// the window's height therefore means changing kReelScale with it.
constexpr float kCell = kWindowH / 3;
constexpr double kDt = 1.0 / 30;

// Both tests start from the same machine, built in SetUp(); the banner test adds its own objects
// on top. game_ and lines_ are plain pointers to objects made through the engine, and the fixture
// does not delete them.
class SlotScreens : public TestSupport::EngineTest {
  protected:
    // A fatal failure here or inside BuildMachine() makes gtest skip the test body, so the tests
    // use lines_ and screen_ without checking them again.
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(screen_.Open(&error)) << error;
        BuildMachine();
    }
    // Undoes SetUp() in reverse, closing the screen before the base fixture ends. gtest runs this
    // after a failed SetUp() too, so Close() is also reached when Open() did not succeed.
    void TearDown() override {
        screen_.Close();
        EngineTest::TearDown();
    }

    // Position and scale are local to the parent. For a picture at 100 pixels a unit, a scale of
    // 100 gives one design pixel to each picture pixel.
    static Engine::GameObject* Sprite(const std::string& name, const std::string& picture,
                                      Engine::GameObject* parent, Engine::Vector3 position,
                                      Engine::Vector3 scale, int order) {
        Engine::GameObject* o = Engine::GameObject::Create(name, parent);
        auto* r = o->AddComponent<Render::SpriteRenderer>();
        r->picture = picture;
        r->sortingOrder = order;
        o->transform().SetLocalPosition(position);
        o->transform().SetLocalScale(scale);
        return o;
    }

    // Background, five reels of six tiles showing the default strips, and the line layer, laid
    // out as the machine screen lays them out (positions 2 to 4 visible).
    void BuildMachine() {
        Sprite("bg", "s3/bg", nullptr, {0, 0, 0}, {100, 100, 1}, 0);
        Engine::GameObject* camera = Engine::GameObject::Create("mainCamera");
        game_ = Engine::GameObject::Create("GameMain", camera);
        // Moves the origin to the window's lower left corner: half the window left and down, then
        // 40 further down, gives (-373, -237). Children of game_ are then placed from 0 to 746
        // across and 0 to 394 up.
        game_->transform().SetLocalPosition({-kWindowW / 2, -kWindowH / 2 - 40, 0});
        Engine::GameObject::Create("LineRoot", game_);
        Engine::GameObject* lineCamera = Engine::GameObject::Create("lineCamera");
        lineCamera->AddComponent<Render::Camera>()->depth = 1;
        lineCamera->AddComponent<LineCamera>();
        const float step = kWindowW / 5;
        for (int r = 0; r < 5; ++r) {
            // Centre of the column: each is 746 / 5 = 149.2 wide, so the reels stand at 74.6,
            // 223.8 and so on up to 671.4.
            const float x = kWindowW / 10 + r * step;
            Sprite("ReelBg0" + std::to_string(r + 1), "s3/reel_bg", game_, {x, kWindowH / 2, 0},
                   {step / 1.8f, (kWindowH + 24) / 4.8f, 1}, 1);
            Engine::GameObject* object = Engine::GameObject::Create("Reel0" + std::to_string(r + 1), game_);
            // Starts the reel two cells below the window, at -197, so that the tile at position 2
            // is centred in the bottom row (65.7) and the one at position 4 in the top row
            // (328.3).
            object->transform().SetLocalPosition({x, kCell / 2 - 2 * kCell, 0});
            object->transform().SetLocalScale({kReelScale, kReelScale, 1});
            auto* reel = object->AddComponent<Reel>();
            reel->idx = r;
            for (int e = 0; e < 6; ++e) {
                Engine::GameObject* tileObject = Engine::Resources::Instantiate("Prefabs/ReelItem", object);
                ASSERT_TRUE(tileObject);
                tileObject->SetName(std::string("ReelItem0") + std::to_string(e + 1));
                auto* tile = tileObject->GetComponent<ReelItem>();
                // The tile is a child of the scaled reel, so its height is in the reel's units:
                // 131.3 / 82 = 1.6.
                tile->height = kCell / kReelScale;
                tile->idx = e;
                tile->lineScript = reel;
                tile->MoveTo(e);
                // Strip codes count from 1 and tile types from 0, hence the subtraction. Each
                // strip needs at least six entries for this loop.
                tile->SetTileType(Data::CorvaneConst::reelsConfig[r][e][0] - 1);
                // Outside the window the screen's mask hides them.
                tileObject->SetActive(e >= 2 && e <= 4);
                // The reel gets the hidden tiles as well, in idx order, so items[e] is the tile at
                // position e.
                reel->items.emplace_back(tile);
            }
        }
        lines_ = camera->AddComponent<SlotLineManager>();
        // The window size passed here must match the one used to place the reels, or the lines
        // would not run through the tiles.
        lines_->InitialVecMatrix3X5({kWindowW, kWindowH});
        lines_->getLinePositionData(Engine::GameObject::Create("origin", game_), SlotTest::kPayLines);
    }

    Render::SurfacePtr Draw() { return screen_.Draw(); }

    Engine::GameObject* game_ = nullptr;
    SlotLineManager* lines_ = nullptr;
    TestSupport::OffscreenScreen screen_;
};

TEST_F(SlotScreens, AMachineWithThreePayLinesDrawn) {
    Step(2, kDt);
    // These are indexes into kPayLines, counted from 0.
    for (int line : {0, 3, 4})
        lines_->DrawLine(line, false);
    Step(2, kDt);
    // Checked before the picture, so a missing or extra line is reported as a wrong count and not
    // just as differing pixels.
    ASSERT_EQ(Lines::LineLibrary::Current().count(), 3);
    const auto frame = Draw();
    ASSERT_TRUE(frame);
    const auto result = TestSupport::CompareWithGolden("slot_three_lines", frame.get());
    EXPECT_TRUE(result.matches) << result.message;
}

// The effect sits on the host object and is handed the banner, the wins source and the stat sink
// directly, before the first frame runs. The message alone then starts the celebration.
TEST_F(SlotScreens, TheBigWinBanner) {
    Engine::GameObject* host = Engine::GameObject::Create("MoreBonusEffect");
    Engine::GameObject* banner = Engine::Resources::Instantiate("Prefabs/MoreBonus/BigWin", host);
    ASSERT_TRUE(banner);
    auto* effect = host->AddComponent<MoreBonusEffect>();
    effect->_bigWinObject = banner;
    effect->_fxBigWinPrefab = "Fx/BigWinFx";
    effect->SetWinsSource([] {
        Data::ConfigDataWins wins;
        // Only the jackpot threshold is changed. The others keep their defaults, 80 for big and
        // 150 for huge, and the 90 broadcast below lies between those two.
        wins._jackpot = 1000;
        return wins;
    });
    // Drops the statistics text, which this test does not look at.
    effect->SetStatSink([](const std::string&) {});
    Step(2, kDt);
    Events::Messenger::Broadcast<std::int32_t, std::int32_t, bool>("GAME_MSG_MORE_BONUS_EFFECT", 10, 90,
                                                                   false);
    Step(15, kDt);  // half a second into the celebration
    // Without this check, a banner that never appeared would show up only as a picture mismatch.
    ASSERT_TRUE(banner->activeSelf());
    const auto frame = Draw();
    ASSERT_TRUE(frame);
    const auto result = TestSupport::CompareWithGolden("slot_big_win", frame.get());
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
}  // namespace Zeph::Slot
