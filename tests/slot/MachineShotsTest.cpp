// The machine screens as the game loads them, drawn offscreen at the design size on a fixed
// clock against a scripted reply, and compared with their reference pictures in tests/golden
// (`make golden` rewrites them): at rest, and with the reply's winning lines on show. The
// render list is checked too: the reel window cuts the tiles, which fill their cells, and the
// pay lines run through the cells of their rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "UiView.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/SceneManager.h"
#include "platform/lines/LineLibrary.h"
#include "platform/render/Collect.h"
#include "platform/render/PictureIndex.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlVideo.h"
#include "platform/ui/UIButton.h"
#include "slot/ScreenFixture.h"
#include "slot/lines/LineCamera.h"
#include "slot/lines/SlotLineManager.h"
#include "slot/reels/Reel.h"
#include "slot/reels/ReelItem.h"
#include "slot/screen/SlotZerirev.h"
#include "support/GoldenImage.h"
#include "support/OffscreenScreen.h"

namespace {

using namespace ScreenTest;

// A line win: `payout` bet-per-line units for `count` of symbol row `row`.
std::int64_t LineWin(std::int64_t payout, std::int64_t count, std::int64_t row) {
    return payout | ((count - 1) << 32) | (row << 48);
}

// The machine's pay lines, as its machine file gives them.
Zeph::Data::IntListList MachinePayLines(const std::string& id) {
    std::ifstream in(std::filesystem::path(MARZELLE_DATA_DIR) / "machines" / (id + ".json"));
    const auto machine = nlohmann::json::parse(in, nullptr, false);
    Zeph::Data::IntListList lines;
    if (machine.is_object() && machine.contains("payLines"))
        for (const auto& line : machine["payLines"])
            lines.push_back(line.get<std::vector<std::int32_t>>());
    return lines;
}

struct Shot {
    const char* golden;
    const char* bundle;  // machine id of a downloaded machine, "" for a built-in one
    const char* scene;
    const char* matrix;
    std::vector<std::int64_t> wins;
    std::int64_t linePayout;
    bool spin;  // false: the screen at rest
};

class MachineShots : public ScreenFixture<Zeph::Slot::SlotMachine>,
                     public ::testing::WithParamInterface<Shot> {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Lines::LineLibrary::Reset();
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
        std::string error;
        ASSERT_TRUE(screen_.Open(&error)) << error;
    }
    void TearDown() override {
        if (bundle_) bundle_->Unload();
        screen_.Close();
        Lines::LineLibrary::Reset();
        ScreenFixture::TearDown();
    }

    // Loads the machine's scene and gives its screen the scripted server.
    SlotBase* Load(const Shot& shot) {
        if (*shot.bundle) {
            const std::filesystem::path file = std::filesystem::path(MARZELLE_GENERATED_DATA_DIR) / "server" /
                                               "gab_android" / (std::string(shot.bundle) + "_1.gab");
            std::ifstream in(file, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            bundle_ = Engine::AssetBundle::LoadFromMemory(bytes);
            if (!bundle_) return nullptr;
        }
        if (!Engine::SceneManager::LoadScene(shot.scene)) return nullptr;
        SlotBase* screen = SlotBase::Inst();
        if (!screen) return nullptr;
        // The pay lines are drawn through their own camera above the scene.
        Engine::GameObject* lineCamera = GameObject::Create("lineCamera");
        lineCamera->AddComponent<Render::Camera>()->depth = 1;
        lineCamera->AddComponent<Zeph::Slot::LineCamera>();
        SlotSpinAck reply = Reply(300'000, 250, shot.wins, shot.linePayout);
        reply.set_matrix(shot.matrix);
        server_.script.push_back({reply, 0.5});
        auto services = screen->Services();
        services.sendSpin = [this](std::int32_t, std::int32_t) {
            ++server_.sent;
            server_.sentAt = Engine::Time::timeAsDouble();
        };
        services.storedReply = [this] { return server_.Visible(); };
        paylines_ = MachinePayLines(*shot.bundle ? shot.bundle : "s3");
        services.paylines = [this] { return &paylines_; };
        services.clearReply = [] {};
        services.storeChip = [](std::int64_t) {};
        services.usageLine = [](const std::string&) {};
        services.quitTable = [] {};
        services.tableCash = nullptr;
        services.showTable = nullptr;
        services.rules = [] {
            Zeph::Slot::MachineRules r;
            r.allowedBets = {10, 20};
            r.allowedAutoTimes = {10, 25};
            r.maxPayLines = 25;
            r.myTokens = 300'000;
            return r;
        };
        screen->SetServices(std::move(services));
        Frames(2);
        return screen;
    }

    Render::SurfacePtr Draw() { return screen_.Draw(); }

    std::shared_ptr<Engine::AssetBundle> bundle_;
    TestSupport::OffscreenScreen screen_;
};

const char* const k3x5 = "[[1,2,3,4,5],[6,6,6,6,2],[3,4,5,6,7]]";
const char* const k5x5 = "[[1,2,3,4,5],[6,7,8,1,2],[3,4,5,6,7],[2,3,4,5,6],[7,8,1,2,3]]";
const char* const k4x5 = "[[1,2,3,4,5],[6,7,8,1,2],[3,4,5,6,7],[8,7,6,5,4]]";

const Shot kShots[] = {
    {"machine_s3_rest", "", "Pirate", k3x5, {}, 0, false},
    // Four of symbol 6 on the middle line.
    {"machine_s3_lines", "", "Pirate", k3x5, {LineWin(20, 4, 5)}, 20, true},
    {"machine_s8_rest", "s8", "Zerirev", k5x5, {}, 0, false},
    {"machine_s8_spun", "s8", "Zerirev", k5x5, {}, 0, true},
    {"machine_s10_rest", "s10", "IceFire", k4x5, {}, 0, false},
};

TEST_P(MachineShots, MatchesItsPicture) {
    const Shot& shot = GetParam();
    SlotBase* screen = Load(shot);
    ASSERT_NE(screen, nullptr);
    if (*shot.bundle && std::string(shot.bundle) == "s8") {
        ASSERT_NE(dynamic_cast<Zeph::Slot::SlotZerirev*>(screen), nullptr);
    }
    if (shot.spin) {
        screen->ButtonSpin()->GetComponent<UI::UIButton>()->OnClick();
        ASSERT_TRUE(RunUntil([&] { return screen->result() && !screen->rollRunning(); }, 8.0));
        Frames(45);  // the lines come in a second after the reels stop
        if (shot.linePayout > 0) {
            EXPECT_GT(Lines::LineLibrary::Current().count(), 0);
        }
    }
    const auto frame = Draw();
    ASSERT_TRUE(frame);
    const auto result = TestSupport::CompareWithGolden(shot.golden, frame.get());
    EXPECT_TRUE(result.matches) << result.message;
}

Engine::Vector2 WorldAt(const Engine::GameObject& o, Engine::Vector3 local = {}) {
    const Engine::Vector3 p = o.transform().TransformPoint(local);
    return {p.x, p.y};
}

TEST_P(MachineShots, ReelWindowCutsTilesThatFillTheirCells) {
    const Shot& shot = GetParam();
    SlotBase* screen = Load(shot);
    ASSERT_NE(screen, nullptr);
    const Engine::GameObject* area = screen->GameRoot();
    ASSERT_NE(area, nullptr);
    const Engine::Vector2 a = WorldAt(*area);
    const Engine::Vector2 b = WorldAt(*area, {746, 394, 0});
    Render::RenderList list;
    Render::Collect(list);
    int tiles = 0;
    for (const auto* reel : area->parent()->FindChild("reels")->GetComponentsInChildren<Zeph::Slot::Reel>()) {
        // A tile's picture fills one unit: the scene's tile scale gives its size on screen.
        const float cell =
            WorldAt(*reel->gameObject(), {0, screen->cellScale.y, 0}).y - WorldAt(*reel->gameObject()).y;
        for (const auto& item : reel->items) {
            const Render::Command* c = list.Find(item->gameObject()->path() + "/Shape");
            if (!c) continue;
            ++tiles;
            EXPECT_TRUE(c->clipped) << c->path;
            EXPECT_NEAR(c->clip.xMin, a.x, 0.5f) << c->path;
            EXPECT_NEAR(c->clip.yMin, a.y, 0.5f) << c->path;
            EXPECT_NEAR(c->clip.xMax, b.x, 0.5f) << c->path;
            EXPECT_NEAR(c->clip.yMax, b.y, 0.5f) << c->path;
            EXPECT_NEAR(c->transform.Bounds(c->rect).height(), cell, cell * 0.02f) << c->path;
        }
    }
    EXPECT_GT(tiles, 0);
}

TEST_F(MachineShots, PayLinesRunThroughTheCellsOfTheirRows) {
    SlotBase* screen = Load(kShots[0]);
    ASSERT_NE(screen, nullptr);
    const auto* lines = screen->gameObject()->GetComponent<Zeph::Slot::SlotLineManager>();
    ASSERT_NE(lines, nullptr);
    ASSERT_GE(lines->lineCount(), 3);
    const Engine::GameObject* lineRoot = screen->gameObject()->FindChild("mainCamera/GameMain/LineRoot");
    ASSERT_NE(lineRoot, nullptr);
    const auto reels =
        screen->GameRoot()->parent()->FindChild("reels")->GetComponentsInChildren<Zeph::Slot::Reel>();
    ASSERT_EQ(reels.size(), 5u);
    // Lines 0, 1 and 2 are the middle, top and bottom rows: tile positions 3, 4 and 2.
    const int positions[] = {3, 4, 2};
    for (int line = 0; line < 3; ++line) {
        const auto& points = lines->ListLineData()[static_cast<std::size_t>(line)];
        ASSERT_EQ(points.size(), 7u);
        for (std::size_t r = 0; r < 5; ++r) {
            const auto* tile = reels[r]->items[static_cast<std::size_t>(positions[line])]->gameObject();
            const Engine::Vector2 cell = WorldAt(*tile);
            const Engine::Vector2 point = WorldAt(*lineRoot, points[r + 1]);
            const float pitch =
                WorldAt(*reels[r]->items[1]->gameObject()).y - WorldAt(*reels[r]->items[0]->gameObject()).y;
            EXPECT_NEAR(point.x, cell.x, pitch * 0.2f) << "line " << line << " reel " << r;
            EXPECT_NEAR(point.y, cell.y, pitch * 0.2f) << "line " << line << " reel " << r;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineShots, ::testing::ValuesIn(kShots),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             return std::string(info.param.golden);
                         });

}  // namespace
