// The bonus games of the downloadable machines in their own scenes, as the client wires them, on
// a fixed clock: each plays a result from the reels the spin left, and its picture mid-motion
// (tiles flying, an icon turning, the machine view sliding out) matches its reference in
// tests/golden (`make golden` rewrites them). The render list shows the motion between frames.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MachineScreenLink.h"
#include "core/runtime/GameMessageType.h"
#include "minigames/framework/MiniGameController.h"
#include "minigames/mythsofgreece/MythsOfGreeceFindMeGame.h"
#include "minigames/pirate/PirateFindMeGame.h"
#include "minigames/pirate/PriatePrizePotGame.h"
#include "minigames/reels/MachineReels.h"
#include "minigames/ruzavezirud/EnvelopeGame.h"
#include "minigames/ruzavezirud/FreePlayPickGame.h"
#include "minigames/ruzavezirud/GiftBoxGame.h"
#include "minigames/wheels/Classic7DragWheel.h"
#include "minigames/wheels/Classic7WheelGame.h"
#include "minigames/wheels/Classic7WheelTable.h"
#include "minigames/wheels/DragWheel.h"
#include "minigames/wheels/WheelPayTable.h"
#include "minigames/witch/OneIn3Game.h"
#include "minigames/witch/WitchFlyGosht.h"
#include "minigames/witch/WitchPrizePotGame.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/events/Messenger.h"
#include "platform/lines/LineLibrary.h"
#include "platform/render/Collect.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIWidget.h"
#include "slot/ScreenFixture.h"
#include "slot/screen/SlotWitch.h"
#include "slot/screen/SlotZerirev.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/result/MiniGameResult.h"
#include "support/GoldenImage.h"
#include "support/MachineBundle.h"
#include "support/OffscreenScreen.h"

namespace {

using namespace ScreenTest;
using Zeph::Data::MiniGameResult;

// One cell and the symbol put into it. The tests count reels from 0 to 4 and positions from 2 to
// 6. These entries are applied after the plain fill, so each replaces whatever the fill left
// there.
struct Tile {
    std::int32_t reel, position, type;
};

// One row of the picture table. The rows are filled in declaration order, so a new field belongs
// at the end with a default, as `multiplier` has, or every row has to change.
struct Motion {
    // Serves three times: as the reference picture's name, as the result's name and as the suffix
    // of the test's name. It must therefore be unique in the table and hold only letters, digits
    // and underscores, which is what gtest accepts.
    const char* golden;
    const char* machine;
    const char* scene;
    std::int32_t resultId;
    std::vector<Tile> tiles;  // what the reels show for the game
    // Handed to the result unchanged. What the two numbers mean depends on the game that plays the
    // result, so compare with a row of the same kind before filling them in.
    std::int32_t bonusPayout, totalPayout;
    std::vector<std::int32_t> listData;
    // Rounded to the nearest whole frame before it is run. Choose a moment when the game is still
    // playing and the object named in `moving` is well away from its start, as both are checked.
    double at;           // seconds after the result was raised
    // Empty means that no motion is measured and the picture alone decides. Otherwise the object
    // must already exist when the result has just been raised, before another frame runs.
    const char* moving;  // an object that moves meanwhile (path below the scene root)
    std::int32_t multiplier = 1;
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
    // The card game's bonus tiles gathering at the middle, before their entry clip.
    {"bonus_s2_pexa_entry",
     "s2",
     "LuckyVegas",
     202,
     {{0, 3, 9}, {2, 4, 9}, {4, 2, 9}},
     100,
     0,
     {1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 75, 100, 150, 200, 300},
     0.8,
     "mainbg/gameMain/iconTemplate"},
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
    {"bonus_s7_scatters",
     "s7",
     "MythsOfGreece",
     551,
     {{0, 2, 9}, {1, 3, 9}, {3, 4, 9}, {4, 3, 9}},
     10,
     0,
     {},
     0.5,
     ""},
};

// Brings up the offscreen screen and loads a machine's own scene. FindMeGames builds on it with
// plain TEST_F tests, which have no parameter. That is why Load takes its Motion as an argument
// and nothing but the TEST_P body calls GetParam.
class BonusMotion : public ScreenFixture<Zeph::Slot::SlotMachine>,
                    public ::testing::WithParamInterface<Motion> {
  protected:
    // Content roots and the machine-screen wiring come before any scene is loaded. An ASSERT that
    // fails here leaves SetUp, and gtest then skips the test body but still runs TearDown.
    void SetUp() override {
        ScreenFixture::SetUp();
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
        App::WireMachineScreen();
        std::string error;
        ASSERT_TRUE(screen_.Open(&error)) << error;
    }
    // `bundle_` is null for the machines that come with the client and also when SetUp or Load
    // stopped early, hence the check. What this class opened is released before the base fixture
    // takes down its own part.
    void TearDown() override {
        if (bundle_) bundle_->Unload();
        screen_.Close();
        ScreenFixture::TearDown();
    }
    // Loads the machine's download if it has one, then its scene, then hands the screen its
    // services and pay lines. Returns null when a step fails, so callers must test the result
    // before using it. Scenes of downloaded machines need the bundle first, which fixes the order.
    SlotBase* Load(const Motion& m) {
        // The built-in machines come with the client, the others with their download.
        const bool builtIn = std::string(m.machine) == "s1" || std::string(m.machine) == "s3";
        if (!builtIn) bundle_ = TestSupport::LoadMachineBundle(m.machine);
        // ADD_FAILURE records the failure without leaving the function, which an ASSERT could not
        // do here because the function returns a value. The null return then lets the caller's own
        // ASSERT end the test.
        if (!builtIn && !bundle_) {
            ADD_FAILURE() << "no download of " << m.machine;
            return nullptr;
        }
        if (!Engine::SceneManager::LoadScene(m.scene)) {
            ADD_FAILURE() << "no scene " << m.scene;
            return nullptr;
        }
        SlotBase* screen = SlotBase::Inst();
        // No failure is recorded here. The null check in the caller is what reports a scene
        // without a machine screen.
        if (!screen) return nullptr;
        // The pay lines as the machine file gives them: the games place things on their points.
        paylines_.clear();
        std::ifstream machine(std::filesystem::path(MARZELLE_DATA_DIR) / "machines" /
                              (std::string(m.machine) + ".json"));
        // The last argument turns exceptions off, so a missing or malformed file gives a discarded
        // value instead of a throw. That value is no object, so the check below skips it and the
        // pay lines stay empty.
        const auto data = nlohmann::ordered_json::parse(machine, nullptr, false);
        if (data.is_object() && data.contains("payLines"))
            for (const auto& line : data["payLines"])
                paylines_.push_back(line.get<std::vector<std::int32_t>>());
        // Starts from the fixture's usual services and replaces just the pay lines, so the rest of
        // the screen's wiring stays as other screen tests have it.
        auto services = SceneServices(*screen);
        // Gives out the address of the fixture's own vector, not a copy. The vector has to stay in
        // place for as long as the screen may ask for it.
        services.paylines = [this] { return &paylines_; };
        screen->SetServices(std::move(services));
        // Runs two frames with the services already in place, so callers get a screen that has had
        // its first updates and not one just loaded.
        Frames(2);
        return screen;
    }
    // The path is relative to the machine screen's own object, so it doesn't include the root's
    // name. Gives null when there is no screen or no such child.
    Engine::GameObject* Find(const std::string& path) const {
        SlotBase* screen = SlotBase::Inst();
        return screen ? screen->gameObject()->FindChild(path) : nullptr;
    }

    // Holds the download from Load until TearDown unloads it. Stays null for s1 and s3.
    std::shared_ptr<Engine::AssetBundle> bundle_;
    TestSupport::OffscreenScreen screen_;
};

// Puts the row's symbols on the reels, raises its result, runs to the chosen moment, then checks
// three things in turn: the game is still on, the named object has moved, and the picture agrees
// with the reference.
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
    // The plain fill gives types 0 to 7, so scatters (9), bonus tiles (10) and the rose (17)
    // appear in just the cells named here. For example, cell {2, 4} starts as (2 + 4) % 8 = 6 and
    // becomes 9 in the s4 token row.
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
    result->Multiplier(m.multiplier);
    int done = 0;
    controller->ProcessMiniGame({result}, [&done] { ++done; });

    // Looked up after the result is raised, so an object the game creates on the spot is found
    // too. The test on the first character tells an empty path from a real one.
    Engine::GameObject* moving = *m.moving ? Find(m.moving) : nullptr;
    if (*m.moving) {
        ASSERT_NE(moving, nullptr) << m.moving;
    }
    // Taken before any frame runs with the result, so it is the true start of the motion. It is a
    // world position, so movement of a parent counts as well.
    const Engine::Vector3 before = moving ? moving->transform().position() : Engine::Vector3{};
    // Adding a half before the cast rounds to the nearest frame. A plain cast could lose a frame
    // when the division comes out just under a whole number, and the picture would then be one
    // step early.
    Frames(static_cast<int>(m.at / kFrame + 0.5));
    // A result that a game cannot play ends at once. Without this check such a result would leave
    // a still scene, and for rows with an empty `moving` only the picture could tell.
    EXPECT_EQ(done, 0) << "the game ended before its motion";
    if (moving) {
        EXPECT_GT(Engine::Vector3::Distance(moving->transform().position(), before), 1.f) << m.moving;
    }
    const auto frame = screen_.Draw();
    ASSERT_TRUE(frame);
    const auto shot = TestSupport::CompareWithGolden(m.golden, frame.get());
    EXPECT_TRUE(shot.matches) << shot.message;
}

// The Myths of Greece games in their scene, played by taps through hit testing on the fixed
// clock: what the panel and the dialog show (through the render list), the chips the dialog
// reports against the result's TotalPayout, and results the games cannot play ending at once.
class FindMeGames : public BonusMotion {
  protected:
    // Loads the scene, fills the reels with plain symbols and finds the game to be played. Load
    // reads just the machine and the scene from its Motion, so the other fields are fillers. A
    // failed ASSERT leaves only this function, and gtest then skips the body because this runs
    // from SetUp.
    void Open(const char* machine, const char* scene, const char* gamePath) {
        screen = Load(Motion{"", machine, scene, 0, {}, 0, 0, {}, 0, ""});
        ASSERT_NE(screen, nullptr);
        reels = Zeph::MiniGame::MachineReels();
        ASSERT_NE(reels, nullptr);
        for (std::int32_t reel = 0; reel < 5; ++reel)
            for (std::int32_t p = 2; p <= 6; ++p)
                if (Engine::GameObject* tile = reels->Tile(reel, p)) reels->SetTileType(tile, (reel + p) % 8);
        game = Find(gamePath) ? Find(gamePath)->GetComponent<Zeph::MiniGame::MythsOfGreeceFindMeGame>()
                              : nullptr;
        ASSERT_NE(game, nullptr);
        // Registered once the scene stands, so just the achievements reported from here on are
        // kept, in the order they arrive.
        Events::Messenger::AddListener<std::int32_t, std::int64_t>("ach_callback",
                                                                   [this](std::int32_t k, std::int64_t v) {
                                                                       achievements.push_back({k, v});
                                                                   });
    }
    // Changes the named cells and nothing else, so earlier scatters or bonus tiles stay unless a
    // test overwrites them. The tile is passed on unchecked, so name only cells that the machine
    // has.
    void Tiles(std::int32_t type, const std::vector<std::pair<std::int32_t, std::int32_t>>& cells) {
        for (const auto& [reel, p] : cells)
            reels->SetTileType(reels->Tile(reel, p), type);
        Frames(1);
    }
    // Builds a fresh record and plays it. Mind the order of the last arguments: multiplier, total,
    // then bonus. GiftGames has a Raise of its own with bonus, total, multiplier. `done` is never
    // reset, so within a test it counts the ends of all raised results.
    void Raise(std::int32_t id, std::vector<std::int32_t> values, std::int32_t multiplier, std::int32_t total,
               std::int32_t bonus = 0) {
        // The record is kept in the fixture and shared with the game, so a test can see afterwards
        // what the game wrote into it or took off its list.
        result = std::make_shared<MiniGameResult>("findMe", id);
        result->ResultType(Zeph::Data::MiniGameResultType::BONUS);
        result->ListData(std::move(values));
        result->Multiplier(multiplier);
        result->TotalPayout(total);
        result->BonusPayout(bonus);
        Zeph::MiniGame::MiniGameController::Instance()->ProcessMiniGame({result}, [this] { ++done; });
    }
    // Checks the condition before each frame and once more at the end, so a condition that already
    // holds costs no frame and one that comes true on the last frame still counts. The limit is a
    // number of frames, rounded down.
    bool Until(const std::function<bool()>& cond, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !cond(); ++i)
            Frames(1);
        return cond();
    }
    // A tap on the screen point where the object is drawn.
    void Tap(const std::string& path) {
        // An ASSERT that fails here leaves Tap but not the test that called it. The test goes on
        // and reports the consequences as further failures.
        Engine::GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        auto* widget = o->GetComponent<UI::UIWidget>();
        ASSERT_NE(widget, nullptr) << path;
        // The tap goes to the screen point and not to the object, so whatever the hit test finds
        // there receives it. An object that is covered or not yet in place may miss it, which is
        // why tests let panels settle first.
        UI::UICamera::Tap(widget->worldRect().center());
        // One frame passes after each tap, so two taps in a row come on different frames and count
        // as separate presses.
        Frames(1);
    }
    // Reads the text from a newly collected render list, so it is what would be drawn now and not
    // what a label stores. Returns an empty string both when nothing is drawn at the path and when
    // the label has no lines. Use Drawn to tell the two apart.
    std::string Text(const std::string& path) const {
        SlotBase* s = SlotBase::Inst();
        Render::RenderList list;
        Render::Collect(list);
        const Render::Command* c = list.Find(s->gameObject()->name() + "/" + path);
        if (!c || c->text.lines.empty()) return "";
        std::string out;
        // A text broken over several lines is joined with single spaces, so an expected string can
        // be written in one piece wherever the label happens to wrap.
        for (const auto& line : c->text.lines)
            out += (out.empty() ? "" : " ") + line.text;
        return out;
    }
    // True when the render list holds a command for exactly this path. That asks for more than
    // being active: an object that is active but puts nothing into the list gives false.
    bool Drawn(const std::string& path) const {
        Render::RenderList list;
        Render::Collect(list);
        return list.Find(SlotBase::Inst()->gameObject()->name() + "/" + path) != nullptr;
    }

    // These pointers refer to objects owned by the loaded scene and are set by Open or by a
    // derived SetUp. `game` stays null in the Witch tests, which load their scene without Open.
    SlotBase* screen = nullptr;
    Zeph::MiniGame::IMachineReels* reels = nullptr;
    Zeph::MiniGame::MythsOfGreeceFindMeGame* game = nullptr;
    std::shared_ptr<MiniGameResult> result;
    int done = 0;
    // Pairs of achievement number and value, as the "ach_callback" message carries them.
    std::vector<std::pair<std::int32_t, std::int64_t>> achievements;
};

class GreeceGames : public FindMeGames {
  protected:
    // Has no slash at the end, because Open looks the object up by this very path. Tests add
    // "/layout/..." themselves.
    static constexpr const char* kGame = "miniGame/games/MythsOfGreeceFindMeGame";
    void SetUp() override {
        FindMeGames::SetUp();
        Open("s7", "MythsOfGreece", kGame);
    }
};

// Picks take the values in list order: Item2 gets 100, Item4 gets 200 and Item5 gets 900. Finding
// the figure multiplies the board by 2, and the closed items take the rest: Item1 300 x 2 and
// Item3 400 x 2. In all 200 + 400 + 1800 + 600 + 800 = 3800, the total that was raised.
TEST_F(GreeceGames, TheThirdPickFindsTheAphroditeAndTheBoardGrowsByTheMultiplier) {
    const std::string panel = std::string(kGame) + "/layout/panel/";
    Tiles(10, {{0, 3}, {2, 2}, {4, 4}});
    Raise(552, {100, 200, 900, 300, 400}, 2, 3800);
    Tap(panel + "Item1");  // before the panel takes picks: nothing
    EXPECT_TRUE(game->view.money[0].empty());
    // The bonus tiles play their part first. Taps count only once `picking` is set, as the tap on
    // Item1 just before shows.
    ASSERT_TRUE(Until([this] { return game->view.picking; }, 2));
    Frames(15);  // the panel has grown in
    Tap(panel + "Item2");
    Tap(panel + "Item2");  // an opened item takes nothing
    // Three picks less one. Had the second tap on Item2 been taken as a pick, the label would read
    // 1.
    EXPECT_EQ(Text(panel + "Under/leftNum"), "2");
    Tap(panel + "Item4");
    Frames(20);
    // Still the plain value. The multiplier touches the board only when the figure is found, and
    // these two items grow to $200 and $400 later.
    EXPECT_EQ(Text(panel + "Item2/money"), "$100");
    EXPECT_EQ(Text(panel + "Item4/money"), "$200");
    ASSERT_TRUE(Until([this] { return Drawn(std::string(kGame) + "/layout/bg"); }, 6));
    Frames(45);  // the background has faded in
    const auto frame = screen_.Draw();
    ASSERT_TRUE(frame);
    const auto shot = TestSupport::CompareWithGolden("bonus_s7_findme", frame.get());
    EXPECT_TRUE(shot.matches) << shot.message;
    Tap(panel + "Item5");
    EXPECT_TRUE(game->m_hasFoundMe);
    Tap(panel + "Item1");  // after the find: nothing
    // Both outcomes are allowed, because the closed items may or may not have been opened by this
    // frame. What must not appear is a value that the late tap itself brought.
    EXPECT_TRUE(game->view.money[0].empty() || game->view.money[0] == "$600");
    Frames(40);
    EXPECT_EQ(Text(panel + "Item5/money"), "$1800");
    EXPECT_EQ(Text(panel + "Item1/money"), "$600");
    EXPECT_EQ(Text(panel + "Item3/money"), "$800");
    // The Bonus mark belongs to the items that were still closed at the find, here 1 and 3. Item2
    // was picked by the player and so has none.
    EXPECT_TRUE(Drawn(panel + "Item1/Bonus"));
    EXPECT_TRUE(Drawn(panel + "Item3/Bonus"));
    EXPECT_FALSE(Drawn(panel + "Item2/Bonus"));
    EXPECT_TRUE(Drawn(std::string(kGame) + "/layout/me"));
    ASSERT_TRUE(Until([this] { return game->view.dialogShown; }, 3));
    Frames(15);
    // The earlier picks have counted up to their grown values.
    EXPECT_EQ(Text(panel + "Item2/money"), "$200");
    EXPECT_EQ(Text(panel + "Item4/money"), "$400");
    const std::string dialog = std::string(kGame) + "/layout/resultDlg/";
    EXPECT_EQ(Text(dialog + "winMoney"), "$3,800");
    EXPECT_EQ(Text(dialog + "resultDescribe"), "CONGRATULATIONS! YOU FOUND THE APHRODITE");
    // The dialog alone does not end the game. The controller's callback waits for the return
    // button.
    EXPECT_EQ(done, 0);
    Tap(dialog + "returnGameBtn");
    ASSERT_TRUE(Until([this] { return done == 1; }, 2));
    // The achievement may come later than the end of the game, so it gets a wait of its own.
    ASSERT_TRUE(Until([this] { return !achievements.empty(); }, 3));
    EXPECT_EQ(achievements[0], (std::pair<std::int32_t, std::int64_t>{17, 1}));
    EXPECT_FALSE(Drawn(panel + "Item1"));
}

// The picks take 100, 200 and 300, so the win is 600 and the multiplier of 3 leaves no trace. The
// closed items then show what was missed, largest first: 900 on Item2 and 400 on Item4, though the
// list already has them in that order here.
TEST_F(GreeceGames, ThreeMissesPutTheFigureOnTheFirstClosedItemWithTheLargestValue) {
    const std::string panel = std::string(kGame) + "/layout/panel/";
    Tiles(10, {{1, 3}, {2, 3}, {3, 3}});
    Raise(552, {100, 200, 300, 900, 400}, 3, 600);
    ASSERT_TRUE(Until([this] { return game->view.picking; }, 2));
    for (const char* item : {"Item5", "Item3", "Item1"})
        Tap(panel + item);
    EXPECT_FALSE(game->m_hasFoundMe);
    EXPECT_EQ(game->view.meOn, 1);  // Item2, the first closed item, holds 900
    ASSERT_TRUE(Until([this] { return game->view.dialogShown; }, 4));
    Frames(15);
    EXPECT_EQ(Text(panel + "Item2/money"), "$900");
    EXPECT_EQ(Text(panel + "Item4/money"), "$400");
    // `dimmed` and `meOn` count from 0 while the object names count from 1, so index 1 is Item2
    // and index 3 is Item4.
    EXPECT_TRUE(game->view.dimmed[1] && game->view.dimmed[3]);
    EXPECT_FALSE(Drawn(panel + "Item2/Bonus"));
    const std::string dialog = std::string(kGame) + "/layout/resultDlg/";
    EXPECT_EQ(Text(dialog + "winMoney"), "$600");
    EXPECT_EQ(Text(dialog + "resultDescribe"), "YOU DIDN'T FIND THE APHRODITE");
    Tap(dialog + "returnGameBtn");
    ASSERT_TRUE(Until([this] { return done == 1; }, 2));
    // Gives an achievement time to arrive before its absence is checked. Checking right after the
    // end would prove nothing, as a find reports its achievement with a delay.
    Frames(90);
    EXPECT_TRUE(achievements.empty());
}

TEST_F(GreeceGames, ResultsTheGamesCannotPlayEndAtOnce) {
    struct Case {
        const char* what;
        std::int32_t id;
        // Whether position 3 of every reel gets the bonus symbol (10). Otherwise it gets a plain
        // 1, which also removes the bonus row left by the case before.
        bool tiles;
        std::vector<std::int32_t> values;
        std::int32_t multiplier;
    };
    const Case cases[] = {
        {"no bonus tile in view", 552, false, {1, 2, 3, 4, 5}, 2},
        {"a list shorter than the items", 552, true, {1, 2, 3, 4}, 2},
        {"an empty list", 552, true, {}, 2},
        {"a multiplier below 1", 552, true, {1, 2, 3, 4, 5}, 0},
        {"no scatter to fly", 551, false, {}, 1},
    };
    // The fixture's `done` runs on through the loop, so the expected count grows by one per case.
    // A result that ended twice would fail as surely as one that never ended.
    int ended = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::int32_t reel = 0; reel < 5; ++reel)
            reels->SetTileType(reels->Tile(reel, 3), c.tiles ? 10 : 1);
        Frames(1);
        Raise(c.id, c.values, c.multiplier, 100);
        // No frame runs between raising the result and this check, so the callback has to come
        // from inside ProcessMiniGame itself.
        EXPECT_EQ(done, ++ended);
        EXPECT_FALSE(game->view.picking);
    }
}

// The game's object has one child of its own and gains a copy for each of the five scatters. The
// copies are still there at first and are gone once free play begins, between 1.6 and 1.8 seconds
// after the result.
TEST_F(GreeceGames, ScattersFlyToTheMiddleThenFreePlayBegins) {
    Tiles(9, {{0, 2}, {1, 3}, {2, 4}, {3, 3}, {4, 2}});
    Raise(551, {}, 1, 0);
    EXPECT_EQ(Find("miniGame/games/MythsOfGreeceFreePlayGame")->childCount(), 1 + 5);
    Frames(static_cast<int>(1.6 / kFrame));
    EXPECT_FALSE(Find("Bottom/freePlayMiniResult")->activeSelf());
    Frames(static_cast<int>(0.2 / kFrame));
    EXPECT_TRUE(Find("Bottom/freePlayMiniResult")->activeSelf());
    EXPECT_EQ(Find("miniGame/games/MythsOfGreeceFreePlayGame")->childCount(), 1);
    // Free play is on screen but the result is not finished yet. The end follows within about two
    // seconds, with the free-game effect showing.
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(Until([this] { return done == 1; }, 2.1));
    EXPECT_TRUE(Find("effectCamera/FxFreeGame")->activeSelf());
}

// The Pirate games in their scene on the fixed clock: the find-me panel tapped through hit
// testing (plain values, the Mermaid, the hint), the scatters' flight to the free-spin display,
// the pot and its energy meter, the award show, and results they cannot play ending at once.
class PirateGames : public FindMeGames {
  protected:
    static constexpr const char* kGame = "miniGame/games/PirateFindMeGame";
    // Ends in a slash because it serves as a prefix for the pot's labels. `kGame` has none because
    // it is looked up as it stands.
    static constexpr const char* kPot = "miniGame/games/PriatePrizePotGame/pot/";
    void SetUp() override {
        FindMeGames::SetUp();
        Open("s3", "Pirate", kGame);
        // Added after Open, so the list holds no sounds from loading the scene. The message's
        // second value is ignored.
        Events::Messenger::AddListener<std::string, bool>(
            "GAME_MSG_PLAY_SOUND", [this](std::string name, bool) { sounds.push_back(std::move(name)); });
    }
    // Open finds the game through the MythsOfGreeceFindMeGame type, which the Pirate game shares.
    // The cast is valid because this suite always opens the Pirate path.
    Zeph::MiniGame::PirateFindMeGame* Pirate() const {
        return static_cast<Zeph::MiniGame::PirateFindMeGame*>(game);
    }
    // Names in the order they were played, so back() is the latest. A test that raises a second
    // result clears the list first.
    std::vector<std::string> sounds;
};

// Item3 takes 100, Item1 takes 200 and Item5 takes 900, then the closed Item2 and Item4 show 300
// and 400. That makes 1,900 with each value as sent. The multiplier of 2 changes nothing here,
// whereas the Greece game doubles its board.
TEST_F(PirateGames, TheThirdPickFindsTheMermaidAndTheValuesStayPlain) {
    const std::string panel = std::string(kGame) + "/layout/panel/";
    // Five bonus tiles: every one outlined, three fly.
    Tiles(10, {{0, 3}, {1, 2}, {2, 4}, {3, 3}, {4, 2}});
    Raise(302, {100, 200, 900, 300, 400}, 2, 1900);
    // Five tiles carry the bonus symbol but the list of flying items stops at three.
    EXPECT_EQ(game->_listReelItems.size(), 3u);
    EXPECT_EQ(Text(panel + "Under/leftNum"), "3") << "the Pirate game starts afresh at once";
    ASSERT_TRUE(Until([this] { return game->view.picking; }, 2));
    Frames(15);
    Tap(panel + "Item3");
    Tap(panel + "Item1");
    Frames(20);
    EXPECT_EQ(Text(panel + "Item3/money"), "$100");
    EXPECT_EQ(Text(panel + "Item1/money"), "$200");
    ASSERT_TRUE(Until([this] { return Drawn(std::string(kGame) + "/layout/bg"); }, 6));
    Frames(45);
    const auto frame = screen_.Draw();
    ASSERT_TRUE(frame);
    const auto shot = TestSupport::CompareWithGolden("bonus_s3_findme", frame.get());
    EXPECT_TRUE(shot.matches) << shot.message;
    Tap(panel + "Item5");
    EXPECT_TRUE(game->m_hasFoundMe);
    Frames(40);
    EXPECT_EQ(Text(panel + "Item5/money"), "$900");
    EXPECT_EQ(Text(panel + "Item2/money"), "$300");
    EXPECT_EQ(Text(panel + "Item4/money"), "$400");
    EXPECT_TRUE(Drawn(panel + "Item2/Bonus"));
    ASSERT_TRUE(Until([this] { return game->view.dialogShown; }, 3));
    Frames(15);
    EXPECT_EQ(Text(panel + "Item3/money"), "$100") << "no count-up on the Pirate machine";
    EXPECT_EQ(Text(panel + "Item1/money"), "$200");
    const std::string dialog = std::string(kGame) + "/layout/resultDlg/";
    EXPECT_EQ(Text(dialog + "winMoney"), "$1,900");
    EXPECT_EQ(Text(dialog + "resultDescribe"), "CONGRATULATIONS! YOU FOUND THE MERMAID");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "StartFishMiniGame"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "FoundFish"), sounds.end());
    Tap(dialog + "returnGameBtn");
    ASSERT_TRUE(Until([this] { return done == 1; }, 2));
    // Allows half a second more than the Greece test. The miss test below waits this same 3.5
    // seconds before it concludes that no achievement comes.
    ASSERT_TRUE(Until([this] { return !achievements.empty(); }, 3.5));
    EXPECT_EQ(achievements[0], (std::pair<std::int32_t, std::int64_t>{13, 1}));
}

TEST_F(PirateGames, AGlimpseOfTheMermaidBlinksOnAClosedItemWhileThePlayerWaits) {
    // The draw never repeats the previous position: a draw equal to it moves up (down at the top).
    using Zeph::MiniGame::PirateFindMeGame;
    // `drawn` is the position from the random draw, `last` the one shown before, `n` the number of
    // positions and `want` the expected answer. For {2, 2, 3, 1} the draw repeats position 2,
    // which is the top of three, so it moves down to 1. For {3, 0, 5, 3} nothing repeats and 3
    // stands.
    struct Draw {
        std::int32_t drawn, last, n, want;
    };
    for (const Draw d :
         {Draw{0, 1, 3, 0}, Draw{1, 1, 3, 2}, Draw{0, 0, 3, 1}, Draw{2, 2, 3, 1}, Draw{3, 0, 5, 3}})
        EXPECT_EQ(PirateFindMeGame::NextHint(d.drawn, d.last, d.n), d.want) << d.drawn << " " << d.last;

    const std::string panel = std::string(kGame) + "/layout/panel/";
    Tiles(10, {{0, 3}, {2, 3}, {4, 3}});
    Raise(302, {100, 200, 300, 900, 400}, 1, 600);
    ASSERT_TRUE(Until([this] { return game->view.picking; }, 2));
    // Two misses leave three items closed and one pick open. That is the state in which the hint
    // runs.
    Tap(panel + "Item1");
    Tap(panel + "Item2");
    ASSERT_TRUE(Until([this] { return Pirate()->m_isInitOK; }, 6));
    EXPECT_EQ(Pirate()->m_meGOs.size(), 3u) << "the glimpses of the three closed items";
    // Counts the glimpses that are showing, each active flag adding 0 or 1. The test needs to see
    // exactly one at a time and none in between.
    auto shown = [this] {
        int n = 0;
        for (Engine::GameObject* me : Pirate()->m_meGOs)
            n += me->activeSelf();
        return n;
    };
    ASSERT_TRUE(Until([&] { return shown() == 1; }, 0.2));
    EXPECT_FALSE(Drawn(panel + "Item1/me")) << "a picked item shows no glimpse";
    ASSERT_TRUE(Until([&] { return shown() == 0; }, 1.0));
    // Remembered while no glimpse is showing, so the comparison after the next one is between two
    // separate draws.
    const std::int32_t first = Pirate()->lastIndex;
    ASSERT_TRUE(Until([&] { return shown() == 1; }, 3.0));
    EXPECT_NE(Pirate()->lastIndex, first);
    Tap(panel + "Item3");  // the third miss ends the hint
    ASSERT_TRUE(Until([this] { return game->view.dialogShown; }, 4));
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(Text(std::string(kGame) + "/layout/resultDlg/resultDescribe"), "YOU DIDN'T FIND THE MERMAID");
    Tap(std::string(kGame) + "/layout/resultDlg/returnGameBtn");
    ASSERT_TRUE(Until([this] { return done == 1; }, 2));
    // As long as the find test allows for its achievement to arrive, so an empty list here means
    // that a miss really reports none.
    Frames(static_cast<int>(3.5 / kFrame));
    EXPECT_TRUE(achievements.empty());
}

// Flights start 0.3 seconds apart: one copy shows at 0.35 s and two at 0.65 s. With n scatters
// free play begins at 0.3 x n + 1 s and the result ends at 0.3 x n + 3 s. Four scatters give 2.2 s
// and 4.2 s.
TEST_F(PirateGames, ScattersFlyOneAfterAnotherToTheFreeSpinDisplay) {
    Tiles(9, {{0, 2}, {1, 3}, {3, 4}, {4, 3}});
    Raise(301, {}, 1, 0);
    EXPECT_EQ(sounds.back(), "MoreThan3Parrot");
    // Hides the fixture's `game` within this test. Here it is the object of the free-play game,
    // whose children are counted, and not the find-me component.
    Engine::GameObject* game = Find("miniGame/games/PriateFreePlayGame");
    EXPECT_EQ(game->childCount(), 1 + 4);
    // Starts at child 1 because child 0 belongs to the game itself. The copies exist from the
    // start but are inactive until their turn, so the child count alone would not show the order
    // of the flights.
    auto flying = [game] {
        int n = 0;
        for (int i = 1; i < game->childCount(); ++i)
            n += game->GetChild(i)->activeSelf();
        return n;
    };
    EXPECT_EQ(flying(), 0) << "each copy shows when its flight starts";
    Frames(static_cast<int>(0.35 / kFrame));
    EXPECT_EQ(flying(), 1);
    Frames(static_cast<int>(0.3 / kFrame));
    EXPECT_EQ(flying(), 2);
    // Takes off the 0.65 seconds already run, which brings the clock to 2.1 s, just before free
    // play is due at 2.2 s.
    Frames(static_cast<int>((2.1 - 0.65) / kFrame));
    EXPECT_FALSE(Find("Bottom/freePlayMiniResult")->activeSelf());
    Frames(static_cast<int>(0.2 / kFrame));
    EXPECT_TRUE(Find("Bottom/freePlayMiniResult")->activeSelf()) << "free play at 0.3 x 4 + 1 s";
    EXPECT_EQ(game->childCount(), 1);
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(Until([this] { return done == 1; }, 2.1));
    EXPECT_TRUE(Find("effectCamera/FxFreeGame")->activeSelf());

    sounds.clear();
    // Turns the first round's scatters back into plain symbols. If they stayed, more than three
    // would be in view and the sound for exactly three would not be the one played.
    Tiles(1, {{0, 2}, {1, 3}, {3, 4}, {4, 3}});
    Tiles(9, {{0, 3}, {2, 3}, {4, 3}});
    Raise(301, {}, 1, 0);
    EXPECT_EQ(sounds.back(), "Exact3Parrot");
    Frames(static_cast<int>(3.8 / kFrame));
    EXPECT_EQ(done, 1) << "three flights end at 0.3 x 3 + 3 s";
    ASSERT_TRUE(Until([this] { return done == 2; }, 0.2));
}

// For result 303 the total is added to the pot, the multiplier says whether the meter moves (1) or
// not (0), and the bonus payout is the meter's new percentage.
TEST_F(PirateGames, ThePotCountsUpAndTheMeterMovesWhenItsStarLands) {
    // No get-data reply and no local keys: an empty pot and meter.
    EXPECT_EQ(Text(std::string(kPot) + "prizePotLabel"), "0");
    EXPECT_EQ(Text(std::string(kPot) + "meter/percentLabel"), "0%");
    auto* pot = Find("miniGame/games/PriatePrizePotGame")->GetComponent<Zeph::MiniGame::PriatePrizePotGame>();
    ASSERT_NE(pot, nullptr);

    Raise(303, {}, 0, 500, 70);
    Frames(1);
    EXPECT_EQ(done, 1) << "a pot result without a meter move ends on the next frame";
    Frames(static_cast<int>(0.6 / kFrame));
    EXPECT_EQ(Text(std::string(kPot) + "prizePotLabel"), "500");
    // The result carried 70, but with a multiplier of 0 the meter keeps its old value.
    EXPECT_EQ(Text(std::string(kPot) + "meter/percentLabel"), "0%");

    Raise(303, {}, 1, 0, 55);
    EXPECT_EQ(sounds.back(), "FoundFish");
    // The result ends well before its star lands, so the meter goes on moving after the callback.
    // Don't take `done` as a sign that the picture is at rest.
    ASSERT_TRUE(Until([this] { return done == 2; }, 0.1));
    EXPECT_EQ(pot->lPercent, 0) << "the meter waits for its star";
    ASSERT_TRUE(Until([pot] { return pot->lPercent == 55; }, 2.5));
    Frames(static_cast<int>(0.6 / kFrame));
    EXPECT_EQ(Text(std::string(kPot) + "meter/percentLabel"), "55%");
    EXPECT_NEAR(pot->_spritePercent->fillAmount(), 0.55f, 0.01f);

    // Amounts stay 64-bit: a pot near the top of 32 bits grows past it.
    pot->lPrizePot = 2'147'483'000;
    Raise(303, {}, 0, 5000, 55);
    Frames(static_cast<int>(0.6 / kFrame));
    EXPECT_EQ(Text(std::string(kPot) + "prizePotLabel"), "2,147,488,000");

    Raise(303, {}, 1, 0, 100);
    // Checked before any frame runs: the amount is cleared as the result is taken, long before the
    // meter shows 100.
    EXPECT_EQ(pot->lPrizePot, 0) << "a full meter empties the kept pot";
    // A full meter holds the result for about two seconds. The move to 55 percent ended within a
    // tenth of a second.
    Frames(static_cast<int>(1.9 / kFrame));
    EXPECT_EQ(done, 3);
    ASSERT_TRUE(Until([this] { return done == 4; }, 0.2));
    ASSERT_TRUE(Until([pot] { return pot->lPercent == 100; }, 1.0));
}

TEST_F(PirateGames, TheAwardShowCountsThePotUpAndEndsAfterSevenSeconds) {
    // Fills the pot first, so that there is a text to disappear when the award show starts. This
    // result ends as well, which is why `done` is already 1 during the show.
    Raise(303, {}, 0, 800, 40);
    Frames(static_cast<int>(0.6 / kFrame));
    ASSERT_EQ(Text(std::string(kPot) + "prizePotLabel"), "800");
    Raise(304, {}, 0, 1234567);
    // No frame has run since the result was raised, so the achievement is reported at the start of
    // the show and not at its end.
    ASSERT_FALSE(achievements.empty());
    EXPECT_EQ(achievements.back(), (std::pair<std::int32_t, std::int64_t>{20, 1}));
    Frames(static_cast<int>(0.6 / kFrame));
    EXPECT_EQ(Text(std::string(kPot) + "prizePotLabel"), "");
    EXPECT_EQ(Text(std::string(kPot) + "meter/percentLabel"), "");
    // Brings the show to 3.0 s, where the picture is taken. The next steps reach 5.1 s with the
    // full amount on the plate and 6.9 s with the show still running, and the end comes within the
    // 0.2 seconds after that.
    Frames(static_cast<int>(2.4 / kFrame));
    const auto frame = screen_.Draw();
    ASSERT_TRUE(frame);
    const auto shot = TestSupport::CompareWithGolden("bonus_s3_award", frame.get());
    EXPECT_TRUE(shot.matches) << shot.message;
    Frames(static_cast<int>(2.1 / kFrame));
    EXPECT_EQ(Text("effectCamera/goldNumber"), "1,234,567");
    EXPECT_EQ(done, 1);
    Frames(static_cast<int>(1.8 / kFrame));
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(Until([this] { return done == 2; }, 0.2));
}

// The award show's chest and plate play their effects on the chest's clip, as drawn: the pot's
// sack flies into the chest with a glow trailing it, rays stand behind the chest in their own
// draw order, a sparkle circles it, a shine bursts as the digits come; on the plate a spark runs
// round the edge, a glint sweeps across and the bar fills with the count and then lights; when
// the show is over the chest has taken all of it away.
TEST_F(PirateGames, TheAwardShowsEffectsPlayOnTheChestsClipAndGoWithIt) {
    // Collects a fresh list on each call. Commands found in a list live inside it, so they are
    // lost when the variable is given the next list. Positions needed for a later comparison are
    // therefore copied out as plain values before that.
    const auto drawn = [] {
        auto list = std::make_shared<Render::RenderList>();
        Render::Collect(*list);
        return list;
    };
    // The first command whose path contains `part` and ends with `end`.
    const auto find = [](const Render::RenderList& list, const std::string& part,
                         const std::string& end) -> const Render::Command* {
        for (const auto& c : list)
            if (c.path.find(part) != std::string::npos && c.path.size() >= end.size() &&
                c.path.compare(c.path.size() - end.size(), end.size(), end) == 0)
                return &c;
        // Null means that no such command was drawn. With an empty `end` every path containing
        // `part` matches, which is how the last checks make sure that nothing at all is left below
        // the chest and the plate.
        return nullptr;
    };
    const std::string box = "effectCamera/boxFx";
    const std::string plate = "effectCamera/goldNumber";
    Raise(304, {}, 0, 1234567);
    Frames(static_cast<int>(0.25 / kFrame));
    auto list = drawn();
    const Render::Command* sack = find(*list, box, "/potSack");
    const Render::Command* trail = find(*list, box, "/trail");
    ASSERT_TRUE(sack && trail);
    // A copy, as `list` is replaced below and the command goes with it.
    const float sackX = sack->bounds().center().x;
    EXPECT_GT(sackX, -470.f) << "the sack has left the pot";
    EXPECT_LT(sackX, -10.f) << "and not yet reached the chest";
    EXPECT_LT(trail->bounds().center().x, sackX) << "the glow trails the sack";
    EXPECT_EQ(find(*list, box, "/rays"), nullptr);

    Frames(static_cast<int>(0.35 / kFrame));  // 0.6 s
    list = drawn();
    EXPECT_EQ(find(*list, box, "/potSack"), nullptr);
    const Render::Command* rays = find(*list, box, "/rays");
    const Render::Command* chest = find(*list, box, "/chest/chest");
    ASSERT_TRUE(rays && chest);
    // The effect has a draw order of its own, and the comparison of whole keys on the next line
    // settles that it is drawn before the chest and so lies behind it.
    EXPECT_EQ(rays->key.order, 43);
    EXPECT_LT(rays->key, chest->key) << "the rays stand behind the chest";
    const Render::Command* sparkle = find(*list, box, "/sparkle");
    ASSERT_TRUE(sparkle);
    // Kept for the comparison 0.4 seconds later. Distance alone would pass for a sparkle that flew
    // off, so its distance of about 270 from the centre is checked as well.
    const Engine::Vector2 sparkleAt = sparkle->bounds().center();
    Frames(static_cast<int>(0.4 / kFrame));  // 1.0 s
    list = drawn();
    EXPECT_EQ(find(*list, box, "/trail"), nullptr);
    sparkle = find(*list, box, "/sparkle");
    ASSERT_TRUE(sparkle);
    const Engine::Vector2 sparkleNow = sparkle->bounds().center();
    EXPECT_GT(std::hypot(sparkleAt.x - sparkleNow.x, sparkleAt.y - sparkleNow.y), 50.f)
        << "the sparkle moves round";
    EXPECT_NEAR(std::hypot(sparkleNow.x, sparkleNow.y), 270.f, 40.f) << "on its circle round the chest";

    Frames(static_cast<int>(0.6 / kFrame));  // 1.6 s
    list = drawn();
    EXPECT_NE(find(*list, "effectCamera/ExpShine", "/shine"), nullptr) << "the shine as the digits come";

    Frames(static_cast<int>(0.5 / kFrame));  // 2.1 s
    list = drawn();
    const Render::Command* spark = find(*list, plate, "/PlateSpark");
    const Render::Command* glint = find(*list, plate, "/glint");
    const Render::Command* bar = find(*list, plate, "/bar");
    ASSERT_TRUE(spark && glint && bar);
    const Engine::Vector2 sparkAt = spark->bounds().center();
    // The smooth path bows a little out past the corners it turns round.
    const float ax = std::fabs(sparkAt.x), ay = std::fabs(sparkAt.y);
    // Accepts a frame-shaped band round the plate: no farther out than 255 by 70, and at least 225
    // sideways or 45 up or down. A spark at (100, 60) lies on the edge and passes, while one at
    // (100, 20) is inside the plate and fails.
    EXPECT_TRUE(ax <= 255 && ay <= 70 && (ax >= 225 || ay >= 45))
        << "the spark runs on the plate's edge: " << sparkAt.x << ", " << sparkAt.y;
    const float glintX = glint->bounds().center().x;
    EXPECT_LE(std::fabs(glintX), 221.f);
    // The bar follows the count, so shortly after the digits appear it must have started but be
    // far from full. The wide range leaves room for the exact curve to change.
    EXPECT_GT(bar->fill.amount, 0.05f);
    EXPECT_LT(bar->fill.amount, 0.35f);
    EXPECT_EQ(find(*list, plate, "/barGlow"), nullptr);
    Frames(static_cast<int>(0.3 / kFrame));
    list = drawn();
    spark = find(*list, plate, "/PlateSpark");
    glint = find(*list, plate, "/glint");
    ASSERT_TRUE(spark && glint);
    const Engine::Vector2 sparkNow = spark->bounds().center();
    // The spark and the glint are compared with their places 0.3 seconds earlier. A single look
    // could not tell a running effect from one standing still at the right spot.
    EXPECT_GT(std::hypot(sparkNow.x - sparkAt.x, sparkNow.y - sparkAt.y), 20.f);
    EXPECT_GT(std::fabs(glint->bounds().center().x - glintX), 20.f);

    Frames(static_cast<int>(2.8 / kFrame));  // 5.2 s: the count is done
    list = drawn();
    bar = find(*list, plate, "/bar");
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->fill.amount, 1.f);
    EXPECT_NE(find(*list, plate, "/barGlow"), nullptr) << "the full bar lights";

    ASSERT_TRUE(Until([this] { return done == 1; }, 2.0));
    // One more frame after the end, so that what the show removed is also gone from the next
    // render list.
    Frames(1);
    list = drawn();
    EXPECT_EQ(find(*list, box, ""), nullptr) << "the chest took its effects away";
    EXPECT_EQ(find(*list, plate, ""), nullptr);
}

TEST_F(PirateGames, ResultsTheGamesCannotPlayEndAtOnce) {
    // Has no multiplier, unlike the Greece cases. Every result here is raised with 1, and the
    // cases differ in id, tiles and list.
    struct Case {
        const char* what;
        std::int32_t id;
        bool tiles;
        std::vector<std::int32_t> values;
    };
    const Case cases[] = {
        {"no bonus tile in view", 302, false, {1, 2, 3, 4, 5}},
        {"a list shorter than the items", 302, true, {1, 2, 3, 4}},
        {"an empty list", 302, true, {}},
        {"no scatter to fly", 301, false, {}},
    };
    int ended = 0;
    // The cases share one scene and run one after another, so each must leave the game ready for
    // the next. The check on `picking` after each result makes sure that no panel was opened.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::int32_t reel = 0; reel < 5; ++reel)
            reels->SetTileType(reels->Tile(reel, 3), c.tiles ? 10 : 1);
        Frames(1);
        Raise(c.id, c.values, 1, 100);
        EXPECT_EQ(done, ++ended);
        EXPECT_FALSE(game->view.picking);
    }
}

// The Witch games in their scene on the fixed clock: the pick of three tapped through hit
// testing (what the cards and the dialog show, against the server's amounts, and the pot
// emptied on return), the random wilds, the ghosts flying into the tray, the pot icons, the tray
// emptying into free play, and results they cannot play ending at once.
class WitchGames : public FindMeGames {
  protected:
    // The first two prefixes end in a slash because object names are added to them. `kBar` is a
    // complete path and has none.
    static constexpr const char* kPick = "miniGame/games/WitchOneIn3Game/";
    static constexpr const char* kTray = "mainbg/gameMain/ghostTray/";
    static constexpr const char* kBar = "mainbg/gameMain/potPanel/potBar";
    // Doesn't use Open, because this scene is not played through the find-me component. It does
    // the same work with Load, the reels and Plain.
    void SetUp() override {
        FindMeGames::SetUp();
        auto& data = Zeph::Data::DataManager::Instance();
        // Catches what the games store, in place of a real store. It is set before the scene
        // loads, so writes made during loading are seen too.
        data.setGameDataLong = [this](const std::string& key, std::int64_t v) { stored[key] = v; };
        screen = Load(Motion{"", "s9", "Witch", 0, {}, 0, 0, {}, 0, ""});
        ASSERT_NE(screen, nullptr);
        reels = Zeph::MiniGame::MachineReels();
        ASSERT_NE(reels, nullptr);
        Plain();
    }
    void TearDown() override {
        // The data manager outlives the fixture, and the function set in SetUp holds a pointer to
        // it. Clearing it first keeps later writes, even those made during the rest of the
        // teardown, from reaching a fixture that is going away.
        Zeph::Data::DataManager::Instance().setGameDataLong = nullptr;
        FindMeGames::TearDown();
    }
    // Paying symbols in every visible cell (reels of 3, 4, 5, 4 and 3 rows from position 2).
    void Plain() {
        // Asks every reel for positions 2 to 6 and skips those that the shorter reels lack. Reel 0
        // has 2 to 4, for example. The types are 0 to 7, so no ghost (9), pot icon (10) or wild
        // (11) is left over.
        for (std::int32_t reel = 0; reel < 5; ++reel)
            for (std::int32_t p = 2; p <= 6; ++p)
                if (Engine::GameObject* tile = reels->Tile(reel, p)) reels->SetTileType(tile, (reel + p) % 8);
        Frames(1);
    }
    // The bar's value from 0 to 1, or -1 when the bar or its component isn't there.
    float Bar() const {
        Engine::GameObject* o = Find(kBar);
        auto* bar = o ? o->GetComponent<UI::UIProgressBar>() : nullptr;
        return bar ? bar->value() : -1;
    }
    // Asks whether the object and all its parents are active. Such an object may still draw
    // nothing, so use Drawn where the picture matters.
    bool Shown(const std::string& path) const {
        Engine::GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    Zeph::MiniGame::OneIn3Game* Pick() const {
        // Cuts the closing slash off `kPick`, as the lookup needs the game's own path. The game
        // must be in the scene, which holds for every test of this suite.
        return Find(std::string(kPick).substr(0, std::string(kPick).size() - 1))
            ->GetComponent<Zeph::MiniGame::OneIn3Game>();
    }
    // The last value stored under each key.
    std::map<std::string, std::int64_t> stored;
};

// This result uses its fields in its own way: the multiplier argument carries the pot (12,500),
// the bonus payout carries the picked card's multiplier (4), and the total is their product,
// 50,000. The list holds the values for the two cards not picked.
TEST_F(WitchGames, TheTappedCardShowsItsMultiplierThenTheOthersThenTheDialogAndReturnEmptiesThePot) {
    const std::string cards = std::string(kPick) + "pickRoot/";
    Raise(603, {5, 2}, 12500, 50000, 4);
    ASSERT_TRUE(Shown(cards + "freePlay2"));
    Frames(10);  // the veil fades in
    Tap(cards + "freePlay2");
    Tap(cards + "freePlay1");  // only the first tap counts
    Tap(cards + "freePlay3");
    EXPECT_EQ(Text(cards + "freePlay1/OrderPanel/betLabel"), "");
    // `shown` counts from 0, so index 1 is the card freePlay2.
    ASSERT_TRUE(Until([this] { return !Pick()->shown[1].empty(); }, 1)) << "the turn's end shows the pick";
    EXPECT_EQ(Text(cards + "freePlay2/OrderPanel/betLabel"), "4");
    EXPECT_FALSE(Shown(cards + "freePlay1/OrderPanel/betLabel"));
    // Runs to just before the second is up, then just past it. Together the two checks pin the
    // moment without depending on a single frame.
    Frames(static_cast<int>(0.9 / kFrame));
    EXPECT_TRUE(Pick()->shown[0].empty()) << "the others wait 1 s";
    Frames(static_cast<int>(0.2 / kFrame));
    // The other cards take the list in order from left to right: freePlay1 gets 5 and freePlay3
    // gets 2.
    EXPECT_EQ(Text(cards + "freePlay1/OrderPanel/betLabel"), "5");
    EXPECT_EQ(Text(cards + "freePlay3/OrderPanel/betLabel"), "2");
    EXPECT_TRUE(result->ListData().empty()) << "the values are taken off the list as they show";
    const auto frame = screen_.Draw();
    ASSERT_TRUE(frame);
    const auto shot = TestSupport::CompareWithGolden("bonus_s9_pick", frame.get());
    EXPECT_TRUE(shot.matches) << shot.message;
    ASSERT_TRUE(Until([this] { return Pick()->dialogShown; }, 2.5));
    EXPECT_FALSE(Shown(cards + "freePlay1"));
    Frames(12);  // the dialog grows and rises in
    // The prize the dialog reports is the server's TotalPayout, with the pot and the multiplier.
    EXPECT_EQ(Text(std::string(kPick) + "resultDlg/resultLabel"), "12,500 x 4 = 50,000");
    // Fills the bar by hand. Without this an empty bar after the return could simply be one that
    // was empty all along.
    Find(kBar)->GetComponent<UI::UIProgressBar>()->SetValue(1);
    Tap(std::string(kPick) + "resultDlg/returnBtn");
    // The return takes a moment: the result is still open after 0.3 seconds and ends within the
    // next 0.2.
    Frames(static_cast<int>(0.3 / kFrame));
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(Until([this] { return done == 1; }, 0.2));
    EXPECT_FLOAT_EQ(Bar(), 0);
    EXPECT_EQ(stored["s9_p"], 0);
    EXPECT_EQ(stored["s9_pe"], 0);
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_FALSE(Shown(std::string(kPick) + "resultDlg"));
    EXPECT_FALSE(Shown(std::string(kPick) + "bg"));
    // The cards are cleared for the next round, so old multipliers don't show when the game opens
    // again.
    EXPECT_EQ(Text(cards + "freePlay2/OrderPanel/betLabel"), "");
}

// A cell is one number: the row, counted from the top, in the high 16 bits and the reel in the low
// 16. 65538 is 1 x 65536 + 2, so row 1 of reel 2. That reel's five rows fill positions 6 down to
// 2, which makes row 1 position 5. The value 0 is the top of reel 0, position 4.
TEST_F(WitchGames, NamedCellsTurnWildWhenTheirMagicLands) {
    // Row 1 of the middle reel (position 5), the top cell of reel 0 (position 4), and a cell named twice.
    Raise(606, {65538, 0, 65538}, 1, 0);
    // Just before the magic lands the cells still have their old symbols. They change and the
    // result ends within the next 0.2 seconds, and the cell named twice does no harm.
    Frames(static_cast<int>(1.1 / kFrame));
    EXPECT_NE(reels->GetTileType(reels->Tile(2, 5)), 11);
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(Until([this] { return done == 1; }, 0.2));
    EXPECT_EQ(reels->GetTileType(reels->Tile(2, 5)), 11);
    EXPECT_EQ(reels->GetTileType(reels->Tile(0, 4)), 11);
    EXPECT_NE(reels->GetTileType(reels->Tile(0, 3)), 11) << "only the named cells change";
}

TEST_F(WitchGames, GhostsFlyIntoTheSlotOfTheServersCount) {
    // Two ghosts on reel 0 give one flight, from the lower.
    for (const auto& [reel, p] : std::vector<std::pair<int, int>>{{0, 2}, {0, 4}, {2, 5}, {4, 3}})
        reels->SetTileType(reels->Tile(reel, p), 9);
    Frames(1);
    auto* tray = Find("miniGame/games/WitchFlyGosht")->GetComponent<Zeph::MiniGame::WitchFlyGosht>();
    // The tray has ten slots. The label's "/10" and the limit applied to a count of 12 below both
    // follow from this.
    ASSERT_EQ(tray->_listItems.size(), 10u);
    // For result 605 the total is the number of ghosts collected so far, as the server counts
    // them, and not a payout. Three ghosts fly here, yet slot 7 is filled.
    Raise(605, {}, 1, 7);
    EXPECT_EQ(tray->_itemGOs.size(), 3u);
    Frames(static_cast<int>(2.2 / kFrame));
    EXPECT_FALSE(Shown(std::string(kTray) + "Box7"));
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(Until([this] { return done == 1; }, 0.2));
    EXPECT_TRUE(Drawn(std::string(kTray) + "Box7"));
    EXPECT_FALSE(Drawn(std::string(kTray) + "Box6")) << "the slots before it stay as they were";
    EXPECT_TRUE(Drawn(std::string(kTray) + "Box6_bg"));
    EXPECT_EQ(Text(std::string(kTray) + "ghostLabel"), "7/10");
    // A count past the slots fills the last one.
    Raise(605, {}, 1, 12);
    ASSERT_TRUE(Until([this] { return done == 2; }, 2.5));
    // The game writes the limited count back into the shared record, so 12 raised becomes 10 for
    // whoever reads the result afterwards.
    EXPECT_EQ(result->TotalPayout(), 10);
    EXPECT_EQ(Text(std::string(kTray) + "ghostLabel"), "10/10");
    // Free play: the tray empties into the spin button, one slot every 0.15 s.
    Raise(601, {}, 1, 0, 8);
    // At 2.3 seconds slot 10 is already empty while the label still shows the old count. The label
    // changes in one step to 0/10 when free play begins, so it doesn't follow the slots one by
    // one.
    Frames(static_cast<int>(2.3 / kFrame));
    EXPECT_EQ(Text(std::string(kTray) + "ghostLabel"), "10/10");
    EXPECT_FALSE(Drawn(std::string(kTray) + "Box10"));
    EXPECT_TRUE(Drawn(std::string(kTray) + "Box10_bg"));
    ASSERT_TRUE(Until([this] { return Text(std::string(kTray) + "ghostLabel") == "0/10"; }, 0.2));
    EXPECT_TRUE(screen->freePlayData().isFreePlay);
    // Free play has started, but the result of the tray stays open for about two seconds more.
    EXPECT_EQ(done, 2);
    ASSERT_TRUE(Until([this] { return done == 3; }, 2.1));
}

// The total of result 604 is the bar's percentage: 60 gives a value of 0.6. Three icons on two
// reels make two flights.
TEST_F(WitchGames, PotIconsFlyToTheBarWhichThenShowsTheServersPercent) {
    reels->SetTileType(reels->Tile(1, 3), 10);
    reels->SetTileType(reels->Tile(1, 4), 10);  // one icon per reel
    reels->SetTileType(reels->Tile(3, 2), 10);
    Frames(1);
    auto* pot = Find("miniGame/games/WitchPrizePotGame")->GetComponent<Zeph::MiniGame::WitchPrizePotGame>();
    const float before = Bar();
    Raise(604, {}, 1, 60);
    EXPECT_EQ(pot->_itemGOs.size(), 2u);
    Frames(static_cast<int>(1.4 / kFrame));
    // The bar keeps its old value while the icons are in the air and takes the new one as they
    // land, between 1.4 and 1.6 seconds.
    EXPECT_FLOAT_EQ(Bar(), before);
    Frames(static_cast<int>(0.2 / kFrame));
    EXPECT_FLOAT_EQ(Bar(), 0.6f);
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(Until([this] { return done == 1; }, 0.6));
}

TEST_F(WitchGames, ResultsTheGamesCannotPlayEndAtOnce) {
    struct Case {
        const char* what;
        std::int32_t id;
        std::int32_t tileType;  // put in every visible cell; 0: plain symbols
        std::vector<std::int32_t> values;
        std::int32_t total;
    };
    // For the last case, 7 names reel 7, (9 << 16) | 0 names row 9 of reel 0, and -1 names nothing
    // at all. None is a cell of the window, so there is no cell left to change.
    const Case cases[] = {
        {"no ghost in view", 605, 0, {}, 3},
        {"a ghost count of 0", 605, 9, {}, 0},
        {"a negative ghost count", 605, 9, {}, -4},
        {"a list shorter than the cards", 603, 0, {5}, 100},
        {"an empty list", 603, 0, {}, 100},
        {"no bonus tile in view", 604, 0, {}, 60},
        {"no cell named", 606, 0, {}, 0},
        {"cells outside the window", 606, 0, {7, (9 << 16) | 0, -1}, 0},
    };
    int ended = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed for each case, because a case may fill the whole window with ghosts. Those would
        // otherwise still be in view for the next one.
        Plain();
        if (c.tileType)
            for (std::int32_t reel = 0; reel < 5; ++reel)
                for (std::int32_t p = 2; p <= 6; ++p)
                    if (Engine::GameObject* tile = reels->Tile(reel, p)) reels->SetTileType(tile, c.tileType);
        // Read before the result is raised, so the check below shows that a result which cannot be
        // played leaves the pot bar alone as well.
        const float bar = Bar();
        Raise(c.id, c.values, 1, c.total, 2);
        EXPECT_EQ(done, ++ended);
        EXPECT_FALSE(Pick()->dialogShown);
        EXPECT_FLOAT_EQ(Bar(), bar);
    }
}

// The gift games of RuzavEzirud (s1) and s10 in their scenes, tapped through hit testing on the
// fixed clock: the free-spins pick, the envelope's prize against the result's TotalPayout, the
// box row, and results they cannot play ending at once.
struct GiftMachine {
    const char* machine;
    const char* scene;
    // The ids of the results that the three gift games answer to. They differ between the
    // machines, so tests take them from here and never write them out.
    std::int32_t freePlay, envelope, box;
    // Names of the games' objects below "miniGame/games/". They stay empty for a machine whose
    // tests don't play these games.
    const char* freeGame;
    const char* envelopeGame;
    const char* boxGame;
};
// The order matters: the wheel suite at the end takes its machine by index and needs s10 to stay
// the second row.
const GiftMachine kGiftMachines[] = {
    {"s1", "RuzavEzirud", 151, 152, 154, "RuzavEzirudFreePlayGame", "FruistFiestaEnvelopeGame",
     "RuzavEzirudBoxGame"},
    {"s10", "IceFire", 611, 612, 614, "S10FreePlayGame", "S10EnvelopeGame", "S10BoxGame"},
};

// Also the base of WheelGames and Classic7Wheels, each with a machine of its own. gtest ties a
// TEST_P to the suite it names, so the gift tests do not run again for those two.
class GiftGames : public ScreenFixture<Zeph::Slot::SlotMachine>,
                  public ::testing::WithParamInterface<GiftMachine> {
  protected:
    // Loads the machine named by the parameter, gives the screen its services and fills the reels.
    // It works with ASSERTs throughout, so members such as `screen` and `reels` may still be null
    // if it stopped early, and a derived SetUp must check for that.
    void SetUp() override {
        ScreenFixture::SetUp();
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
        App::WireMachineScreen();
        std::string error;
        ASSERT_TRUE(screen_.Open(&error)) << error;
        const GiftMachine& g = GetParam();
        // Of the machines used with this fixture, s1 is the one that comes with the client. The
        // others need their download before the scene can load.
        if (std::string(g.machine) != "s1") {
            bundle_ = TestSupport::LoadMachineBundle(g.machine);
            ASSERT_TRUE(bundle_) << "no download of " << g.machine;
        }
        ASSERT_TRUE(Engine::SceneManager::LoadScene(g.scene));
        screen = SlotBase::Inst();
        ASSERT_NE(screen, nullptr);
        std::ifstream machine(std::filesystem::path(MARZELLE_DATA_DIR) / "machines" /
                              (std::string(g.machine) + ".json"));
        const auto data = nlohmann::ordered_json::parse(machine, nullptr, false);
        for (const auto& line : data["payLines"])
            paylines_.push_back(line.get<std::vector<std::int32_t>>());
        auto services = SceneServices(*screen);
        services.paylines = [this] { return &paylines_; };
        screen->SetServices(std::move(services));
        Frames(2);
        reels = Zeph::MiniGame::MachineReels();
        ASSERT_NE(reels, nullptr);
        // Uses types 0 to 4, not 0 to 7 as the other fixtures do, because 6 is the box symbol
        // here. With % 8 the cell at reel 4, position 2 would become a box, with % 5 it becomes 1,
        // and the case without a box in view depends on that.
        for (std::int32_t reel = 0; reel < 5; ++reel)
            for (std::int32_t p = 2; p <= 6; ++p)
                if (Engine::GameObject* tile = reels->Tile(reel, p)) reels->SetTileType(tile, (reel + p) % 5);
        Events::Messenger::AddListener<std::int32_t, std::int64_t>("ach_callback",
                                                                   [this](std::int32_t k, std::int64_t v) {
                                                                       achievements.push_back({k, v});
                                                                   });
        Frames(1);
    }
    // Runs even when SetUp stopped early, hence the check on the download.
    void TearDown() override {
        if (bundle_) bundle_->Unload();
        screen_.Close();
        ScreenFixture::TearDown();
    }
    Engine::GameObject* Find(const std::string& path) const { return screen->gameObject()->FindChild(path); }
    std::string Games() const { return "miniGame/games/"; }
    // The arguments come in the order bonus, total, multiplier, which differs from FindMeGames.
    // All are plain integers, so the compiler won't notice a mix-up.
    void Raise(std::int32_t id, std::int32_t bonus, std::int32_t total, std::int32_t multiplier) {
        result = std::make_shared<MiniGameResult>("gift", id);
        result->ResultType(Zeph::Data::MiniGameResultType::BONUS);
        result->BonusPayout(bonus);
        result->TotalPayout(total);
        result->Multiplier(multiplier);
        Zeph::MiniGame::MiniGameController::Instance()->ProcessMiniGame({result}, [this] { ++done; });
    }
    // Returns as soon as the condition holds, having run no more frames than needed. The time left
    // over is not made up, so later steps count from the moment the condition came true.
    bool Until(const std::function<bool()>& cond, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !cond(); ++i)
            Frames(1);
        return cond();
    }
    void Tap(const std::string& path) {
        Engine::GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        auto* widget = o->GetComponent<UI::UIWidget>();
        ASSERT_NE(widget, nullptr) << path;
        UI::UICamera::Tap(widget->worldRect().center());
        Frames(1);
    }
    // Joins the drawn lines with spaces and gives an empty string when the path draws nothing.
    std::string Text(const std::string& path) const {
        Render::RenderList list;
        Render::Collect(list);
        const Render::Command* c = list.Find(screen->gameObject()->name() + "/" + path);
        if (!c || c->text.lines.empty()) return "";
        std::string out;
        for (const auto& line : c->text.lines)
            out += (out.empty() ? "" : " ") + line.text;
        return out;
    }
    bool Drawn(const std::string& path) const {
        Render::RenderList list;
        Render::Collect(list);
        return list.Find(screen->gameObject()->name() + "/" + path) != nullptr;
    }
    // Draws the current frame and compares it with the named reference. A mismatch is recorded
    // without stopping the test, so the checks after it still run.
    void Picture(const std::string& golden) {
        const auto frame = screen_.Draw();
        ASSERT_TRUE(frame);
        const auto shot = TestSupport::CompareWithGolden(golden, frame.get());
        EXPECT_TRUE(shot.matches) << shot.message;
    }

    std::shared_ptr<Engine::AssetBundle> bundle_;
    TestSupport::OffscreenScreen screen_;
    SlotBase* screen = nullptr;
    Zeph::MiniGame::IMachineReels* reels = nullptr;
    std::vector<std::vector<std::int32_t>> paylines_;
    std::shared_ptr<MiniGameResult> result;
    int done = 0;
    std::vector<std::pair<std::int32_t, std::int64_t>> achievements;
};

// The bonus payout is the number of free spins, here 12, and it shows on whichever gift is tapped.
// The others stay blank. The gifts are gone when the free-spin display appears, and the result
// ends later still.
TEST_P(GiftGames, ATappedGiftShowsTheFreeSpinsAndFreePlayBegins) {
    const GiftMachine& g = GetParam();
    const std::string root = Games() + g.freeGame + "/pickRoot/";
    for (const auto& [reel, p] : std::vector<std::pair<int, int>>{{0, 3}, {2, 4}, {3, 2}, {4, 4}})
        reels->SetTileType(reels->Tile(reel, p), 9);
    Frames(1);
    Raise(g.freePlay, 12, 0, 1);
    // Lets the gifts come in first, both for the picture and so that the tap finds them in place.
    Frames(int(0.7 / kFrame));
    Picture(std::string("bonus_") + g.machine + "_gifts");
    Tap(root + "freePlay2");
    Tap(root + "freePlay3");  // a second tap changes nothing
    Frames(int(0.3 / kFrame));
    EXPECT_EQ(Text(root + "freePlay2/label"), "12");
    EXPECT_EQ(Text(root + "freePlay3/label"), "");
    EXPECT_FALSE(Find("Bottom/freePlayMiniResult")->activeSelf());
    Frames(int(1.8 / kFrame));
    EXPECT_TRUE(Find("Bottom/freePlayMiniResult")->activeSelf());
    EXPECT_FALSE(Drawn(root + "freePlay2"));
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(Until([this] { return done == 1; }, 2.6));
    EXPECT_TRUE(Find("effectCamera/FxFreeGame")->activeSelf());
}

// The prize comes from the total alone. Bonus payout and multiplier are 0 in this result, and the
// label still counts up to 1,234,567.
TEST_P(GiftGames, TheEnvelopeCountsUpThePrizeTheServerPaid) {
    const GiftMachine& g = GetParam();
    const std::string root = Games() + g.envelopeGame + "/envelopeRoot/";
    Raise(g.envelope, 0, 1234567, 0);
    Frames(int(0.9 / kFrame));
    EXPECT_TRUE(Drawn(root + "envelopTipsLabel"));
    Tap(root + "envelopBtn");
    Tap(root + "envelopBtn");  // the tap is taken once
    Frames(int(0.7 / kFrame));
    EXPECT_TRUE(Drawn(root + "envelopTokenLabel"));
    // The button goes once it is pressed, and the second tap must not start the count again or end
    // the game sooner.
    EXPECT_FALSE(Drawn(root + "envelopBtn"));
    Frames(int(1.0 / kFrame));
    // The prize shown is exactly the result's, with 64-bit room to spare.
    EXPECT_EQ(Text(root + "envelopTokenLabel"), "1,234,567");
    Picture(std::string("bonus_") + g.machine + "_envelope");
    ASSERT_TRUE(Until([this] { return done == 1; }, 1.5));
    EXPECT_FALSE(Drawn(root + "envelopTokenLabel"));
}

// For the box game the multiplier is the number of the box to fill, from 1 to 5. Box 3 fills and
// the result ends. Box 5 completes the row, so it is drawn first with the result still open, and
// the end comes after the whole row has flown off.
TEST_P(GiftGames, BoxesFillUpToTheLastThenFlyAway) {
    const GiftMachine& g = GetParam();
    const std::string row = Games() + g.boxGame + "/giftBoxes/";
    reels->SetTileType(reels->Tile(1, 3), 6);
    reels->SetTileType(reels->Tile(3, 2), 6);
    Frames(1);
    Raise(g.box, 0, 0, 3);
    ASSERT_TRUE(Until([this] { return done == 1; }, 1.2));
    EXPECT_TRUE(Drawn(row + "Box3"));
    // One achievement for each box filled, whether or not it completes the row, so the second
    // result brings the count to 2.
    EXPECT_EQ(achievements.size(), 1u);
    Raise(g.box, 0, 0, 5);
    ASSERT_TRUE(Until([&] { return Drawn(row + "Box5"); }, 1.2));
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(Until([this] { return done == 2; }, 1.8));
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(Drawn(row + "Box" + std::to_string(k))) << k;
    EXPECT_EQ(achievements.size(), 2u);
}

TEST_P(GiftGames, ResultsTheGamesCannotPlayEndAtOnce) {
    const GiftMachine& g = GetParam();
    struct Case {
        const char* what;
        bool boxInView;
        std::int32_t multiplier;
    };
    int ended = 0;
    // The row has five boxes, so 0, 6 and -3 all fall outside it. The first case has a valid box
    // number but no symbol for it to come from.
    for (const Case& c : {Case{"no box symbol in view", false, 2}, Case{"box 0", true, 0},
                          Case{"a box past the row", true, 6}, Case{"a negative box", true, -3}}) {
        SCOPED_TRACE(c.what);
        // This one cell decides whether a box is in view, as the fill in SetUp leaves none
        // elsewhere.
        reels->SetTileType(reels->Tile(2, 3), c.boxInView ? 6 : 1);
        Frames(1);
        Raise(g.box, 0, 0, c.multiplier);
        EXPECT_EQ(done, ++ended);
    }
}

// The wheel game of s10 in its scene: the bonus tiles fly, the wheel is built and dragged round
// through the pointer road (hit test, point cast, release), it rests on a sector of the server's
// multiple, and the dialog shows the record's win; the back button ends the game.
class WheelGames : public GiftGames {
  protected:
    // Null until the game has built its wheel, and so usable as a condition to wait for. It is
    // looked up anew each time, because a further turn may put another wheel in its place.
    Zeph::MiniGame::DragWheel* Wheel() const {
        Engine::GameObject* root = Find(Games() + "S10WheelGame/wheelRoot");
        Engine::GameObject* wheel = root ? root->FindChild("S10Wheel") : nullptr;
        return wheel ? wheel->GetComponent<Zeph::MiniGame::DragWheel>() : nullptr;
    }
    // The middle of the wheel as it stands on the screen, from which the drag's points are
    // measured. The wheel's face must already be in the scene.
    Engine::Vector2 FaceCentre() const {
        auto* face =
            Find(Games() + "S10WheelGame/wheelRoot/wheelCamera/wheelFace")->GetComponent<UI::UIWidget>();
        return face->worldRect().center();
    }
};

// The result stands for a line bet of 100 at a multiple of 500, which gives 50,000. The player's
// drag only starts the wheel: however it is thrown, it must come to rest on the multiple that the
// server sent.
TEST_P(WheelGames, TheWheelDraggedByPointerRestsOnTheServersMultipleAndTheDialogShowsTheWin) {
    const std::string root = Games() + "S10WheelGame/wheelRoot/";
    for (const auto& [reel, p] : std::vector<std::pair<int, int>>{{0, 3}, {2, 2}, {3, 4}, {4, 3}})
        reels->SetTileType(reels->Tile(reel, p), 10);
    Frames(1);
    Raise(613, 100 * 500, 100 * 500, 500);
    ASSERT_TRUE(Until([this] { return Wheel() != nullptr; }, 1.5));
    ASSERT_TRUE(Until([&] { return Drawn(root + "wheelCamera/wheelFace"); }, 1.0));
    Frames(int(2.0 / kFrame));  // the zoom in
    auto* wheel = Wheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->_rotating);
    // A drag: down on the wheel's right side, up and round, release.
    const Engine::Vector2 c = FaceCentre();
    // A point 120 units to the right of the centre, on the wheel but off its middle, so that the
    // moves which follow turn it.
    UI::UICamera::Press({c.x + 120, c.y});
    Frames(1);
    EXPECT_TRUE(wheel->dragging());
    // Six moves with a frame after each, so the wheel sees a drag with some speed and not a jump.
    // The last one ends at (72, -120) from the centre, the very point where the pointer is
    // released.
    for (int i = 1; i <= 6; ++i) {
        UI::UICamera::Move({c.x + 120 - 8.0f * i, c.y - 20.0f * i});
        Frames(1);
    }
    UI::UICamera::Release({c.x + 72, c.y - 120});
    Frames(1);
    EXPECT_TRUE(wheel->_rotating) << "the release spins the wheel";
    // Takes the picture in mid-turn, then waits for the wheel to stop by itself. The same drag on
    // the same clock must give the same picture each time.
    Frames(int(3.0 / kFrame));
    Picture("bonus_s10_wheel_turning");
    ASSERT_TRUE(Until([&] { return !wheel->_rotating; }, 14));
    // The wheel must reach the multiple by its own turning. The next line then reads the multiple
    // back from the angle it rests at.
    EXPECT_FALSE(wheel->_gaveUp);
    EXPECT_EQ(Zeph::MiniGame::WheelMultipleAt(wheel->WheelDegree()), 500);
    ASSERT_TRUE(Until([&] { return Text(root + "wheelResult/winResult") == "50,000"; }, 4.0));
    // The line bet is worked out from the record: 50,000 / 500 = 100.
    EXPECT_EQ(Text(root + "wheelResult/winInfo"), "line:100 x 500");
    EXPECT_FALSE(Drawn(root + "wheelResult/continueWheelGameBtn")) << "no turn the server did not decide";
    Frames(int(2.6 / kFrame));
    Picture("bonus_s10_wheel_result");
    EXPECT_EQ(result->TotalPayout(), 50000) << "the record keeps the server's total";
    Tap(root + "wheelResult/backMainGameBtn");
    EXPECT_TRUE(wheel->_exitGaming) << "the back button leaves the wheel";
    ASSERT_TRUE(Until([this] { return done == 1; }, 4.0));
    // The path without its closing slash is the root of the wheel view, which must be switched off
    // once the game is over.
    EXPECT_FALSE(Find(root.substr(0, root.size() - 1))->activeSelf());
    ASSERT_TRUE(Until([this] { return !achievements.empty(); }, 4.0)) << "a multiple of 500 or more";
    EXPECT_EQ(achievements.back().first, 11);
}

// The first turn is 40 x 200 = 8,000 and the second 40 x 75 = 3,000. The total of 11,000 is in the
// record from the beginning, so playing the second turn must not add to it.
TEST_P(WheelGames, AFurtherTurnIsOfferedOnlyWhenTheServerDecidedItAndChangesNoTotal) {
    const std::string root = Games() + "S10WheelGame/wheelRoot/";
    Raise(613, 40 * 200, 40 * 200 + 40 * 75, 200);
    // Set after the result was raised. This works because the game holds the same record and reads
    // the list later, when the first turn is over.
    result->ListData({75});  // one more turn, already in the total
    ASSERT_TRUE(Until([this] { return Wheel() != nullptr && Wheel()->_result != nullptr; }, 2.0));
    Tap("Bottom/BtnSpin");
    ASSERT_TRUE(Until([&] { return Text(root + "wheelResult/winInfo") == "line:40 x 200"; }, 20));
    EXPECT_EQ(Zeph::MiniGame::WheelMultipleAt(Wheel()->WheelDegree()), 200);
    Frames(int(2.6 / kFrame));
    ASSERT_TRUE(Drawn(root + "wheelResult/continueWheelGameBtn"));
    Tap(root + "wheelResult/continueWheelGameBtn");
    // A second tap must not use up another turn or build a second wheel.
    Tap(root + "wheelResult/continueWheelGameBtn");  // taken once
    // The first wheel already has its result and was spun, so the last condition is what tells the
    // new wheel from the old one.
    ASSERT_TRUE(Until(
        [this] { return Wheel() != nullptr && Wheel()->_result != nullptr && !Wheel()->_spinedWhell; }, 2.0));
    // The game moves the decided turn from the list into the record's multiplier, so the new wheel
    // plays it like a first turn.
    EXPECT_EQ(result->Multiplier(), 75);
    // Starts the second wheel with the spin message itself, where the first was started by a tap
    // on the button. Both ways must work.
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_DO_SPIN);
    ASSERT_TRUE(Until([&] { return Text(root + "wheelResult/winInfo") == "line:40 x 75"; }, 20));
    EXPECT_EQ(Text(root + "wheelResult/winResult"), "3,000");
    EXPECT_EQ(Zeph::MiniGame::WheelMultipleAt(Wheel()->WheelDegree()), 75);
    EXPECT_EQ(result->TotalPayout(), 40 * 200 + 40 * 75) << "the server's total, never added to";
    Frames(int(2.6 / kFrame));
    EXPECT_FALSE(Drawn(root + "wheelResult/continueWheelGameBtn")) << "no turn left";
    Tap(root + "wheelResult/backMainGameBtn");
    ASSERT_TRUE(Until([this] { return done == 1; }, 4.0));
}

// The wheel has no sector for 0, 60 or -50. Each result must end without a frame passing, even
// though it carries a payout.
TEST_P(WheelGames, MultiplesTheWheelCannotShowEndTheGameAtOnce) {
    int ended = 0;
    for (std::int32_t multiple : {0, 60, -50}) {
        SCOPED_TRACE(multiple);
        Raise(613, 1000, 1000, multiple);
        EXPECT_EQ(done, ++ended);
    }
}

// The Classic7 wheel bonus in its scene: the spin button, pressed through hit testing, turns the
// wheel onto a sector of the server's value on the fixed clock; the arrow stops on the server's
// bet, the result view shows the record's factors and total, and the back button ends the game.
const GiftMachine kClassic7{"s6", "Classic7", 0, 0, 0, "", "", ""};
// A prefix with a closing slash. The wheel is found below it as "Classic7Wheel" and the result
// view as "wheelResult".
constexpr const char* kC7Root = "miniGame/games/Classic7WheelGame/wheelRoot/";

// The screen's bonus results played through the scene's controller, as the client wires them.
class ControllerChain final : public Zeph::Slot::IMiniGameChain {
  public:
    // Passes the results and the callback on unchanged, so the screen learns of the end only when
    // the controller reports it.
    void ProcessMiniGame(const Zeph::Data::MiniGameResultList& results, std::function<void()> done) override {
        Zeph::MiniGame::MiniGameController::Instance()->ProcessMiniGame(results, std::move(done));
    }
};

class Classic7Wheels : public GiftGames {
  protected:
    // Adds to the base fixture what a real spin needs: bonus results in the server's reply are led
    // to the scene's games. The services are taken as they stand and only this part is replaced,
    // so the pay lines set by the base remain.
    void SetUp() override {
        GiftGames::SetUp();
        // An ASSERT that fails in the base SetUp leaves just that function and control returns
        // here. Without this check the next line could use a screen that was never found.
        if (HasFatalFailure()) return;
        auto services = screen->Services();
        services.miniGames = std::make_shared<ControllerChain>();
        screen->SetServices(std::move(services));
        Events::Messenger::AddListener<std::string, bool>(
            GameMessageType::GAME_MSG_PLAY_SOUND, [this](std::string name, bool) { sounds.push_back(name); });
    }
    bool Heard(const std::string& name) const {
        return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
    }
    std::vector<std::string> sounds;
    Zeph::MiniGame::Classic7WheelGame* Game() const {
        Engine::GameObject* o = Find("miniGame/games/Classic7WheelGame");
        return o ? o->GetComponent<Zeph::MiniGame::Classic7WheelGame>() : nullptr;
    }
    // Null before the wheel is built and after the game has removed it. Tests rely on both,
    // waiting for it to appear and later checking that it is gone.
    Zeph::MiniGame::Classic7DragWheel* Wheel() const {
        auto* game = Game();
        return game && game->_wheelObj ? game->_wheelObj->GetComponent<Zeph::MiniGame::Classic7DragWheel>()
                                       : nullptr;
    }
    // The bet is given in tenths, so 15 means 1.5. It travels in the record's multiplier and the
    // sector's value in the bonus payout. The number of lines is added after the result was
    // raised, which reaches the game because the record is shared.
    void RaiseWheel(std::int32_t value, std::int32_t tenths, std::int32_t lines, std::int32_t total) {
        Raise(451, value, total, tenths);
        result->LineNum(lines);
    }
    // The animator of one of the wheel's bet buttons, or null when the wheel or the button isn't
    // there.
    Anim::Animator* States(const std::string& path) const {
        Engine::GameObject* o = Find(std::string(kC7Root) + "Classic7Wheel/" + path);
        return o ? o->GetComponent<Anim::Animator>() : nullptr;
    }
    // A wheel of the template standing on its own in the scene, armed with `value` and `tenths`.
    Zeph::MiniGame::Classic7DragWheel* LoneWheel(std::int32_t value, std::int32_t tenths) {
        Engine::GameObject* o =
            Engine::Resources::Instantiate("Games/Classic7/Classic7Wheel", screen->gameObject());
        if (!o) return nullptr;
        auto record = std::make_shared<MiniGameResult>("wheel", 451);
        record->BonusPayout(value);
        record->Multiplier(tenths);
        auto* wheel = o->GetComponent<Zeph::MiniGame::Classic7DragWheel>();
        // The callback does nothing, as such a wheel stands outside the game and has nobody to
        // report to. Tests read its state directly.
        if (wheel) wheel->OnWheelGameInit(record, [] {});
        return wheel;
    }
};

// Where in its sector a rotation lies: (sector value, degrees past the sector's start edge).
std::pair<std::int32_t, float> Landing(float degrees) {
    // A sector is 14.4 degrees wide. A rotation of 30 degrees lies in sector 2, which starts at
    // 28.8, and so 1.2 degrees past the edge.
    const float w = Zeph::MiniGame::Classic7Wheel::kSectorDegrees;
    return {Zeph::MiniGame::Classic7Wheel::ValueAt(degrees), degrees - w * std::floor(degrees / w)};
}

// The whole road: the player's spin brings the server's reply with three bonus symbols and the
// wheel's result; the spin button, pressed again, turns the wheel and never the reels.
TEST_P(Classic7Wheels, APressedSpinLandsOnTheServersValueAndTheArrowStopsOnItsBet) {
    // The reply carries the balance before the spin; the server's after it is 300,000 - 250 + 27,000.
    const std::int64_t serverAfter = 300'000 - 250 + 27'000;
    // The same balance and bet as in `serverAfter`: 300,000 less 250, plus the win of 27,000,
    // makes 326,750. The cash label must show that at the end, once and not with the win added
    // twice.
    SlotSpinAck reply = Reply(300'000, 250);
    reply.set_matrix("[[11,2,3,4,5],[6,11,8,1,11],[3,4,5,11,7]]");
    reply.set_totalminigamepayout(27'000);
    auto* wheelResult = reply.add_gameresults();
    wheelResult->set_name("wheel");
    wheelResult->set_resulttype("BONUS");
    wheelResult->set_resultid(451);
    wheelResult->set_bonuspayout(120);
    wheelResult->set_multiplier(15);
    wheelResult->set_linenum(15);
    wheelResult->set_totalpayout(27'000);
    wheelResult->set_listdata("null");
    server_.script.push_back({reply, 0.5});
    // Taken before the wheel exists. The count must be the same when the game is over, which shows
    // that the wheel removed its listeners and left the screen's own in place.
    const std::size_t spinListeners = Events::Messenger::ListenerCount(GameMessageType::GAME_MSG_DO_SPIN);
    Tap("Bottom/BtnSpin");
    ASSERT_TRUE(Until([&] { return Game() && Game()->playing(); }, 8.0))
        << "the reply's result reaches the game";
    auto* game = Game();
    EXPECT_EQ(game->_betUnit, 120 / 15);
    EXPECT_EQ(game->_listReelItems.size(), 3u) << "the first three bonus tiles fly";
    ASSERT_TRUE(Until([&] { return Wheel() != nullptr && Drawn("Bottom/BtnSpin"); }, 5.0));
    auto* wheel = Wheel();
    EXPECT_TRUE(Drawn(std::string(kC7Root) + "Classic7Wheel/wheelMain/wheel"));
    EXPECT_TRUE(Drawn(std::string(kC7Root) + "Classic7Wheel/blackButton/bet5"));
    // The same button now belongs to the wheel. The count of requests sent to the server stays at
    // 1, so the press did not start another spin.
    Tap("Bottom/BtnSpin");
    EXPECT_TRUE(wheel->_spinning) << "the press turns the wheel";
    EXPECT_EQ(server_.sent, 1u) << "and spins no reels";
    Frames(int(2.5 / kFrame));
    Picture("bonus_s6_wheel_turning");
    // With the 2.5 seconds before the picture this makes 5.2, a little past the 5 seconds of the
    // turn, so the angle read next is the final one.
    Frames(int(2.7 / kFrame));  // the turn takes 5 s
    const float rest = wheel->WheelDegree();
    EXPECT_NEAR(wheel->_bonusWheelDegree, 1800 + rest, 1e-3) << "five turns and the target";
    const auto [value, into] = Landing(rest);
    EXPECT_EQ(value, 120);
    // The target keeps 3 degrees from both edges of its sector, so the landing lies between 3 and
    // 11.4 degrees past the start. The small tolerance is for rounding.
    EXPECT_GE(into, 3 - 1e-3);
    EXPECT_LE(into, 14.4 - 3 + 1e-3);
    // Wheel and arrow stop one after the other. The wheel is at rest here while the arrow is still
    // looking for its bet.
    EXPECT_FALSE(wheel->_arrowStopped);
    ASSERT_TRUE(Until([&] { return wheel->_arrowStopped; }, 4.5));
    Engine::GameObject* arrow = Find(std::string(kC7Root) + "Classic7Wheel/blackButton/arrowSigle");
    EXPECT_NEAR(arrow->transform().localPosition().y, 111, 20) << "beside the button of 1.5";
    Frames(int(0.3 / kFrame));
    // The six buttons run from bet0, the bet of 1, upwards, and 1.5 is bet1. The chosen one
    // changes from black to yellow, those below it go down and those above it go up.
    EXPECT_TRUE(States("blackButton/bet0")->GetBool("isBtnDown"));
    EXPECT_FALSE(Drawn(std::string(kC7Root) + "Classic7Wheel/blackButton/bet1"));
    EXPECT_EQ(States("yellowButton/bet1")->currentState(), "yellow_on_scale");
    for (int i = 2; i < 6; ++i)
        EXPECT_TRUE(States("blackButton/bet" + std::to_string(i))->GetBool("isBtnUp")) << i;
    const std::string at = std::string(kC7Root) + "wheelResult/";
    ASSERT_TRUE(Until([&] { return Text(at + "resultLabel") == "1.5 x 120 x 15"; }, 3.5));
    EXPECT_EQ(Text(at + "totalWin"), "") << "the total starts empty";
    EXPECT_FALSE(Drawn(std::string(kC7Root) + "Classic7Wheel/wheelMain/wheel"));
    wheel->OnSpin();  // refused once the result is announced
    Frames(2);
    // An exact comparison on purpose: a refused spin must not move the wheel by even a fraction of
    // a degree.
    EXPECT_EQ(wheel->WheelDegree(), rest);
    ASSERT_TRUE(Until([&] { return Text(at + "totalWin") == "27,000"; }, 1.5));
    Frames(int(0.3 / kFrame));
    Picture("bonus_s6_wheel_result");
    EXPECT_EQ(game->_result->TotalPayout(), 27'000) << "the record keeps the server's total";
    Tap(at + "backGameBtn");
    ASSERT_TRUE(Until([&] { return !game->playing(); }, 4.0));
    // Time for a late achievement to arrive before the test says there was none. The bet times the
    // value is 1.5 x 120 = 180 here, and the next test reaches 200 and does get it.
    Frames(int(3.0 / kFrame));
    EXPECT_TRUE(std::none_of(achievements.begin(), achievements.end(), [](const auto& a) {
        return a.first == 15;
    })) << "1.5 x 120 is below 200";
    // The label is read after the wheel's game has ended, when the win may be shown in the
    // balance.
    EXPECT_EQ(Text("Bottom/MyInfo/MyCashLabel"), ::Text::FormatInteger(serverAfter, "#,##0"))
        << "the server's balance";
    EXPECT_EQ(server_.sent, 1u);
    EXPECT_TRUE(Drawn("Bottom/BtnSpin"));
    EXPECT_EQ(Wheel(), nullptr);
    for (const char* sound : {"StartWheelMiniGame", "RollWheel", "WheelMiniGameBigwin"})
        EXPECT_TRUE(Heard(sound)) << sound;
    EXPECT_EQ(Events::Messenger::ListenerCount(GameMessageType::GAME_MSG_DO_SPIN), spinListeners)
        << "the wheel took only its own listeners with it";
}

// Here 2 x 100 makes exactly 200, which is enough for the achievement. The total is far from the
// product of the factors shown, so the view must take it from the record and not work it out.
TEST_P(Classic7Wheels, ABigEnoughBetTimesValueCountsForTheAchievementAndABetOfOneReadsOne) {
    // Raised straight to the games, with the screen idle: the wheel is spun on its own.
    RaiseWheel(100, 20, 25, 2'147'000'000);
    ASSERT_TRUE(Until([&] { return Wheel() != nullptr && Drawn("Bottom/BtnSpin"); }, 5.0));
    Wheel()->OnSpin();
    const std::string at = std::string(kC7Root) + "wheelResult/";
    ASSERT_TRUE(Until([&] { return Text(at + "resultLabel") == "2 x 100 x 25"; }, 14));
    ASSERT_TRUE(Until([&] { return Text(at + "totalWin") == "2,147,000,000"; }, 1.5)) << "counted in 64 bits";
    Tap(at + "backGameBtn");
    ASSERT_TRUE(Until([this] { return done == 1 && !achievements.empty(); }, 4.0));
    EXPECT_EQ(achievements.back(), (std::pair<std::int32_t, std::int64_t>{15, 1}));

    // The second result uses the lowest bet. The factor must read "1" and not "1.0", and as no
    // button lies below it, the other five all go up and none goes down.
    RaiseWheel(400, 10, 1, 400);
    ASSERT_TRUE(Until([&] { return Wheel() != nullptr && Drawn("Bottom/BtnSpin"); }, 5.0));
    Wheel()->OnSpin();
    ASSERT_TRUE(Until([&] { return Text(at + "resultLabel") == "1 x 400 x 1"; }, 14));
    ASSERT_NE(Wheel(), nullptr);
    EXPECT_EQ(Landing(Wheel()->WheelDegree()).first, 400);
    for (int i = 1; i < 6; ++i)
        EXPECT_TRUE(States("blackButton/bet" + std::to_string(i))->GetBool("isBtnUp")) << i;
    EXPECT_FALSE(States("blackButton/bet0")->GetBool("isBtnDown")) << "no bet below 1";
    Tap(at + "backGameBtn");
    ASSERT_TRUE(Until([this] { return done == 2; }, 4.0));
}

TEST_P(Classic7Wheels, EverySectorValueComesToRestInsideItsSectorOnTheFixedClock) {
    for (const std::int32_t value : {20, 30, 50, 75, 100, 120, 180, 400}) {
        SCOPED_TRACE(value);
        // A value may stand on more than one sector. The loop below checks that each of them is
        // used.
        const std::vector<int> sectors = Zeph::MiniGame::Classic7Wheel::SectorsOf(value);
        ASSERT_FALSE(sectors.empty());
        auto* wheel = LoneWheel(value, 10);
        ASSERT_NE(wheel, nullptr);
        // Each sector of the value is chosen alike, the landing kept 3 degrees from its edges.
        std::map<int, int> chosen;
        // Enough draws to make the shares steady. The check allows a quarter either way: a value
        // with three sectors would expect 500 for each and accept 375 to 625.
        constexpr int kDraws = 1500;
        for (int i = 0; i < kDraws; ++i) {
            const auto target = wheel->GetDstRotationDegree();
            ASSERT_TRUE(target);
            // Dividing by the sector's width and dropping the rest gives the sector's number, by
            // which the draws are counted.
            const int sector = static_cast<int>(*target / 14.4f);
            chosen[sector]++;
            const auto [v, into] = Landing(*target);
            EXPECT_EQ(v, value);
            EXPECT_GE(into, 3 - 1e-3);
            EXPECT_LE(into, 11.4 + 1e-3);
        }
        EXPECT_EQ(chosen.size(), sectors.size());
        for (const auto& [sector, n] : chosen)
            EXPECT_NEAR(n, kDraws / static_cast<double>(sectors.size()), 0.25 * kDraws / sectors.size())
                << sector;
        // One whole turn on the fixed clock ends on the chosen angle, in the sector.
        wheel->DoSpin();
        Frames(int(5.2 / kFrame));
        // The wheel's own angle includes the whole turns it made, so these are taken off before it
        // is compared with the resting angle.
        EXPECT_NEAR(std::fmod(wheel->_bonusWheelDegree, 360.0f), wheel->WheelDegree(), 1e-3);
        EXPECT_EQ(Landing(wheel->WheelDegree()).first, value);
        // Removed at once, so that the next value starts without the previous wheel still standing
        // in the scene.
        Engine::DestroyImmediate(wheel->gameObject());
    }
}

TEST_P(Classic7Wheels, ResultsTheWheelCannotShowEndTheGameAtOnce) {
    struct Case {
        const char* what;
        std::int32_t value, tenths;
    };
    // The first three cases have a valid bet and a value that no sector carries, the last three a
    // valid value and a bet that no button carries. Either fault alone must end the game.
    const Case cases[] = {
        {"a value no sector carries", 60, 20}, {"no value", 0, 20},
        {"a negative value", -30, 20},         {"a bet of nothing", 30, 0},
        {"a bet not among six", 30, 12},       {"a negative bet", 30, -15},
    };
    int ended = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaiseWheel(c.value, c.tenths, 15, 1000);
        EXPECT_EQ(done, ++ended);
        // The refusal must come before anything is built, so that no wheel is left standing in the
        // scene.
        EXPECT_EQ(Wheel(), nullptr);
    }
    // A record the wheel cannot show reaching a wheel directly: logged and announced at once.
    auto* wheel = LoneWheel(60, 15);
    ASSERT_NE(wheel, nullptr);
    wheel->DoSpin();
    // A wheel that is handed such a record itself must give up without starting to turn. Otherwise
    // it would have no sector to stop on.
    EXPECT_TRUE(wheel->_exitGaming);
    EXPECT_FALSE(wheel->_spinning);
}

// The list in the record holds the turns that the server decided. While it is empty the continue
// message must change nothing. With 180 in it a new wheel is built, and 180 becomes the value to
// land on.
TEST_P(Classic7Wheels, AContinuePlaysOnlyATurnTheServerDecided) {
    RaiseWheel(50, 25, 15, 1875);
    ASSERT_TRUE(Until([&] { return Wheel() != nullptr && Drawn("Bottom/BtnSpin"); }, 5.0));
    // Kept only to be compared. A different object afterwards shows that a new wheel was built and
    // the old one was not used again.
    Engine::GameObject* before = Game()->_wheelObj;
    Events::Messenger::Broadcast<std::function<void()>>("CONTINUE_WHEEL_GAME", [] {});
    Frames(2);
    EXPECT_EQ(Game()->_wheelObj, before) << "no turn in the record: nothing is built";
    EXPECT_EQ(result->BonusPayout(), 50);
    result->ListData({180});
    Events::Messenger::Broadcast<std::function<void()>>("CONTINUE_WHEEL_GAME", [] {});
    ASSERT_TRUE(Until([&] { return Wheel() != nullptr && Game()->_wheelObj != before; }, 1.0));
    EXPECT_EQ(result->BonusPayout(), 180);
    EXPECT_EQ(result->TotalPayout(), 1875) << "the server's total, never added to";
    Wheel()->DoSpin();
    const std::string at = std::string(kC7Root) + "wheelResult/";
    ASSERT_TRUE(Until([&] { return Text(at + "resultLabel") == "2.5 x 180 x 15"; }, 14));
    EXPECT_EQ(Landing(Wheel()->WheelDegree()).first, 180);
    Tap(at + "backGameBtn");
    ASSERT_TRUE(Until([this] { return done == 1; }, 4.0));
}

// Runs the Classic7 tests on their one machine, whose gift ids and names are empty because these
// tests use none of them.
INSTANTIATE_TEST_SUITE_P(S6, Classic7Wheels, ::testing::Values(kClassic7),
                         [](const auto& info) { return std::string(info.param.machine); });

INSTANTIATE_TEST_SUITE_P(S10, WheelGames, ::testing::Values(kGiftMachines[1]),
                         [](const auto& info) { return std::string(info.param.machine); });

// Runs each gift test on s1 and on s10. The machine's name becomes the end of the test's name, so
// a failure says at once where it happened.
INSTANTIATE_TEST_SUITE_P(Machines, GiftGames, ::testing::ValuesIn(kGiftMachines),
                         [](const auto& info) { return std::string(info.param.machine); });

// Named after the golden picture and not the machine, because s4 has two rows and gtest refuses a
// suite in which two parameters have the same name.
INSTANTIATE_TEST_SUITE_P(Machines, BonusMotion, ::testing::ValuesIn(kMotions),
                         [](const auto& info) { return std::string(info.param.golden); });

}  // namespace
