// The Revez Izozi bonus-icon and letter-board games on a fixed clock against a fake machine: the
// icons' values and the win label, the wilds left on the reels and in the matrix, the analytics;
// the letter board from the persisted count, its award and reset; the results they cannot play.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "MachineReelsFake.h"
#include "core/facades/ZephAnalyticsKit.h"
#include "minigames/framework/MiniGameController.h"
#include "minigames/luckyvegas/LuckyVegasBonusMiniGame.h"
#include "minigames/luckyvegas/LuckyVegasLighten.h"
#include "minigames/luckyvegas/PexaMiniGame.h"
#include "net/SlotProtoHandler.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Clip.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "platform/particles/ParticleEmitter.h"  // the gold shine's emitter class
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UI2DSprite.h"
#include "platform/ui/UILabel.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/result/MiniGameResult.h"
#include "slotmath/result/SymbolCode.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Zeph::Data::MiniGameResult;
using namespace Zeph::MiniGame;
namespace Code = Zeph::Data::SymbolCode;

constexpr double kFrame = 0.05;
// Types of the tiles on the fake reels. The result matrix uses the separate Zeph::Data::SymbolCode
// values, so the two sets must not be mixed. The letter tiles used below run from kLetterA to
// kLetterA + 4.
constexpr std::int32_t kBonus = 10, kWild = 11, kLetterA = 16;

struct RecordingKit : ZephAnalyticsKitBase {
    void LogEvent(const std::string& name, const Parameters* p) override {
        // Parameters may be null, in which case an empty string is recorded. When they are given,
        // they must hold an entry named "value".
        events.push_back({name, p ? p->at("value") : ""});
    }
    std::vector<std::pair<std::string, std::string>> events;
};

std::shared_ptr<MiniGameResult> Result(std::int32_t id, std::int32_t bonus, std::int32_t total,
                                       std::vector<std::int32_t> list = {}) {
    auto r = std::make_shared<MiniGameResult>("", id);
    r->BonusPayout(bonus);
    r->TotalPayout(total);
    r->ListData(std::move(list));
    return r;
}

class VegasGames : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The persisted record lives in static state, so a record held by an earlier test could
        // decide how many boxes are lit here. It is cleared both before and after each test.
        Zeph::Net::SlotProtoHandler::ResetState();
        machine_ = std::make_shared<TestSupport::FakeMachine>(6);
        // The fake machine serves as the controller's screen. The fixture shares its ownership, so
        // tests can place tiles before a play and read them back afterwards.
        GameObject::Create("MiniGameController")->AddComponent<MiniGameController>()->SetScreen(machine_);
        kit_ = GameObject::Create("kit")->AddComponent<RecordingKit>();
        Events::Messenger::AddListener<std::string, bool>(
            "GAME_MSG_PLAY_SOUND", [this](std::string key, bool) { sounds_.push_back(key); });
        Events::Messenger::AddListener<std::int32_t, std::int64_t>("ach_callback",
                                                                   [this](std::int32_t k, std::int64_t v) {
                                                                       achievements_.push_back({k, v});
                                                                   });
        auto& data = Zeph::Data::DataManager::Instance();
        data.getGameDataLong = [this](const std::string& key) {
            const auto it = stored_.find(key);
            // A missing key reads as -1, which keeps "nothing stored" apart from a stored count of
            // 0.
            return it == stored_.end() ? std::int64_t{-1} : it->second;
        };
        data.setGameDataLong = [this](const std::string& key, std::int64_t v) { stored_[key] = v; };
    }
    void TearDown() override {
        Zeph::Net::SlotProtoHandler::ResetState();
        EngineTest::TearDown();
    }
    void Play(std::shared_ptr<MiniGameResult> r) { PlayAll({std::move(r)}); }
    void PlayAll(Zeph::Data::MiniGameResultList list) {
        // done_ rises by one for each finished list and not for each result in it.
        MiniGameController::Instance()->ProcessMiniGame(list, [this] { ++done_; });
    }
    // Adding 0.5 rounds to the nearest whole frame. In floating point 0.15 / 0.05 comes out just
    // under 3, and a plain cast would run 2 frames instead of 3.
    static void Run(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

    std::shared_ptr<TestSupport::FakeMachine> machine_;
    RecordingKit* kit_ = nullptr;
    int done_ = 0;
    std::vector<std::string> sounds_;
    std::vector<std::pair<std::int32_t, std::int64_t>> achievements_;
    std::map<std::string, std::int64_t> stored_;
};

class BonusIcons : public VegasGames {
  protected:
    void SetUp() override {
        VegasGames::SetUp();
        game_ = GameObject::Create("LuckyVegasBonusMiniGame")->AddComponent<LuckyVegasBonusMiniGame>();
        game_->bonusMiniGame = GameObject::Create("bonusMiniGame");
        game_->winLabel = GameObject::Create("winLabel")->AddComponent<UI::UILabel>();
        game_->spr2 = "bonus_turned";
        game_->bonusPrefeb = MakeIcon(true);
    }
    // The icon: a turn clip with its middle event at 0.4 s and its end at 1 s, and a hidden label.
    static GameObject* MakeIcon(bool withClip) {
        GameObject* icon = GameObject::Create("bonusIcon");
        if (withClip) {
            const auto clip =
                Anim::Clip::FromJson(nlohmann::ordered_json::parse(R"({"name": "bonusRotaeX180", "length": 1,
                "events": [{"time": 0.4, "function": "OnMiddleAnim"}, {"time": 1.0, "function": "OnEndAnim"}]})"));
            // EXPECT_TRUE does not stop the function, and ASSERT_TRUE cannot be used in one that
            // returns a value. The explicit return keeps a failed parse from being dereferenced on
            // the next line.
            EXPECT_TRUE(clip.has_value());
            if (!clip) return icon;
            icon->AddComponent<Anim::Animation>()->AddClip(std::make_shared<const Anim::Clip>(*clip));
        }
        icon->AddComponent<UI::UI2DSprite>()->sprite2D = "bonus_front";
        GameObject* label = GameObject::Create("label", icon);
        label->AddComponent<UI::UILabel>();
        // The label starts hidden so that LabelOf gives an empty string until the game turns the
        // icon and shows its value.
        label->SetActive(false);
        icon->SetActive(false);
        return icon;
    }
    // Bonus tiles on reel 0 in the middle row and on reel 2 in the bottom and top rows.
    void ThreeBonusTiles() {
        // The reels are addressed as reel and position, with 2, 3 and 4 for bottom, middle and
        // top, while the matrix below takes row first and reel second. The middle tile at Set(0,
        // 3) is therefore matrix cell (1, 0).
        machine_->Set(0, 3, kBonus);
        machine_->Set(2, 2, kBonus);
        machine_->Set(2, 4, kBonus);
        (*machine_->matrix)(1, 0) = Code::Make(Code::BONUS);
        (*machine_->matrix)(2, 2) = Code::Make(Code::BONUS, 2);  // a multiplier on a bonus cell
        (*machine_->matrix)(0, 2) = Code::Make(Code::BONUS);
        (*machine_->matrix)(0, 4) = Code::Make(Code::WILD, 3);  // other cells stay as they are
    }
    // Icons already marked for destruction may still hang under the parent, so they are left out;
    // the result is the icons still in play, in child order.
    std::vector<GameObject*> Icons() const {
        std::vector<GameObject*> out;
        GameObject* parent = game_->bonusMiniGame;
        for (int i = 0; i < parent->childCount(); ++i)
            if (!parent->GetChild(i)->IsDestroying()) out.push_back(parent->GetChild(i));
        return out;
    }
    // A missing label and a hidden one both give an empty string, so a text is returned just when
    // it is on show.
    static std::string LabelOf(GameObject* icon) {
        GameObject* label = icon->FindChild("label");
        return label && label->activeSelf() ? label->GetComponent<UI::UILabel>()->text() : "";
    }
    LuckyVegasBonusMiniGame* game_ = nullptr;
};

TEST_F(BonusIcons, IconsTurnInScanOrderAndLeaveWildsOnTheReelsAndInTheMatrix) {
    ThreeBonusTiles();
    // Each icon is worth the bonus payout of 40 times its list value: 40 x 2 = 80, 40 x 5 = 200
    // and 40 x 10 = 400. The running sums are therefore 80, 280 and 680. TotalPayout is 0, so the
    // win cannot come from there.
    Play(Result(201, 40, 0, {2, 5, 10}));
    auto icons = Icons();
    ASSERT_EQ(icons.size(), 3u);
    // Scan order: reel 0 middle, reel 2 bottom, reel 2 top; named by row, at the tile centres.
    EXPECT_EQ(icons[0]->name(), "bonusGo1");
    EXPECT_EQ(icons[1]->name(), "bonusGo0");
    EXPECT_EQ(icons[2]->name(), "bonusGo2");
    EXPECT_EQ(icons[0]->transform().localPosition(), machine_->lines[0][1]);
    EXPECT_EQ(icons[1]->transform().localPosition(), machine_->lines[2][3]);
    EXPECT_EQ(icons[2]->transform().localPosition(), machine_->lines[1][3]);
    EXPECT_EQ(kit_->events,
              (std::vector<std::pair<std::string, std::string>>{{"minigame_name", "VegasBonus"}}));

    struct Turn {
        const char* shown;
        std::int64_t sum;
    };
    const Turn turns[] = {{"80", 80}, {"200", 280}, {"400", 680}};
    // Reads the opacity of a tile's Shape child, which the game fades out while an icon covers the
    // tile and fades back in later.
    auto shapeAlpha = [this](std::int32_t reel, std::int32_t position) {
        return machine_->Tile(reel, position)
            ->FindChild("Shape")
            ->GetComponent<Render::SpriteRenderer>()
            ->color.a;
    };
    Run(0.25);                                // the checks below run 0.25 s after each event
    EXPECT_FLOAT_EQ(shapeAlpha(2, 4), 0.0f);  // faded out under its icon
    EXPECT_FLOAT_EQ(shapeAlpha(1, 3), 1.0f);
    // The icons turn one after another, one a second. Each pass checks icon k once between its two
    // clip events, when the value shows but the tile is still a bonus, and once after its end,
    // when the icon is gone and the tile is wild.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        Run(0.5);  // past the middle event of icon k
        EXPECT_EQ(LabelOf(icons[k]), turns[k].shown);
        EXPECT_EQ(icons[k]->GetComponent<UI::UI2DSprite>()->sprite2D, "bonus_turned");
        int shines = 0;
        for (int i = 0; i < icons[k]->childCount(); ++i)
            shines += icons[k]->GetChild(i)->name().rfind("gold", 0) == 0;
        EXPECT_EQ(shines, 2);  // the shine and its replay
        // The nested choices follow scan order: icon 0 is reel 0 position 3, icon 1 is reel 2
        // position 2 and icon 2 is reel 2 position 4.
        EXPECT_EQ(machine_->TypeAt(k == 0 ? 0 : 2, k == 0 ? 3 : k == 1 ? 2 : 4), kBonus);
        Run(0.5);  // past its end
        EXPECT_EQ(Icons().size(), static_cast<std::size_t>(2 - k));
        EXPECT_EQ(game_->winTokens, turns[k].sum);
        EXPECT_EQ(machine_->TypeAt(k == 0 ? 0 : 2, k == 0 ? 3 : k == 1 ? 2 : 4), kWild);
    }
    Run(0.5);                                 // 3.75 s
    EXPECT_FLOAT_EQ(shapeAlpha(0, 3), 1.0f);  // faded back in over the wild
    EXPECT_EQ(sounds_, (std::vector<std::string>{"AppearBonus", "AppearBonus", "AppearBonus"}));
    // The win label counts from 0 each time, the last time to the whole sum.
    Run(0.15);  // 3.9 s
    EXPECT_EQ(done_, 0);
    // The tiles on the reels have been wild since their icons ended, but the matrix still holds
    // the bonus. It is rewritten by the time control is handed back, between 3.9 s and 4.05 s.
    EXPECT_EQ(Code::GetId((*machine_->matrix)(1, 0)), Code::BONUS);
    Run(0.15);
    EXPECT_EQ(done_, 1);
    // The cells must equal the plain wild code, so the multiplier of 2 that sat on one bonus cell
    // is dropped. The wild with multiplier 3 on reel 4 was not a bonus cell and keeps its value.
    for (auto [row, reel] : {std::pair{1, 0}, std::pair{2, 2}, std::pair{0, 2}})
        EXPECT_EQ((*machine_->matrix)(row, reel), Code::WILD) << row << "," << reel;
    EXPECT_EQ((*machine_->matrix)(0, 4), Code::Make(Code::WILD, 3));
    EXPECT_EQ((*machine_->matrix)(0, 0), 1);
    ASSERT_EQ(kit_->events.size(), 2u);
    EXPECT_EQ(kit_->events[1], (std::pair<std::string, std::string>{"minigame_wins", "680"}));
    // The label is still allowed to count after the exit, so its final text is read 3 s later.
    Run(3);
    EXPECT_EQ(game_->winLabel->text(), "680");
}

TEST_F(BonusIcons, AnIconWithoutItsClipTurnsAtOnce) {
    game_->bonusPrefeb = MakeIcon(false);
    ThreeBonusTiles();
    TestSupport::LogCapture logs;
    Play(Result(201, 40, 0, {2, 5, 10}));
    // No frame has been stepped yet: without a clip there are no events to wait for, so the three
    // values are added up during Play. The exit still takes about a second.
    EXPECT_EQ(game_->winTokens, 680);
    EXPECT_TRUE(logs.Contains("bonusRotaeX180"));
    Run(1.05);
    EXPECT_EQ(done_, 1);
}

TEST_F(BonusIcons, ResultsItCannotPlayExitAtOnce) {
    struct Case {
        bool tiles;
        std::vector<std::int32_t> list;
        const char* logged;
    };
    // The case without tiles has to come first, because ThreeBonusTiles leaves its tiles on the
    // shared machine for the cases after it. The list must hold exactly one value per tile: 2, 4
    // and 0 values are each refused for 3 tiles.
    for (const Case& c : {Case{false, {2}, "no bonus tile in view"},
                          Case{true, {2, 5}, "ListData of 2 values for 3 bonus tiles"},
                          Case{true, {2, 5, 10, 20}, "ListData of 4 values for 3 bonus tiles"},
                          Case{true, {}, "ListData of 0 values for 3 bonus tiles"}}) {
        SCOPED_TRACE(c.logged);
        if (c.tiles) ThreeBonusTiles();
        TestSupport::LogCapture logs;
        const int before = done_;
        Play(Result(201, 40, 0, c.list));
        EXPECT_EQ(done_, before + 1);
        EXPECT_TRUE(logs.Contains(c.logged));
        EXPECT_TRUE(Icons().empty());
        // A refused result must leave the reels alone: the tile is still a bonus, or still type 0
        // where none was placed.
        EXPECT_EQ(machine_->TypeAt(2, 2), c.tiles ? kBonus : 0);
    }
    // Pay-line lists too short for the tile centres.
    ThreeBonusTiles();
    machine_->lines.resize(1);
    TestSupport::LogCapture logs;
    Play(Result(201, 40, 0, {2, 5, 10}));
    EXPECT_EQ(done_, 5);
    EXPECT_TRUE(logs.Contains("no tile centre"));
}

class Letters : public VegasGames {
  protected:
    LuckyVegasLighten* MakeGame() {
        GameObject* obj = GameObject::Create("LuckyVegasLighten");
        auto* game = obj->AddComponent<LuckyVegasLighten>();
        GameObject* board = GameObject::Create("board");
        for (int n = 1; n <= 5; ++n) {
            GameObject* box = GameObject::Create("letter" + std::to_string(n), board);
            // Each box gets its own place and angle, so box 3 stands at x = 300 turned by 30
            // degrees and no two targets coincide.
            box->transform().SetPosition({100.0f * static_cast<float>(n), 400, 0});
            box->transform().SetLocalEulerAngles({0, 0, 10.0f * static_cast<float>(n)});
            game->_listBoxs.push_back(box);
        }
        game->thunkPos = GameObject::Create("thunk");
        game->_effectCamera = GameObject::Create("effectCamera");
        game->_effectPrefeb = GameObject::Create("awardFx");
        // The game shows the award through this label inside its copy of the effect; one test
        // swaps in an effect without it to cover that path.
        GameObject::Create("label", game->_effectPrefeb)->AddComponent<UI::UILabel>();
        game->_effectPrefeb->SetActive(false);
        game->_mainWinLabel = GameObject::Create("mainWin")->AddComponent<UI::UILabel>();
        return game;
    }
    std::vector<bool> Lit(const LuckyVegasLighten& game) const {
        std::vector<bool> out;
        for (GameObject* b : game._listBoxs)
            out.push_back(b->activeSelf());
        return out;
    }
};

TEST_F(Letters, BoardStartsFromTheRecordOrTheStoredCount) {
    struct Case {
        const char* persist;  // nullptr: no record held
        std::int64_t stored;  // -1: nothing stored
        int lit;
    };
    // A held record wins even when it lacks the count: with 4 stored, a record without the key
    // lights 0 boxes. The stored value is used only when no record is held, and -1 or a negative
    // count lights none.
    for (const Case c : {Case{R"({"Vegas_BoxCount":2})", 4, 2}, Case{R"({"other":1})", 4, 0},
                         Case{nullptr, 3, 3}, Case{nullptr, -1, 0}, Case{R"({"Vegas_BoxCount":-2})", 4, 0}}) {
        SCOPED_TRACE(c.persist ? c.persist : "(none)");
        Zeph::Net::SlotProtoHandler::ResetState();
        if (c.persist) TestSupport::HoldPersistData(c.persist);
        stored_.clear();
        if (c.stored >= 0) stored_["s2_vC"] = c.stored;
        LuckyVegasLighten* game = MakeGame();
        // The record and the stored value are in place before the game is created, and one frame
        // is stepped before the checks so that the game can set up its board.
        Step(1, kFrame);
        EXPECT_EQ(game->_nStart, c.lit);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(game->_listBoxs[i]->activeSelf(), i < c.lit) << i;
        // Destroy is deferred, so a frame is stepped to remove this game before the next case
        // creates its own.
        Engine::Destroy(game->gameObject());
        Step(1, kFrame);
    }
}

TEST_F(Letters, ALetterFliesFromTheRightMostReelIntoItsBox) {
    TestSupport::HoldPersistData(R"({"Vegas_BoxCount":1})");
    LuckyVegasLighten* game = MakeGame();
    Step(1, kFrame);
    // Reel 4 is further right but holds a bonus and no letter, so the search settles on reel 3 and
    // passes over the letter on reel 1.
    machine_->Set(1, 2, kLetterA);
    machine_->Set(3, 4, kLetterA + 2);
    machine_->Set(3, 3, kLetterA + 1);  // lower on the same reel: the first one scanned is taken
    machine_->Set(4, 3, kBonus);
    // The payout of 3 names the box to light, index 2. The letter's own type, kLetterA + 1, does
    // not choose it.
    Play(Result(203, 3, 0));
    EXPECT_EQ(game->_bonusItem, machine_->Tile(3, 3));
    EXPECT_FLOAT_EQ(machine_->Tile(3, 3)->GetComponent<TestSupport::FakeTile>()->choiceSeconds, 0.5f);
    GameObject* copy = game->_flyingCopy;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), machine_->gameRoot->parent());
    EXPECT_EQ(copy->transform().localPosition(), machine_->lines[0][4]);
    EXPECT_EQ(copy->GetComponent<TestSupport::FakeTile>()->type, kLetterA + 1);
    Run(0.95);
    EXPECT_EQ(done_, 0);
    EXPECT_EQ(Lit(*game), (std::vector<bool>{true, false, false, false, false}));
    Run(0.1);
    EXPECT_EQ(done_, 1);
    // Box 2 stays dark although box 3 is lit: landing lights just the named box and does not fill
    // the gap before it.
    EXPECT_EQ(Lit(*game), (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(machine_->TypeAt(3, 3), kWild);
    // Only the tile that was taken turns wild; the other letter on the same reel keeps its type.
    EXPECT_EQ(machine_->TypeAt(3, 4), kLetterA + 2);
    EXPECT_EQ(game->_flyingCopy, nullptr);
    for (int i = 0; i < machine_->gameRoot->parent()->childCount(); ++i)
        EXPECT_NE(machine_->gameRoot->parent()->GetChild(i)->name(), "ReelItemPrefab");
    EXPECT_TRUE(achievements_.empty());
    // The board is not full, so the game neither reports the achievement nor writes the stored
    // count.
    EXPECT_TRUE(stored_.empty());
}

TEST_F(Letters, AFullBoardShowsTheAwardThenClears) {
    TestSupport::HoldPersistData(R"({"Vegas_BoxCount":4})");
    LuckyVegasLighten* game = MakeGame();
    Step(1, kFrame);
    // Set after the game has started, so the zero checked below must have been written by the full
    // board and is not a missing key read back as 0.
    stored_["s2_vC"] = 4;
    machine_->Set(0, 4, kLetterA + 4);
    Play(Result(203, 7, 12500));  // past the board: the last box
    Run(1.05);
    EXPECT_EQ(Lit(*game), (std::vector<bool>(5, true)));
    // The stored count is cleared as soon as the last letter has landed, long before the boxes go
    // dark at the end of the award.
    EXPECT_EQ(stored_["s2_vC"], 0);
    ASSERT_NE(game->_MinigameWinLabel, nullptr);
    EXPECT_EQ(game->_effectParticleGO->parent(), game->_effectCamera);
    EXPECT_EQ(game->_effectParticleGO->transform().localScale(), (Vector3{92, 92, 1}));
    EXPECT_EQ(game->_MinigameWinLabel->text(), "");
    Run(2.0);  // 3.05 s: the award counts from 0
    EXPECT_NE(game->_MinigameWinLabel->text(), "");
    Run(3.0);  // 6.05 s
    EXPECT_EQ(game->_MinigameWinLabel->text(), "12,500");
    // The two labels run in turn: the award label has reached its full amount at 6.05 s while the
    // main win label is still blank. The main one shows the same amount by 7.55 s.
    EXPECT_EQ(game->_mainWinLabel->text(), "");
    Run(1.5);  // 7.55 s
    EXPECT_EQ(game->_mainWinLabel->text(), "12,500");
    Run(2.9);  // 10.45 s
    EXPECT_EQ(done_, 0);
    // The boxes stay lit for the whole award. The clearing, the achievement and the exit are all
    // seen together at the next check.
    EXPECT_EQ(Lit(*game), (std::vector<bool>(5, true)));
    EXPECT_TRUE(achievements_.empty());
    Run(0.1);  // 10.55 s: 9.5 s after the last letter landed
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(Lit(*game), (std::vector<bool>(5, false)));
    EXPECT_EQ(achievements_, (std::vector<std::pair<std::int32_t, std::int64_t>>{{19, 1}}));
}

TEST_F(Letters, AnAwardWithoutALabelReportsAndClearsAtOnce) {
    LuckyVegasLighten* game = MakeGame();
    game->_effectPrefeb = GameObject::Create("plainFx");
    Step(1, kFrame);
    machine_->Set(2, 2, kLetterA);
    // Nothing is held or stored here, so no box was lit beforehand. A count of 5 still completes
    // the board: the count decides, not the number of boxes already lit.
    Play(Result(203, 5, 100));
    Run(1.05);
    // With no label to count on, the 9.5 s award is left out and control returns about a second
    // after the start, once the letter has landed. The board is still cleared and the achievement
    // still sent.
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(Lit(*game), (std::vector<bool>(5, false)));
    EXPECT_EQ(achievements_, (std::vector<std::pair<std::int32_t, std::int64_t>>{{19, 1}}));
}

TEST_F(Letters, ResultsItCannotPlayExitAtOnce) {
    LuckyVegasLighten* game = MakeGame();
    Step(1, kFrame);
    struct Case {
        bool letter;
        std::int32_t count;
        const char* logged;
    };
    // A count below 1 is refused even with a letter in view, while a count past the last box is
    // accepted in the full-board test. The third case has a valid count but no letter to fly.
    for (const Case c : {Case{true, 0, "letter count 0 for 5 boxes"}, Case{true, -2, "letter count -2"},
                         Case{false, 2, "no letter in view"}}) {
        SCOPED_TRACE(c.logged);
        // The same cell is rewritten for each case, so the bonus in the last one replaces the
        // letter left by the case before.
        machine_->Set(1, 3, c.letter ? kLetterA : kBonus);
        TestSupport::LogCapture logs;
        const int before = done_;
        Play(Result(203, c.count, 0));
        EXPECT_EQ(done_, before + 1);
        EXPECT_TRUE(logs.Contains(c.logged));
        EXPECT_EQ(game->_flyingCopy, nullptr);
    }
    EXPECT_EQ(Lit(*game), (std::vector<bool>(5, false)));
}

// The briefcase game's entry: the scatter tiles in view (at most three, in scan order) are
// copied at their centres, gather at the middle, and the card table opens after them.
TEST_F(VegasGames, BriefcaseEntryGathersTheFirstThreeScatterTiles) {
    constexpr std::int32_t kScatter = 9;
    machine_->Set(0, 3, kScatter);
    machine_->Set(2, 4, kScatter);
    machine_->Set(4, 2, kScatter);
    machine_->Set(4, 4, kScatter);  // a fourth: no copy
    auto* game = GameObject::Create("PexaMiniGame")->AddComponent<PexaMiniGame>();
    game->_gameRoot = GameObject::Create("gameRoot");
    game->_gameRoot->SetActive(false);
    auto r = std::make_shared<MiniGameResult>("pexa", 202);
    r->ListData(std::vector<std::int32_t>(20, 5));
    r->BonusPayout(10);
    Play(r);
    ASSERT_EQ(game->_listReelItems.size(), 3u);
    // On the fake machine these centres work out as x = 100 x reel and y = 10 x position, so reel
    // 2 at position 4 gives (200, 40).
    const Vector3 expected[] = {{0, 30, 0}, {200, 40, 0}, {400, 20, 0}};  // middle, top, bottom rows
    for (std::size_t k = 0; k < 3; ++k) {
        GameObject* copy = game->_listReelItems[k];
        EXPECT_EQ(copy->parent(), machine_->gameRoot->parent());
        EXPECT_EQ(copy->transform().localPosition(), expected[k]) << k;
        EXPECT_FLOAT_EQ(copy->transform().localScale().x, 192.0f);
        EXPECT_EQ(copy->GetComponent<TestSupport::FakeTile>()->type, kScatter);
    }
    EXPECT_EQ(sounds_.at(0), "StartPexaMiniGame");
    // The table must stay closed while the copies are gathering.
    EXPECT_FALSE(game->_gameRoot->activeSelf());
    Run(1.6);
    ASSERT_EQ(game->_listReelItems.size(), 1u);  // the first goes on with its own entry
    EXPECT_FLOAT_EQ(game->_listReelItems[0]->transform().localPosition().x, 0.0f);
    // At 2.6 s the last copy is gone and the table is open, but the cards are not checked as
    // usable until 3.8 s, since opening takes time of its own.
    Run(1.0);
    EXPECT_TRUE(game->_listReelItems.empty());
    EXPECT_TRUE(game->_gameRoot->activeSelf());
    Run(1.2);
    EXPECT_TRUE(game->view.cardsEnabled);
}

TEST_F(VegasGames, BriefcaseEntryWithoutScatterTilesOpensTheTableAtOnce) {
    auto* game = GameObject::Create("PexaMiniGame")->AddComponent<PexaMiniGame>();
    game->_gameRoot = GameObject::Create("gameRoot");
    game->_gameRoot->SetActive(false);
    auto r = std::make_shared<MiniGameResult>("pexa", 202);
    r->ListData(std::vector<std::int32_t>(20, 5));
    Play(r);
    // Checked without stepping a frame: with nothing to gather, the table opens during Play.
    EXPECT_TRUE(game->_listReelItems.empty());
    EXPECT_TRUE(game->_gameRoot->activeSelf());
}

}  // namespace
