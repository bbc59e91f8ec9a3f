// The machine screens as the game loads them, drawn offscreen at the design size on a fixed
// clock against a scripted reply, and compared with their reference pictures in tests/golden
// (`make golden` rewrites them): at rest, and with the reply's winning lines on show. The
// render list is checked too: the reel window cuts the tiles, which fill their cells, and the
// pay lines run through the cells of their rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "SpinButtonPress.h"
#include "UiView.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/lines/LineLibrary.h"
#include "platform/render/Collect.h"
#include "platform/render/PictureIndex.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlVideo.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "slot/ScreenFixture.h"
#include "slot/lines/LineCamera.h"
#include "slot/lines/SlotLineManager.h"
#include "slot/reels/Reel.h"
#include "slot/reels/ReelItem.h"
#include "slot/screen/ActivityProcessor.h"
#include "slot/screen/DiamondSlot.h"
#include "slot/screen/SlotWitch.h"
#include "slot/screen/SlotZerirev.h"
#include "support/GoldenImage.h"
#include "support/MachineBundle.h"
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
    const auto machine = nlohmann::ordered_json::parse(in, nullptr, false);
    Zeph::Data::IntListList lines;
    if (machine.is_object() && machine.contains("payLines"))
        for (const auto& line : machine["payLines"])
            lines.push_back(line.get<std::vector<std::int32_t>>());
    return lines;
}

struct Shot {
    const char* golden;
    const char* machine;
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
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
        std::string error;
        ASSERT_TRUE(screen_.Open(&error)) << error;
    }
    void TearDown() override {
        if (bundle_) bundle_->Unload();
        screen_.Close();
        ScreenFixture::TearDown();
    }

    // Loads the machine's scene and gives its screen the scripted server.
    SlotBase* Load(const Shot& shot) {
        if (*shot.bundle) {
            bundle_ = TestSupport::LoadMachineBundle(shot.bundle);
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
        auto services = SceneServices(*screen);
        paylines_ = MachinePayLines(shot.machine);
        services.paylines = [this] { return &paylines_; };
        screen->SetServices(std::move(services));
        Frames(2);
        return screen;
    }

    Render::SurfacePtr Draw() { return screen_.Draw(); }

    std::shared_ptr<Engine::AssetBundle> bundle_;
    TestSupport::OffscreenScreen screen_;
};

const char* const k3x5 = "[[1,2,3,4,5],[6,6,6,6,2],[3,4,5,6,7]]";
// The diamond as the server deals it: reels of 3, 4, 5, 4 and 3 rows from the top, 0 below them.
const char* const kDiamond = "[[1,2,3,4,5],[6,6,6,6,2],[3,4,5,6,7],[0,3,4,5,0],[0,0,1,0,0]]";
// The same with tall wilds: on the second reel a block cut by the window's top edge, on the fourth
// one running out of its bottom edge; they stand in for two of the four sixes.
const char* const kDiamondWilds = "[[1,12,3,4,5],[6,12,6,12,2],[3,4,5,12,7],[0,3,4,12,0],[0,0,1,0,0]]";
const char* const k4x5 = "[[1,2,3,4,5],[6,7,8,1,2],[3,4,5,6,7],[8,7,6,5,4]]";

// Four of symbol 6 on the first pay line (the middle row of a three-row machine).
const std::vector<std::int64_t> kFourSixes = {LineWin(20, 4, 5)};

// Every machine at rest, and mid-presentation with a winning line on show.
const Shot kShots[] = {
    {"machine_s1_rest", "s1", "", "RuzavEzirud", k3x5, {}, 0, false},
    {"machine_s1_lines", "s1", "", "RuzavEzirud", k3x5, kFourSixes, 20, true},
    {"machine_s2_rest", "s2", "s2", "LuckyVegas", k3x5, {}, 0, false},
    {"machine_s2_lines", "s2", "s2", "LuckyVegas", k3x5, kFourSixes, 20, true},
    {"machine_s3_rest", "s3", "", "Pirate", k3x5, {}, 0, false},
    {"machine_s3_lines", "s3", "", "Pirate", k3x5, kFourSixes, 20, true},
    {"machine_s4_rest", "s4", "s4", "CandyMagic", k3x5, {}, 0, false},
    {"machine_s4_lines", "s4", "s4", "CandyMagic", k3x5, kFourSixes, 20, true},
    {"machine_s5_rest", "s5", "s5", "ForestAdventure", k3x5, {}, 0, false},
    {"machine_s5_lines", "s5", "s5", "ForestAdventure", k3x5, kFourSixes, 20, true},
    {"machine_s6_rest", "s6", "s6", "Classic7", k3x5, {}, 0, false},
    {"machine_s6_lines", "s6", "s6", "Classic7", k3x5, kFourSixes, 20, true},
    {"machine_s7_rest", "s7", "s7", "MythsOfGreece", k3x5, {}, 0, false},
    {"machine_s7_lines", "s7", "s7", "MythsOfGreece", k3x5, kFourSixes, 20, true},
    {"machine_s8_rest", "s8", "s8", "Zerirev", kDiamond, {}, 0, false},
    {"machine_s8_lines", "s8", "s8", "Zerirev", kDiamondWilds, kFourSixes, 20, true},
    {"machine_s9_rest", "s9", "s9", "Witch", kDiamond, {}, 0, false},
    {"machine_s9_lines", "s9", "s9", "Witch", kDiamond, kFourSixes, 20, true},
    {"machine_s10_rest", "s10", "s10", "IceFire", k4x5, {}, 0, false},
    {"machine_s10_lines", "s10", "s10", "IceFire", k4x5, kFourSixes, 20, true},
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
        // Screens with a pay-line drawer draw the line; the others light its cells.
        if (shot.linePayout > 0 && screen->gameObject()->GetComponent<Zeph::Slot::SlotLineManager>()) {
            EXPECT_GT(Lines::LineLibrary::Current().count(), 0);
        }
    }
    const auto frame = Draw();
    ASSERT_TRUE(frame);
    const auto result = TestSupport::CompareWithGolden(shot.golden, frame.get());
    EXPECT_TRUE(result.matches) << result.message;
}

// The win lines go when the spin's presentation is over, and the lines-count display when the
// next spin starts.
TEST_F(MachineShots, DrawnLinesGoAtTheEndOfTheSpin) {
    SlotBase* screen = Load(kShots[1]);
    ASSERT_NE(screen, nullptr);
    const auto drawn = [] { return Lines::LineLibrary::Current().count(); };
    screen->ButtonSpin()->GetComponent<UI::UIButton>()->OnClick();
    ASSERT_TRUE(RunUntil([&] { return drawn() > 0; }, 8.0));
    ASSERT_TRUE(RunUntil([&] { return !screen->presenting(); }, 20.0));
    EXPECT_EQ(drawn(), 0);
    screen->DoDecLine();
    ASSERT_TRUE(RunUntil([&] { return drawn() > 0; }, 1.0));
    screen->ButtonSpin()->GetComponent<UI::UIButton>()->OnClick();
    Frames(1);
    EXPECT_TRUE(screen->presenting());
    EXPECT_EQ(drawn(), 0);
}

Engine::Vector2 WorldAt(const Engine::GameObject& o, Engine::Vector3 local = {}) {
    const Engine::Vector3 p = o.transform().TransformPoint(local);
    return {p.x, p.y};
}

// A diamond reel's window on screen.
Render::Rect ReelWindow(const Zeph::Slot::Reel& reel) {
    const Render::Rect local = Zeph::Slot::DiamondSlot::WindowRect(reel.idx);
    const Engine::Vector2 lo = WorldAt(*reel.gameObject(), {local.xMin, local.yMin, 0});
    const Engine::Vector2 hi = WorldAt(*reel.gameObject(), {local.xMax, local.yMax, 0});
    return {lo.x, lo.y, hi.x, hi.y};
}

TEST_P(MachineShots, ReelWindowCutsTilesThatFillTheirCells) {
    const Shot& shot = GetParam();
    SlotBase* screen = Load(shot);
    ASSERT_NE(screen, nullptr);
    const Engine::GameObject* area = screen->GameRoot();
    ASSERT_NE(area, nullptr);
    const auto* areaWidget = area->GetComponent<UI::UIWidget>();
    ASSERT_NE(areaWidget, nullptr);
    const Engine::Vector2 a = WorldAt(*area);
    const Engine::Vector2 b =
        WorldAt(*area, {static_cast<float>(areaWidget->width), static_cast<float>(areaWidget->height), 0});
    Render::RenderList list;
    Render::Collect(list);
    int tiles = 0;
    for (const auto* reel : area->parent()->FindChild("reels")->GetComponentsInChildren<Zeph::Slot::Reel>()) {
        // A tile's picture fills one unit: the scene's tile scale gives its size on screen.
        const float cell =
            WorldAt(*reel->gameObject(), {0, screen->cellScale.y, 0}).y - WorldAt(*reel->gameObject()).y;
        // The diamonds cut each reel to its own window, within the play area.
        Render::Rect window{a.x, a.y, b.x, b.y};
        if (dynamic_cast<const Zeph::Slot::DiamondSlot*>(screen))
            window = window.Intersect(ReelWindow(*reel));
        const Render::Command* below = nullptr;
        for (const auto& item : reel->items) {
            const Render::Command* c = list.Find(item->gameObject()->path() + "/Shape");
            if (!c) continue;
            ++tiles;
            // Tiles sit in their own cells: a tile's picture ends where the one above begins.
            if (below) {
                EXPECT_LE(below->transform.Bounds(below->rect).yMax, c->transform.Bounds(c->rect).yMin + 0.5f)
                    << below->path << " overlaps " << c->path;
            }
            below = c;
            EXPECT_TRUE(c->clipped) << c->path;
            EXPECT_NEAR(c->clip.xMin, window.xMin, 0.5f) << c->path;
            EXPECT_NEAR(c->clip.yMin, window.yMin, 0.5f) << c->path;
            EXPECT_NEAR(c->clip.xMax, window.xMax, 0.5f) << c->path;
            EXPECT_NEAR(c->clip.yMax, window.yMax, 0.5f) << c->path;
            EXPECT_NEAR(c->transform.Bounds(c->rect).height(), cell, cell * 0.02f) << c->path;
        }
    }
    EXPECT_GT(tiles, 0);
}

// The diamond screens after a spin, read from the render list: what each cell shows on top, and
// that every reel draws inside its own window, also while its tiles roll in.
class DiamondWindow : public MachineShots {};

// The diamond as the server deals it, reels of 3, 4, 5, 4 and 3 rows: each reel's cells from the
// top, 0 below its rows.
// Reel 1: a block cut by the window's top edge; reel 2: four wilds from the top; reel 3 (five
// rows): a single wild in the top row, its block's picture three cells above the window; reel 4
// (the woman wild): a block from row 1 running out of the bottom edge.
const char* const kCutBlocks = "[[12,12,12,1,5],[12,12,3,12,6],[3,12,4,12,7],[0,12,5,12,0],[0,0,6,0,0]]";
// Reel 2: a block from row 2 out of the bottom edge; reel 3: five wilds, a second block starting
// in the bottom row; reel 4: a block whose top cell is above the window.
const char* const kStackedBlocks = "[[1,3,12,12,7],[2,4,12,12,1],[3,12,12,12,2],[0,12,12,5,0],[0,0,12,0,0]]";

const Shot kDiamondShots[] = {
    // The top line through the first three reels' wilds: each lights its block's picture.
    {"s8_cut_blocks", "s8", "s8", "Zerirev", kCutBlocks, {0, LineWin(20, 3, 0)}, 20, true},
    {"s8_stacked_blocks", "s8", "s8", "Zerirev", kStackedBlocks, {}, 0, true},
    {"s9_wilds", "s9", "s9", "Witch", kCutBlocks, {}, 0, true},
};

// The tile whose picture a Zerirev cell shows: its own, or for a wild the tile carrying its
// block's tall picture, the block's top cell (above the window when the top edge cuts it).
int ShowingTile(const std::vector<int>& column, int row) {
    const int rows = static_cast<int>(column.size());
    const int top = rows + 2;
    if (column[static_cast<std::size_t>(row)] != 12) return top - row;
    int start = row;
    while (start > 0 && column[static_cast<std::size_t>(start - 1)] == 12)
        --start;
    int length = 0;
    while (start + length < rows && column[static_cast<std::size_t>(start + length)] == 12)
        ++length;
    if (start == 0 && length < 4) return top - (length - 4);
    return top - (start + (row - start) / 4 * 4);
}

Render::Rect Visible(const Render::Command& c) {
    const Render::Rect box = c.transform.Bounds(c.rect);
    return c.clipped ? box.Intersect(c.clip) : box;
}

bool Inside(const Render::Rect& inner, const Render::Rect& outer) {
    return inner.xMin >= outer.xMin - 0.5f && inner.yMin >= outer.yMin - 0.5f &&
           inner.xMax <= outer.xMax + 0.5f && inner.yMax <= outer.yMax + 0.5f;
}

TEST_P(DiamondWindow, CellsShowTheirSymbolsAndTallWildsInsideTheirReelWindows) {
    const Shot& shot = GetParam();
    auto* screen = dynamic_cast<Zeph::Slot::DiamondSlot*>(Load(shot));
    ASSERT_NE(screen, nullptr);
    const bool tallWilds = dynamic_cast<Zeph::Slot::SlotZerirev*>(screen) != nullptr;
    const auto reels =
        screen->GameRoot()->parent()->FindChild("reels")->GetComponentsInChildren<Zeph::Slot::Reel>();
    ASSERT_EQ(reels.size(), 5u);
    const auto matrix = nlohmann::json::parse(shot.matrix);
    std::vector<std::vector<int>> columns(5);
    for (std::size_t r = 0; r < 5; ++r)
        for (int k = 0; k < Zeph::Slot::DiamondSlot::kRows[r]; ++k)
            columns[r].push_back(matrix[static_cast<std::size_t>(k)][r].get<int>());
    const std::string set = std::string(shot.machine) + "/tile_";
    auto picture = [&](int type) { return set + (type < 10 ? "0" : "") + std::to_string(type); };

    // Nothing of a reel draws outside its window, at rest or rolling.
    Render::RenderList list;
    auto everyReelInItsWindow = [&] {
        Render::Collect(list);
        for (const auto* reel : reels) {
            const std::string root = reel->gameObject()->path() + "/";
            const Render::Rect window = ReelWindow(*reel);
            for (const auto& c : list) {
                if (c.path.rfind(root, 0) != 0) continue;
                EXPECT_TRUE(c.clipped) << c.path;
                EXPECT_TRUE(Inside(c.clip, window)) << c.path;
            }
        }
    };
    everyReelInItsWindow();
    screen->DoSpin();
    for (int frame = 0; frame < 600 && !(screen->result() && !screen->rollRunning()); ++frame) {
        if (frame % 5 == 0) everyReelInItsWindow();
        Frames(1);
    }
    ASSERT_TRUE(screen->result() && !screen->rollRunning());
    Frames(20);  // the reels settle
    everyReelInItsWindow();

    for (std::size_t r = 0; r < 5; ++r) {
        const auto& column = columns[r];
        const std::string root = reels[r]->gameObject()->path() + "/";
        auto tilePath = [&](int tile) {
            char name[16];
            std::snprintf(name, sizeof name, "ReelItem%02d", tile);
            return root + name;
        };
        const int top = static_cast<int>(column.size()) + 2;
        for (int k = 0; k < static_cast<int>(column.size()); ++k) {
            SCOPED_TRACE("reel " + std::to_string(r) + " row " + std::to_string(k));
            const int cell = column[static_cast<std::size_t>(k)];
            const Engine::Vector2 centre =
                WorldAt(*reels[r]->gameObject(), {0, (top - k - 1) * Zeph::Slot::DiamondSlot::kCellY, 0});
            // The command drawn last over the cell's centre is what the player sees there.
            const Render::Command* seen = nullptr;
            for (const auto& c : list)
                if (c.path.rfind(root, 0) == 0 && Visible(c).Contains(centre)) seen = &c;
            ASSERT_NE(seen, nullptr);
            const int tile = tallWilds ? ShowingTile(column, k) : top - k;
            EXPECT_EQ(seen->path.rfind(tilePath(tile) + "/", 0), 0u) << seen->path;
            if (!tallWilds || cell != 12) {
                if (seen->path == tilePath(tile) + "/Shape") {
                    EXPECT_EQ(seen->picture, picture(cell - 1));
                }
                continue;
            }
            EXPECT_EQ(seen->path, tilePath(tile) + "/Shape");
            EXPECT_EQ(seen->picture, picture(r == 3 ? Zeph::Slot::SlotZerirev::WOMAN_WILD
                                                    : Zeph::Slot::SlotZerirev::MAN_WILD));
            // The cells a tall picture covers draw nothing of their own.
            if (top - k != tile) {
                EXPECT_EQ(list.Find(tilePath(top - k) + "/Shape"), nullptr);
            }
        }
    }

    if (shot.linePayout > 0) {
        // The top line's wild cells light the tiles carrying their pictures.
        ASSERT_TRUE(RunUntil([&] { return screen->TileLit(0, ShowingTile(columns[0], 0)) == 1; }, 3.0));
        for (std::size_t r = 0; r < 3; ++r) {
            const int top = static_cast<int>(columns[r].size()) + 2;
            EXPECT_EQ(screen->TileLit(static_cast<std::int32_t>(r), ShowingTile(columns[r], 0)), 1) << r;
            // The block's other cells are covered: darkened, not lit a second time.
            for (int k = 1;
                 k < static_cast<int>(columns[r].size()) && columns[r][static_cast<std::size_t>(k)] == 12;
                 ++k)
                EXPECT_EQ(screen->TileLit(static_cast<std::int32_t>(r), top - k), 0) << r << " " << k;
        }
        EXPECT_EQ(screen->TileLit(3, ShowingTile(columns[3], 0)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Diamonds, DiamondWindow, ::testing::ValuesIn(kDiamondShots),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             return std::string(info.param.golden);
                         });

TEST_F(MachineShots, PayLinesRunThroughTheCellsOfTheirRows) {
    SlotBase* screen = Load(kShots[4]);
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

// The text and alpha the render list holds for an object of the scene ("" and -1 when it draws
// nothing).
struct Drawn {
    std::string text;
    float alpha = -1;
};
Drawn DrawnAt(const Engine::GameObject* o) {
    Render::RenderList list;
    Render::Collect(list);
    const Render::Command* c = o ? list.Find(o->path()) : nullptr;
    if (!c) return {};
    Drawn d;
    d.alpha = c->color.a;
    for (const auto& line : c->text.lines)
        d.text += line.text;
    return d;
}

std::int64_t Amount(const std::string& text) {
    std::string digits;
    for (const char ch : text)
        if (ch >= '0' && ch <= '9') digits += ch;
    return digits.empty() ? -1 : std::stoll(digits);
}

TEST_F(MachineShots, SpinButtonPressedOnTheScreenStartsASpin) {
    SlotBase* screen = Load(kShots[4]);
    ASSERT_NE(screen, nullptr);
    App::ButtonPress press;
    std::string why;
    const auto point = App::ButtonPress::OnScreen(screen->ButtonSpin(), &why);
    ASSERT_TRUE(point) << why;
    // The button sits at the bottom right of the 1136 x 640 screen.
    EXPECT_GT(point->x, 1136 * 0.75f);
    EXPECT_LT(point->y, 640 * 0.25f);
    ASSERT_TRUE(press.Start(screen->ButtonSpin(), &why)) << why;
    Frames(1);  // the press reaches the UI
    EXPECT_EQ(server_.sent, 0u);
    EXPECT_TRUE(press.Tick());
    Frames(1);  // the release clicks
    EXPECT_FALSE(press.Tick());
    EXPECT_EQ(screen->spinsStarted(), 1);
    EXPECT_TRUE(RunUntil([&] { return server_.sent == 1; }, 1.0));
    ASSERT_TRUE(RunUntil([&] { return !screen->presenting(); }, 10.0));

    // A dialog over the button takes the pointer: the press is refused and says by what.
    GameObject* cover = GameObject::Create("cover", screen->Bottom());
    auto* widget = cover->AddComponent<UI::UISprite>();
    widget->width = 400;
    widget->height = 400;
    widget->depth = 90;
    widget->raycastTarget = true;
    cover->transform().SetLocalPosition(screen->ButtonSpin()->transform().localPosition());
    EXPECT_FALSE(press.Start(screen->ButtonSpin(), &why));
    EXPECT_NE(why.find("covered by"), std::string::npos) << why;
    EXPECT_NE(why.find("cover"), std::string::npos) << why;
}

TEST_F(MachineShots, WinAndBalanceLabelsCountUp) {
    SlotBase* screen = Load(kShots[5]);
    ASSERT_NE(screen, nullptr);
    const GameObject* winLabel = screen->gameObject()->FindChild("mainbg/gameMain/WinInfo/WinLabel");
    const GameObject* cashLabel = screen->Bottom()->FindChild("MyInfo/MyCashLabel");
    ASSERT_TRUE(winLabel && cashLabel);
    // The balance counts from what it showed to the new amount.
    const std::int64_t before = Amount(DrawnAt(cashLabel).text);
    EXPECT_EQ(before, 300'000);
    Events::Messenger::Broadcast<std::int64_t>(Msg::PLUS_MYCASH_ANIMATION, 1000);
    Frames(3);
    const std::int64_t mid = Amount(DrawnAt(cashLabel).text);
    EXPECT_GT(mid, before);
    EXPECT_LT(mid, before + 1000);
    Frames(10);
    EXPECT_EQ(Amount(DrawnAt(cashLabel).text), before + 1000);

    screen->DoSpin();
    ASSERT_TRUE(RunUntil([&] { return screen->result() && !screen->rollRunning(); }, 8.0));
    // The win label counts up to the line win over half a second.
    const std::int64_t win = kShots[5].linePayout;
    std::vector<std::int64_t> shown;
    for (int i = 0; i < 20; ++i) {
        shown.push_back(Amount(DrawnAt(winLabel).text));
        Frames(1);
    }
    EXPECT_EQ(shown.back(), win);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](std::int64_t v) { return v > 0 && v < win; }));
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(MachineShots, AutoSpinPanelFadesItsButtonsInAndOut) {
    SlotBase* screen = Load(kShots[4]);
    ASSERT_NE(screen, nullptr);
    GameObject* ten = screen->Bottom()->FindChild("BtnAutoSpin/Panel/autoSpinTimesBtns/10");
    GameObject* twentyFive = screen->Bottom()->FindChild("BtnAutoSpin/Panel/autoSpinTimesBtns/25");
    ASSERT_TRUE(ten && twentyFive);
    EXPECT_FALSE(ten->activeSelf());
    screen->DoSetAutoSpinTimes();
    Frames(1);
    const float first = DrawnAt(ten).alpha;
    EXPECT_GE(first, 0.0f);
    EXPECT_LT(first, 1.0f);
    Frames(6);
    EXPECT_FLOAT_EQ(DrawnAt(ten).alpha, 1.0f);
    EXPECT_FLOAT_EQ(DrawnAt(twentyFive).alpha, 1.0f);
    // The level allows two counts: the others show under their lock masks.
    GameObject* fifty = screen->Bottom()->FindChild("BtnAutoSpin/Panel/autoSpinTimesBtns/50");
    EXPECT_TRUE(fifty->activeSelf());
    ASSERT_NE(fifty->FindChild("lockMask"), nullptr);
    EXPECT_TRUE(fifty->FindChild("lockMask")->activeSelf());
    EXPECT_FALSE(ten->FindChild("lockMask")->activeSelf());

    Frames(15);  // the panel settles
    screen->AutoSpinTimesBtnClick(ten);
    Frames(1);
    EXPECT_EQ(screen->autoSpinCounts(), 0);  // the buttons fold away first, the top one first
    EXPECT_LT(DrawnAt(screen->Bottom()->FindChild("BtnAutoSpin/Panel/autoSpinTimesBtns/100")).alpha, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return screen->autoSpinCounts() > 0; }, 1.0));
    EXPECT_FALSE(ten->activeSelf());
    EXPECT_FALSE(twentyFive->activeSelf());
    EXPECT_EQ(screen->autoSpinCounts(), 9);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.5f);
}

// A bonus game's award placed under the scene's effect root draws over the reels: the letter
// board's award on s2 and the prize label on s8, copied from their templates as the games do.
TEST_F(MachineShots, BonusAwardsUnderTheEffectRootDrawOverTheReels) {
    struct Case {
        const Shot& shot;
        const char* award;  // the template, under the scene's root
    };
    const Case cases[] = {
        {kShots[2], "miniGame/games/LuckyVegasLighten/awardTemplate"},
        {kShots[14], "miniGame/games/ZerirevBonusPrizeGame/awardTemplate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot.scene);
        ASSERT_NE(Load(c.shot), nullptr);
        GameObject* root = GameObject::Find(c.shot.scene);
        ASSERT_NE(root, nullptr);
        const GameObject* award = root->FindChild(c.award);
        ASSERT_NE(award, nullptr);
        GameObject* shown = Engine::Instantiate(award, root->FindChild("effectCamera"));
        ASSERT_NE(shown, nullptr);
        shown->SetActive(true);
        auto* text = shown->GetComponentInChildren<UI::UILabel>(true);
        ASSERT_NE(text, nullptr);
        text->SetText("1,000");
        Frames(1);
        Render::RenderList list;
        Render::Collect(list);
        const std::string reels = std::string(c.shot.scene) + "/mainbg/gameMain/reels/";
        const std::string mine = shown->path() + "/";
        std::size_t lastTile = 0, first = list.size();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].path.compare(0, reels.size(), reels) == 0) lastTile = i;
            if ((list[i].path + "/").compare(0, mine.size(), mine) == 0) first = std::min(first, i);
        }
        ASSERT_GT(lastTile, 0u);
        ASSERT_LT(first, list.size()) << "the award draws nothing";
        EXPECT_GT(first, lastTile) << list[first].path;
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineShots, ::testing::ValuesIn(kShots),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             return std::string(info.param.golden);
                         });

}  // namespace
