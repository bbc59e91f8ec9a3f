// The bonus games of the downloadable machines in their own scenes, as the client wires them, on
// a fixed clock: each plays a result from the reels the spin left, and its picture mid-motion
// (tiles flying, an icon turning, the machine view sliding out) matches its reference in
// tests/golden (`make golden` rewrites them). The render list shows the motion between frames.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "MachineScreenLink.h"
#include "minigames/framework/MiniGameController.h"
#include "minigames/reels/MachineReels.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/SceneManager.h"
#include "platform/lines/LineLibrary.h"
#include "platform/render/Collect.h"
#include "slot/ScreenFixture.h"
#include "slot/screen/SlotWitch.h"
#include "slot/screen/SlotZerirev.h"
#include "slotmath/result/MiniGameResult.h"
#include "support/GoldenImage.h"
#include "support/MachineBundle.h"
#include "support/OffscreenScreen.h"

namespace {

using namespace ScreenTest;
using Zeph::Data::MiniGameResult;

struct Tile {
    std::int32_t reel, position, type;
};

struct Motion {
    const char* golden;
    const char* machine;
    const char* scene;
    std::int32_t resultId;
    std::vector<Tile> tiles;  // what the reels show for the game
    std::int32_t bonusPayout, totalPayout;
    std::vector<std::int32_t> listData;
    double at;           // seconds after the result was raised
    const char* moving;  // an object that moves meanwhile (path below the scene root)
};

// Types are tile pictures: 9 scatter, 10 bonus, 16 and up letters (s2), 17 red rose (s8).
const Motion kMotions[] = {
    {"bonus_s4_tokens",
     "s4",
     "CandyMagic",
     102,
     {{0, 3, 9}, {2, 4, 9}, {4, 2, 9}},
     250,
     0,
     {50, 1000},
     0.25,
     "miniGame/games/CandyMagicBonusTokenGame/root/buttons/tokenButton3"},
    {"bonus_s4_star", "s4", "CandyMagic", 103, {{3, 3, 10}}, 0, 2, {}, 0.5, ""},
    {"bonus_s5_entry",
     "s5",
     "ForestAdventure",
     402,
     {{0, 3, 10}, {2, 3, 10}, {4, 3, 10}},
     0,
     900,
     {100, 200, 300},
     1.5,
     "mainbg/gameMain"},
    {"bonus_s8_rose", "s8", "Zerirev", 504, {{2, 4, 17}}, 0, 1, {}, 0.5, ""},
};

class BonusMotion : public ScreenFixture<Zeph::Slot::SlotMachine>,
                    public ::testing::WithParamInterface<Motion> {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Lines::LineLibrary::Reset();
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
        App::WireMachineScreen();
        std::string error;
        ASSERT_TRUE(screen_.Open(&error)) << error;
    }
    void TearDown() override {
        if (bundle_) bundle_->Unload();
        screen_.Close();
        Lines::LineLibrary::Reset();
        ScreenFixture::TearDown();
    }
    SlotBase* Load(const Motion& m) {
        bundle_ = TestSupport::LoadMachineBundle(m.machine);
        if (!bundle_) {
            ADD_FAILURE() << "no download of " << m.machine;
            return nullptr;
        }
        if (!Engine::SceneManager::LoadScene(m.scene)) {
            ADD_FAILURE() << "no scene " << m.scene;
            return nullptr;
        }
        SlotBase* screen = SlotBase::Inst();
        if (!screen) return nullptr;
        // The pay lines as the machine file gives them: the games place things on their points.
        paylines_.clear();
        std::ifstream machine(std::filesystem::path(MARZELLE_DATA_DIR) / "machines" /
                              (std::string(m.machine) + ".json"));
        const auto data = nlohmann::ordered_json::parse(machine, nullptr, false);
        if (data.is_object() && data.contains("payLines"))
            for (const auto& line : data["payLines"])
                paylines_.push_back(line.get<std::vector<std::int32_t>>());
        auto services = SceneServices(*screen);
        services.paylines = [this] { return &paylines_; };
        screen->SetServices(std::move(services));
        Frames(2);
        return screen;
    }
    Engine::GameObject* Find(const std::string& path) const {
        SlotBase* screen = SlotBase::Inst();
        return screen ? screen->gameObject()->FindChild(path) : nullptr;
    }

    std::shared_ptr<Engine::AssetBundle> bundle_;
    TestSupport::OffscreenScreen screen_;
};

TEST_P(BonusMotion, MovesAsItsClipsAndTweensSay) {
    const Motion& m = GetParam();
    SlotBase* screen = Load(m);
    ASSERT_NE(screen, nullptr);
    auto* controller = Zeph::MiniGame::MiniGameController::Instance();
    ASSERT_NE(controller, nullptr);
    Zeph::MiniGame::IMachineReels* reels = Zeph::MiniGame::MachineReels();
    ASSERT_NE(reels, nullptr) << "the machine screen did not join its bonus games";
    // Plain paying symbols everywhere, then what the game needs.
    for (std::int32_t reel = 0; reel < 5; ++reel)
        for (std::int32_t p = 2; p <= 6; ++p)
            if (Engine::GameObject* tile = reels->Tile(reel, p)) reels->SetTileType(tile, (reel + p) % 8);
    for (const Tile& t : m.tiles) {
        Engine::GameObject* tile = reels->Tile(t.reel, t.position);
        ASSERT_NE(tile, nullptr);
        reels->SetTileType(tile, t.type);
    }
    Frames(1);

    auto result = std::make_shared<MiniGameResult>(m.golden, m.resultId);
    result->ResultType(Zeph::Data::MiniGameResultType::BONUS);
    result->BonusPayout(m.bonusPayout);
    result->TotalPayout(m.totalPayout);
    result->ListData(m.listData);
    int done = 0;
    controller->ProcessMiniGame({result}, [&done] { ++done; });

    Engine::GameObject* moving = *m.moving ? Find(m.moving) : nullptr;
    if (*m.moving) {
        ASSERT_NE(moving, nullptr) << m.moving;
    }
    const Engine::Vector3 before = moving ? moving->transform().position() : Engine::Vector3{};
    Frames(static_cast<int>(m.at / kFrame + 0.5));
    EXPECT_EQ(done, 0) << "the game ended before its motion";
    if (moving) {
        EXPECT_GT(Engine::Vector3::Distance(moving->transform().position(), before), 1.f) << m.moving;
    }
    const auto frame = screen_.Draw();
    ASSERT_TRUE(frame);
    const auto shot = TestSupport::CompareWithGolden(m.golden, frame.get());
    EXPECT_TRUE(shot.matches) << shot.message;
}

INSTANTIATE_TEST_SUITE_P(Machines, BonusMotion, ::testing::ValuesIn(kMotions),
                         [](const auto& info) { return std::string(info.param.golden); });

}  // namespace
