// The Zerirev bonus games played on a fixed clock against a fake machine: the rose counters and
// boxes from the persisted counts, each flight's end, free play, the prize and the pot, and the
// results a game cannot play.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MachineReelsFake.h"
#include "minigames/framework/MiniGameController.h"
#include "minigames/zerirev/ZerirevBonusPrizeGame.h"
#include "minigames/zerirev/ZerirevFlyBlueRose.h"
#include "minigames/zerirev/ZerirevFreePlayGame.h"
#include "minigames/zerirev/ZerirevPrizePotGame.h"
#include "minigames/zerirev/ZerirevRedRoseFly.h"
#include "net/SlotProtoHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UILabel.h"
#include "slotmath/result/MiniGameResult.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Zeph::Data::MiniGameResult;
using namespace Zeph::MiniGame;

// Seconds per frame. Flights and effects are checked one or two frames either side of their end,
// so the times in the tests depend on this value.
constexpr double kFrame = 0.05;
// Tile types placed on the fake reels: the red-rose game looks for the first, the blue-rose game
// for the second.
constexpr std::int32_t kRed = 17, kBlue = 18;

UI::UILabel* MakeLabel(const char* name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<UI::UILabel>();
}

// The two amounts mean different things to each game. Result 504 carries the red-rose count in
// `total` and 505 the blue-rose count in `bonus`; 501 has its free spins in `bonus`; 502 adds the
// two together as the pot; 503 has its award in `total`.
std::shared_ptr<MiniGameResult> Result(std::int32_t id, std::int32_t bonus, std::int32_t total) {
    auto r = std::make_shared<MiniGameResult>("", id);
    r->BonusPayout(bonus);
    r->TotalPayout(total);
    return r;
}

class ZerirevGames : public TestSupport::EngineTest {
  protected:
    // Builds the scene that the games share: three cameras, the play area with its two labels, and
    // the controller with the fake machine as its screen.
    void SetUp() override {
        EngineTest::SetUp();
        Zeph::Net::SlotProtoHandler::ResetState();
        fxCamera_ = GameObject::Create("effectCamera");
        // This camera, the render camera and the play area stand at different places, so a
        // flight's start is wrong in a visible way if one of them is left out. Together they shift
        // it by (10, 0, 0) - (3, 0, 0) + (1, 1, 0) = (8, 1, 0).
        fxCamera_->transform().SetPosition({10, 0, 0});
        GameObject::Create("renderCamera")->transform().SetPosition({3, 0, 0});
        GameObject* mainCamera = GameObject::Create("mainCamera");
        GameObject* gameMain = GameObject::Create("GameMain", mainCamera);
        GameObject::Create("projectRect", gameMain)->transform().SetPosition({1, 1, 0});
        // ZerirevBonusPrizeGame is expected to find this label and the next one by itself, so
        // their names and their place under "GameMain" matter.
        blueLabel_ = MakeLabel("blueRoseLabel", gameMain);
        tokenLabel_ = MakeLabel("tokenLabel", gameMain);
        machine_ = std::make_shared<TestSupport::FakeMachine>(10);
        GameObject::Create("MiniGameController")->AddComponent<MiniGameController>()->SetScreen(machine_);
        // Counts the celebration messages that free play sends; the three values sent along are
        // not looked at.
        Events::Messenger::AddListener<std::int32_t, std::int32_t, bool>(
            "GAME_MSG_MORE_BONUS_EFFECT", [this](std::int32_t, std::int32_t, bool) { ++celebrations_; });
    }
    void TearDown() override {
        // Drops the server record, so one held by this test does not reach the next.
        Zeph::Net::SlotProtoHandler::ResetState();
        EngineTest::TearDown();
    }

    // The red-rose game with five hidden boxes under its root, started (its first frame run).
    ZerirevRedRoseFly* MakeRedRose() {
        GameObject* obj = GameObject::Create("ZerirevRedRoseFly");
        auto* game = obj->AddComponent<ZerirevRedRoseFly>();
        game->_gameRoot = GameObject::Create("redRoot", obj);
        for (int n = 1; n <= 5; ++n) {
            // The boxes are created active. The game shows or hides them by the stored count in
            // its first frame, which the calling test runs with Step after this method returns.
            GameObject* box = GameObject::Create("Box" + std::to_string(n), game->_gameRoot);
            // Box n stands at x = 20n, so each has its own position and box 3 is found at (60,
            // 300, 0).
            box->transform().SetPosition({20.0f * static_cast<float>(n), 300, 0});
        }
        game->_redRoseLabel = MakeLabel("redRoseLabel");
        // A template kept hidden; the arrival effects that the tests look for are found by this
        // name under the effect camera.
        game->_endPFX = GameObject::Create("endPfx");
        game->_endPFX->SetActive(false);
        return game;
    }
    ZerirevFlyBlueRose* MakeBlueRose() {
        auto* game = GameObject::Create("ZerirevFlyBlueRose")->AddComponent<ZerirevFlyBlueRose>();
        // Uses the label made in SetUp instead of a new one, so its text carries over from one
        // game to the next within a test.
        game->_blueRoseLabel = blueLabel_;
        game->_flyEndPos = GameObject::Create("blueEnd");
        // Where the blue rose's flight ends. The arrival effect adds the effect camera's offset
        // and so stands at (10, 400, 0).
        game->_flyEndPos->transform().SetPosition({0, 400, 0});
        game->_pfxEnd = GameObject::Create("bluePfx");
        game->_pfxEnd->SetActive(false);
        return game;
    }
    ZerirevPrizePotGame* MakePot() {
        auto* game = GameObject::Create("ZerirevPrizePotGame")->AddComponent<ZerirevPrizePotGame>();
        game->_labelPrizePot = MakeLabel("prizePot");
        return game;
    }

    // A chain of a single result.
    void Play(std::shared_ptr<MiniGameResult> r) { PlayAll({std::move(r)}); }
    void PlayAll(Zeph::Data::MiniGameResultList list) {
        // `done_` goes up once when the whole list has been played, however many results it holds.
        MiniGameController::Instance()->ProcessMiniGame(list, [this] { ++done_; });
    }
    // Runs frames of 0.05 s for `seconds`.
    static void Run(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
    std::vector<GameObject*> ChildrenNamed(GameObject* parent, const std::string& name) const {
        std::vector<GameObject*> found;
        // Looks at direct children only. Objects already marked for destruction are passed over,
        // since they stay in the list until a frame has removed them and would be counted as still
        // on screen.
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->name() == name && !parent->GetChild(i)->IsDestroying())
                found.push_back(parent->GetChild(i));
        return found;
    }

    GameObject* fxCamera_ = nullptr;
    UI::UILabel* blueLabel_ = nullptr;
    UI::UILabel* tokenLabel_ = nullptr;
    std::shared_ptr<TestSupport::FakeMachine> machine_;
    // `done_` counts finished chains and `celebrations_` the messages heard by the listener from
    // SetUp.
    int done_ = 0, celebrations_ = 0;
};

// Builds the three games for each record, runs the first frame and reads what they show.
TEST_F(ZerirevGames, CountersStartFromThePersistedRecordOrZero) {
    struct Case {
        const char* persist;  // nullptr: no record held
        const char *red, *blue, *pot;
        int boxesShown;
    };
    // The first case is a good record, with the pot grouped by thousands. The others must end in
    // zeros: no record, a text or negative number where a count belongs, and a record that is not
    // JSON at all.
    for (const Case c :
         {Case{R"({"s8_rc":2,"Zerirev_KB":4,"Zerirev_KBPOT":123456})", "2/5", "4/9", "123,456", 2},
          Case{nullptr, "0/5", "0/9", "0", 0},
          Case{R"({"s8_rc":"x","Zerirev_KB":-3,"Zerirev_KBPOT":-5})", "0/5", "0/9", "0", 0},
          Case{"not json", "0/5", "0/9", "0", 0}}) {
        SCOPED_TRACE(c.persist ? c.persist : "(none)");
        Zeph::Net::SlotProtoHandler::ResetState();
        if (c.persist) TestSupport::HoldPersistData(c.persist);
        ZerirevRedRoseFly* red = MakeRedRose();
        // The blue label is shared between the cases and still says "4/9" when the second begins,
        // so a game that wrote nothing without a record would be caught here.
        ZerirevFlyBlueRose* blue = MakeBlueRose();
        ZerirevPrizePotGame* pot = MakePot();
        Step(1, kFrame);
        EXPECT_EQ(red->_redRoseLabel->text(), c.red);
        EXPECT_EQ(blue->_blueRoseLabel->text(), c.blue);
        EXPECT_EQ(pot->_labelPrizePot->text(), c.pot);
        ASSERT_EQ(red->_listStars.size(), 5u);
        // A count of 2 lights indexes 0 and 1, that is Box1 and Box2.
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(red->_listStars[n]->activeSelf(), n < c.boxesShown) << n;
        for (GameObject* o : {red->gameObject(), blue->gameObject(), pot->gameObject()})
            Engine::Destroy(o);
        // Lets the destroyed games go before the next case makes new ones with the same names.
        Step(1, kFrame);
    }
}

// Follows one flight in full: the choice of the rose, the start position of its copy, the moment
// of landing, and what is left on screen afterwards.
TEST_F(ZerirevGames, RedRoseFliesFromTheRightMostReelIntoItsBox) {
    TestSupport::HoldPersistData(R"({"s8_rc":2})");
    ZerirevRedRoseFly* game = MakeRedRose();
    Step(1, kFrame);
    // Red roses on reels 1 and 3 (the 3-row first reel's window is positions 2..4, the middle
    // reel's 2..6); a blue one further right does not count.
    machine_->Set(0, 3, kRed);
    // Reel 2 has two red roses, at positions 5 and 6. The checks below expect the copy to start
    // from position 5.
    machine_->Set(2, 5, kRed);
    machine_->Set(2, 6, kRed);
    machine_->Set(4, 2, kBlue);
    // Two roses are stored and the result says 3, so the flight must go to the third box, index 2.
    Play(Result(504, 0, 3));

    // The copy is there before a frame has run: the flight is set up within the Play call.
    const auto copies = ChildrenNamed(fxCamera_, "ReelItemPrefab");
    ASSERT_EQ(copies.size(), 1u);
    GameObject* copy = copies.front();
    // Start: the rose's world position + effect camera - render camera + play area.
    const Vector3 rose = machine_->Tile(2, 5)->transform().position();
    // The rose's own position shifted by (8, 1, 0).
    const Vector3 expected = rose + Vector3{10, 0, 0} - Vector3{3, 0, 0} + Vector3{1, 1, 0};
    EXPECT_EQ(copy->transform().position(), expected);
    EXPECT_EQ(copy->GetComponent<TestSupport::FakeTile>()->type, kRed);
    EXPECT_EQ(copy->GetComponent<TestSupport::FakeTile>()->visibleCalls, 1);
    EXPECT_TRUE(copy->activeSelf());

    // Just before the landing: the box is still dark and the label still shows the old count, as
    // both change when the rose arrives.
    Run(0.9);
    EXPECT_EQ(done_, 0);
    EXPECT_FALSE(game->_listStars[2]->activeSelf());
    EXPECT_EQ(game->_redRoseLabel->text(), "2/5");
    // Run adds 0.5 before cutting to whole frames, which matters here: 0.15 / 0.05 comes out just
    // under 3 in doubles and would be cut to 2. With three frames the total is 1.05 s.
    Run(0.15);
    EXPECT_EQ(done_, 1);
    EXPECT_TRUE(game->_listStars[2]->activeSelf());
    EXPECT_FALSE(game->_listStars[3]->activeSelf());
    EXPECT_EQ(game->_redRoseLabel->text(), "3/5");
    // The copy is gone once the rose has landed.
    EXPECT_TRUE(ChildrenNamed(fxCamera_, "ReelItemPrefab").empty());
    // The arrival effect stands at the box + the effect camera, at its layout scale.
    const auto fx = ChildrenNamed(fxCamera_, "endPfx");
    ASSERT_EQ(fx.size(), 1u);
    // Box 3 at (60, 300, 0) plus the camera's (10, 0, 0) puts the effect at (70, 300, 0).
    EXPECT_EQ(fx.front()->transform().position(),
              (game->_listStars[2]->transform().position() + Vector3{10, 0, 0}));
    EXPECT_EQ(fx.front()->transform().localScale(), (Vector3{30, 30, 1}));
    EXPECT_TRUE(fx.front()->activeSelf());
}

// The chain has to move on even when the objects a flight works with vanish half-way, or the games
// queued behind it would wait for good.
TEST_F(ZerirevGames, AFlightWhoseBoxAndCopyAreTakenAwayStillEnds) {
    ZerirevRedRoseFly* game = MakeRedRose();
    Step(1, kFrame);
    machine_->Set(4, 2, kRed);
    Play(Result(504, 0, 3));
    Run(0.5);
    // Half-way through the flight, at 0.5 s, both its goal and the flying copy are destroyed.
    Engine::Destroy(game->_listStars[2]);
    for (GameObject* copy : ChildrenNamed(fxCamera_, "ReelItemPrefab"))
        Engine::Destroy(copy);
    Run(0.55);
    EXPECT_EQ(done_, 1);
    // The count comes from the result, so the label is brought up to date although there is no box
    // left to light.
    EXPECT_EQ(game->_redRoseLabel->text(), "3/5");
}

// The stored count is 4 and the result says 7. The label must go straight to 7, not to 5 as it
// would if the game added one for each rose.
TEST_F(ZerirevGames, BlueRoseShowsTheServerCountEvenWhenItJumps) {
    TestSupport::HoldPersistData(R"({"Zerirev_KB":4})");
    ZerirevFlyBlueRose* game = MakeBlueRose();
    Step(1, kFrame);
    machine_->Set(1, 4, kBlue);
    Play(Result(505, 7, 0));
    Run(0.9);
    // Until the rose lands, at about 1 s, the old count stays on the label.
    EXPECT_EQ(game->_blueRoseLabel->text(), "4/9");
    EXPECT_EQ(done_, 0);
    Run(0.15);
    EXPECT_EQ(game->_blueRoseLabel->text(), "7/9");
    EXPECT_EQ(done_, 1);
    const auto fx = ChildrenNamed(fxCamera_, "bluePfx");
    ASSERT_EQ(fx.size(), 1u);
    // The flight's end (0, 400, 0) plus the effect camera's (10, 0, 0).
    EXPECT_EQ(fx.front()->transform().position(), (Vector3{10, 400, 0}));
    EXPECT_EQ(fx.front()->transform().localScale(), (Vector3{50, 50, 1}));
}

// Plays seven results that must be turned down, each with its own log message, then one such
// result in front of a good one.
TEST_F(ZerirevGames, ResultsTheRoseGamesCannotPlayMoveTheChainOnAtOnce) {
    ZerirevRedRoseFly* red = MakeRedRose();
    ZerirevFlyBlueRose* blue = MakeBlueRose();
    Step(1, kFrame);
    struct Case {
        bool redRose, blueRose;
        std::int32_t id, bonus, total;
        const char* logged;
    };
    // The red-rose count must lie in 1..5 and the blue-rose count in 0..9, and the cases sit just
    // outside: 0, 6 and -1 for red, 10 and -1 for blue. The two remaining ones have a valid count
    // but no matching rose on the reels.
    for (const Case c : {Case{true, true, 504, 0, 0, "red-rose count 0 outside 1..5"},
                         Case{true, true, 504, 0, 6, "red-rose count 6 outside 1..5"},
                         Case{true, true, 504, 0, -1, "red-rose count -1"},
                         Case{false, true, 504, 0, 3, "no red rose in view"},
                         Case{true, true, 505, 10, 0, "blue-rose count 10 outside 0..9"},
                         Case{true, true, 505, -1, 0, "blue-rose count -1"},
                         Case{true, false, 505, 3, 0, "no blue rose in view"}}) {
        SCOPED_TRACE(c.logged);
        // Written anew for each case: type 1 is neither rose and also wipes out one placed by the
        // case before.
        machine_->Set(3, 3, c.redRose ? kRed : 1);
        machine_->Set(4, 3, c.blueRose ? kBlue : 1);
        // Made inside the loop, so a message logged by an earlier case cannot satisfy a later one.
        TestSupport::LogCapture logs;
        const int before = done_;
        Play(Result(c.id, c.bonus, c.total));
        // No frame has run since Play: a result that is turned down hands over to the chain within
        // the same call, and must do so exactly once.
        EXPECT_EQ(done_, before + 1);
        EXPECT_TRUE(logs.Contains(c.logged));
        EXPECT_TRUE(ChildrenNamed(fxCamera_, "ReelItemPrefab").empty());
    }
    // None of the seven may have changed a counter.
    EXPECT_EQ(red->_redRoseLabel->text(), "0/5");
    EXPECT_EQ(blue->_blueRoseLabel->text(), "0/9");

    // One that cannot play in the middle of a chain: the next one still plays after it.
    machine_->Set(3, 3, kRed);
    // The count 9 is out of range and is skipped; the 1 that follows flies as usual and lights the
    // first box.
    PlayAll({Result(504, 0, 9), Result(504, 0, 1)});
    Run(1.05);
    EXPECT_EQ(red->_redRoseLabel->text(), "1/5");
    EXPECT_TRUE(red->_listStars[0]->activeSelf());
    // Seven single results and one chain of two make 8, because a chain counts once.
    EXPECT_EQ(done_, 8);
}

// Runs the last collection flight and then the whole free-play start, checking just before and
// just after each moment at which something should change.
TEST_F(ZerirevGames, FreePlaySendsTheBoxesToTheSpinButtonAndStartsFreePlay) {
    TestSupport::HoldPersistData(R"({"s8_rc":4})");
    ZerirevRedRoseFly* red = MakeRedRose();
    // Set up by hand because two games work on the same objects here: the boxes and the label
    // belong to the red-rose game, and free play empties them.
    GameObject* obj = GameObject::Create("ZerirevFreePlayGame");
    auto* game = obj->AddComponent<ZerirevFreePlayGame>();
    game->_gameRoot = red->_gameRoot;  // the boxes are one set in the scene
    game->_redRoseLabel = red->_redRoseLabel;
    game->_spinButton = GameObject::Create("spinButton");
    game->_spinButton->transform().SetPosition({500, -200, 0});
    game->_bottom = GameObject::Create("Bottom");
    // Hidden at first and expected to be showing once free play has begun.
    GameObject* mini = GameObject::Create("freePlayMiniResult", game->_bottom);
    mini->SetActive(false);
    game->_freeSpinObject = GameObject::Create("freeSpin");
    game->_freeSpinObject->SetActive(false);
    game->_fxCamera = fxCamera_;
    GameObject* fxFree = GameObject::Create("FxFreeGame", fxCamera_);
    fxFree->SetActive(false);
    Step(1, kFrame);

    // The fifth red rose lights box 5.
    machine_->Set(2, 4, kRed);
    // Four boxes are lit from the record; this flight brings the fifth, so that free play starts
    // with a full set.
    Play(Result(504, 0, 5));
    Run(1.05);
    ASSERT_EQ(done_, 1);
    for (GameObject* box : red->_listStars)
        EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(red->_redRoseLabel->text(), "5/5");
    // The boxes themselves fly, not copies of them, so their resting place is noted here to check
    // that they return to it for the next collection.
    const Vector3 box1Home = red->_listStars[0]->transform().localPosition();

    Play(Result(501, 8, 0));
    Run(1.0);  // the first box is in flight
    // Measured while it moves: the box has left its place but is not hidden yet.
    EXPECT_NE(red->_listStars[0]->transform().localPosition(), box1Home);
    Run(0.5);  // 1.5 s: the last box (sent at 0.5 s, flying 1.1 s) has not landed yet
    // The last landing is due at 0.5 + 1.1 = 1.6 s. Until then label, box and machine must be
    // unchanged, as free play waits for all five.
    EXPECT_TRUE(red->_listStars[4]->activeSelf());
    EXPECT_EQ(red->_redRoseLabel->text(), "5/5");
    EXPECT_TRUE(machine_->onFreePlay.empty());
    Run(0.15);  // 1.65 s
    for (GameObject* box : red->_listStars)
        EXPECT_FALSE(box->activeSelf());
    // Hidden and back in its place, ready to be lit again.
    EXPECT_EQ(red->_listStars[0]->transform().localPosition(), box1Home);
    EXPECT_EQ(red->_redRoseLabel->text(), "0/5");
    // The eight spins from the result arrive here once, after the last landing.
    EXPECT_EQ(machine_->onFreePlay, (std::vector<std::int32_t>{8}));
    EXPECT_EQ(machine_->setFreePlay, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(machine_->bottomHidden, 1);
    EXPECT_TRUE(mini->activeSelf());
    EXPECT_TRUE(game->_freeSpinObject->activeSelf());
    // One message for the whole set, not one for each box.
    EXPECT_EQ(celebrations_, 1);
    Run(1.85);  // 3.5 s: the celebration (2 s after the last landing) still runs
    EXPECT_EQ(done_, 1);
    // The end comes at 1.6 + 2 = 3.6 s. At 3.5 s this effect is still hidden, and at 3.65 s it
    // must be showing.
    EXPECT_FALSE(fxFree->activeSelf());
    Run(0.15);  // 3.65 s
    EXPECT_EQ(done_, 2);
    EXPECT_TRUE(fxFree->activeSelf());
}

// Nearly all of the game's references are left unset and its root has no boxes; free play must
// still begin within the Play call and the game must end after its 2 s.
TEST_F(ZerirevGames, FreePlayWithoutBoxesStillStartsAndExits) {
    auto* game = GameObject::Create("ZerirevFreePlayGame")->AddComponent<ZerirevFreePlayGame>();
    game->_gameRoot = GameObject::Create("empty");
    Play(Result(501, 8, 0));
    EXPECT_EQ(machine_->onFreePlay, (std::vector<std::int32_t>{8}));
    Run(2.05);
    EXPECT_EQ(done_, 1);
}

// Three results in a row on one pot: a normal addition, one that adds nothing, and one with very
// large amounts.
TEST_F(ZerirevGames, PrizePotCountsUpByTheAmountAdded) {
    ZerirevPrizePotGame* pot = MakePot();
    Step(1, kFrame);
    Play(Result(502, 1000, 250));
    Step(1, kFrame);
    // 1000 + 250. The field has the full sum after one frame, while the game itself is not
    // finished.
    EXPECT_EQ(pot->lPrizePot, 1250);
    // With the single frame above this makes 0.45 s, just short of the end; the next 0.1 s goes
    // past it.
    Run(0.4);
    EXPECT_EQ(done_, 0);
    Run(0.1);
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(pot->_labelPrizePot->text(), "1,250");

    // Nothing added: the pot stays; the game still takes its time.
    Play(Result(502, 5000, 0));
    // Nothing is added, so the 5000 in the result is not taken over as the new pot and 1,250
    // stays. The game nevertheless takes as long as before.
    Run(0.45);
    EXPECT_EQ(done_, 1);
    Run(0.1);
    EXPECT_EQ(done_, 2);
    EXPECT_EQ(pot->_labelPrizePot->text(), "1,250");
    EXPECT_EQ(pot->lPrizePot, 1250);

    // Two large values: summed wide, never a negative pot.
    Play(Result(502, 2'000'000'000, 2'000'000'000));
    Run(0.55);
    // Each amount fits into 32 bits but their sum does not, as the largest signed 32-bit value is
    // 2,147,483,647. The addition must therefore be done in a wider type.
    EXPECT_EQ(pot->lPrizePot, 4'000'000'000);
    EXPECT_EQ(pot->_labelPrizePot->text(), "4,000,000,000");
}

// Walks through the prize in time order: the first effect at once, the middle effect at 1 s, the
// award label at 3 s and the end at 7 s, with a check shortly before and after each.
TEST_F(ZerirevGames, BonusPrizeCountsTheAwardUpAndTheTokensDown) {
    GameObject* obj = GameObject::Create("ZerirevBonusPrizeGame");
    auto* game = obj->AddComponent<ZerirevBonusPrizeGame>();
    game->_fxCamera = fxCamera_;
    game->_prefabBox = GameObject::Create("boxFx");
    game->FxMiddlePrefeb = GameObject::Create("middleFx");
    game->UILabelPrefeb = GameObject::Create("awardLabel");
    // The template holds its text in a child object, so the label that counts is one inside the
    // copy.
    MakeLabel("label", game->UILabelPrefeb);
    // The templates stay hidden, so the copies must be switched on by the game, as checked for the
    // award label below.
    for (GameObject* t : {game->_prefabBox, game->FxMiddlePrefeb, game->UILabelPrefeb})
        t->SetActive(false);
    blueLabel_->SetText("9/9");
    // The test has not set these two fields: the game found both labels in the scene when it was
    // added.
    ASSERT_EQ(game->_blueRoseLabel, blueLabel_);
    ASSERT_EQ(game->_tokenLabel, tokenLabel_);

    Play(Result(503, 0, 5));
    // The collected roses are spent as the prize begins, before a frame has run.
    EXPECT_EQ(blueLabel_->text(), "0/9");
    const auto first = ChildrenNamed(fxCamera_, "boxFx");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.front()->transform().position(), (Vector3{-15.65f, -0.02f, 0}));
    EXPECT_EQ(first.front()->transform().localScale(), (Vector3{100, 100, 1}));
    // At 0.95 s the middle effect must not be there yet; 0.1 s later there must be exactly one.
    Run(0.95);
    EXPECT_TRUE(ChildrenNamed(fxCamera_, "middleFx").empty());
    Run(0.1);
    ASSERT_EQ(ChildrenNamed(fxCamera_, "middleFx").size(), 1u);
    Run(1.9);  // 2.95 s
    EXPECT_TRUE(ChildrenNamed(fxCamera_, "awardLabel").empty());
    Run(0.1);  // 3.05 s: the award counts from half of 5 (2)
    const auto award = ChildrenNamed(fxCamera_, "awardLabel");
    ASSERT_EQ(award.size(), 1u);
    EXPECT_TRUE(award.front()->activeSelf());
    // The starting number is a whole-number half, so 5 gives 2 and not 2.5.
    EXPECT_EQ(game->_awardLabel->text(), "2");
    Run(3.9);  // 6.95 s
    // At 6.95 s the counting is still going on, so the chain must not have moved.
    EXPECT_EQ(done_, 0);
    Run(0.1);
    EXPECT_EQ(done_, 1);
    // The award ends on exactly the amount in the result, while the token label has run down to 0.
    EXPECT_EQ(game->_awardLabel->text(), "5");
    EXPECT_EQ(tokenLabel_->text(), "0");
    // The award label stays on screen.
    EXPECT_EQ(ChildrenNamed(fxCamera_, "awardLabel").size(), 1u);
}

}  // namespace
