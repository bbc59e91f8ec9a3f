// The chain of bonus results: order, one continuation per result, results no game plays and
// results a game cannot play.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "minigames/framework/MiniGame.h"
#include "minigames/framework/MiniGameController.h"
#include "minigames/framework/MiniGameTable.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "slotmath/result/MiniGameResult.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Zeph::Data::MiniGameResult;
using Zeph::Data::MiniGameResultList;
using Zeph::Data::MiniGameResultType;
using Zeph::MiniGame::MiniGameController;

// A game that records what it plays; it exits when told, or at once when its result carries a
// Multiplier of 0 (a result it cannot play).
class ProbeGame : public Zeph::MiniGame::MiniGame {
  public:
    // AddGame fills in id before it activates the object, and this override relies on that: Awake
    // has to run at activation, not at AddComponent, or _resuldId would keep the default 0 and the
    // game would match none of the test's results.
    void Awake() override {
        MiniGame::Awake();
        _resuldId = id;
    }
    bool OnMiniGameResult(std::shared_ptr<Zeph::Data::IMiniGameResult> result,
                          std::function<void()> next) override {
        // The base class decides whether the result is this game's. Returning before the log line
        // keeps refused results out of played_. Both arguments are moved away here, so the lines
        // below must read the stored _result and not the parameter.
        if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
        log->push_back(_result->Name());
        // The name is logged before the refusal, so an unplayable result still appears in played_.
        // CannotPlay moves the chain on without waiting for a frame, so a later result may already
        // have been handled when this call returns.
        if (_result->Multiplier() == 0) CannotPlay("nothing to show");
        return true;
    }
    std::int32_t id = 0;
    // Points at the fixture's played_ and is not owned. It must be set before a result arrives,
    // because OnMiniGameResult writes through it without a null check.
    std::vector<std::string>* log = nullptr;
};

// The default multiplier of 1 makes a result that ProbeGame plays until told to exit; passing 0
// makes one it turns down.
std::shared_ptr<MiniGameResult> Result(std::string name, std::int32_t id, MiniGameResultType type,
                                       std::int32_t multiplier = 1) {
    auto r = std::make_shared<MiniGameResult>(std::move(name), id);
    r->ResultType(type);
    r->Multiplier(multiplier);
    return r;
}

class Chain : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller_ = GameObject::Create("MiniGameController")->AddComponent<MiniGameController>();
        for (std::int32_t id : {201, 202, 203})
            games_.push_back(AddGame(id));
    }
    ProbeGame* AddGame(std::int32_t id) {
        auto* obj = GameObject::Create("game" + std::to_string(id));
        // The object stays inactive while id and log are filled in, so that activating it
        // afterwards lets Awake see both.
        obj->SetActive(false);
        auto* g = obj->AddComponent<ProbeGame>();
        g->id = id;
        g->log = &played_;
        obj->SetActive(true);
        return g;
    }
    // Maps an id to its slot by creation order: 201 gives 0 and 203 gives 2. It holds as long as
    // games are added with consecutive ids starting at 201.
    ProbeGame* Game(std::int32_t id) { return games_[static_cast<std::size_t>(id - 201)]; }

    MiniGameController* controller_ = nullptr;
    std::vector<ProbeGame*> games_;
    std::vector<std::string> played_;
};

TEST_F(Chain, EmptyListRunsTheFinalActionOnceAndRaisesNothing) {
    int raised = 0;
    Events::Messenger::AddListener<std::shared_ptr<Zeph::Data::IMiniGameResult>, std::function<void()>>(
        "GAME_MSG_CONTROLLER_MINIGAME_RESULT",
        [&](std::shared_ptr<Zeph::Data::IMiniGameResult>, std::function<void()>) { ++raised; });
    int done = 0;
    // No frame is stepped in this test, so the final action has to run inside the call itself.
    controller_->ProcessMiniGame({}, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(raised, 0);
    ASSERT_EQ(MiniGameController::Instance(), controller_);
}

TEST_F(Chain, ThreeGamesPlayOneAfterAnotherEachAfterThePreviousExits) {
    int done = 0;
    controller_->ProcessMiniGame(
        {Result("A", 201, MiniGameResultType::BONUS), Result("B", 202, MiniGameResultType::BONUS),
         Result("C", 203, MiniGameResultType::TOKEN)},
        [&] { ++done; });
    // Just the first result has been handed out. B and C wait until the game before them exits,
    // since each exit runs the continuation that delivers the next result.
    EXPECT_EQ(played_, (std::vector<std::string>{"A"}));
    Game(201)->ExitMiniGame();
    EXPECT_EQ(played_, (std::vector<std::string>{"A", "B"}));
    // A second exit of a game that already handed back control changes nothing.
    Game(201)->ExitMiniGame();
    EXPECT_EQ(played_.size(), 2u);
    Game(202)->ExitMiniGame();
    EXPECT_EQ(played_, (std::vector<std::string>{"A", "B", "C"}));
    // C is playing but has not ended. Reaching the last result is not enough: the final action
    // waits for that game's exit, and the doubled exit below must still run it just once.
    EXPECT_EQ(done, 0);
    Game(203)->ExitMiniGame();
    Game(203)->ExitMiniGame();
    EXPECT_EQ(done, 1);
}

TEST_F(Chain, SameIdTwiceIsPlayedTwiceByOneGameKeepingTheSecond) {
    int done = 0;
    // Kept in a variable so that the later check compares the very object and not merely an equal
    // name.
    auto second = Result("A2", 201, MiniGameResultType::BONUS);
    controller_->ProcessMiniGame({Result("A1", 201, MiniGameResultType::BONUS), second}, [&] { ++done; });
    // This exit delivers A2 to the same game before it returns. If the exit cleared _result after
    // running its continuation, it would wipe out the result that had just arrived.
    Game(201)->ExitMiniGame();
    EXPECT_EQ(played_, (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(Game(201)->_result, second);
    Game(201)->ExitMiniGame();
    EXPECT_EQ(done, 1);
}

TEST_F(Chain, UnacceptedResultInTheMiddleIsLoggedAndSkipped) {
    TestSupport::LogCapture logs;
    int done = 0;
    controller_->ProcessMiniGame(
        {Result("A", 201, MiniGameResultType::BONUS), Result("wild", 602, MiniGameResultType::BONUS),
         Result("C", 203, MiniGameResultType::TOKEN)},
        [&] { ++done; });
    // No game in the fixture has id 602, so this one exit has to pass over "wild" and start C
    // within the same call.
    Game(201)->ExitMiniGame();
    EXPECT_EQ(played_, (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(logs.Contains("no game plays result 602"));
    Game(203)->ExitMiniGame();
    EXPECT_EQ(done, 1);

    // Alone, or last: the final action still runs.
    controller_->ProcessMiniGame({Result("wild", 602, MiniGameResultType::BONUS)}, [&] { ++done; });
    // The count goes from 1 to 2 without an exit, because no game ever took the result.
    EXPECT_EQ(done, 2);
}

TEST_F(Chain, GameThatCannotPlayItsResultMovesTheChainOn) {
    TestSupport::LogCapture logs;
    int done = 0;
    controller_->ProcessMiniGame({Result("bad", 202, MiniGameResultType::BONUS, 0),
                                  Result("bad too", 203, MiniGameResultType::TOKEN, 0)},
                                 [&] { ++done; });
    EXPECT_EQ(played_, (std::vector<std::string>{"bad", "bad too"}));
    EXPECT_TRUE(logs.Contains("MiniGame 202 cannot play its result"));
    // A game did accept each result and then gave it up, which is a different case from a result
    // that no game takes, so the other message must be absent.
    EXPECT_FALSE(logs.Contains("no game plays"));
    EXPECT_EQ(done, 1);
}

// The machine screen plays its routed before-lines list, then after the lines its after-lines
// list: [TOKEN a, BONUS b, BONUS c] goes before as b, c, a; [STAR s, DELAYTOKENTRUSTC d] after
// as d, s.
TEST_F(Chain, BeforeAndAfterListsPlayInRoutedOrderEachEndingBeforeTheNext) {
    // The fixture makes games 201 to 203; these two land at indexes 3 and 4, which the exits near
    // the end use directly.
    for (std::int32_t id : {204, 205})
        games_.push_back(AddGame(id));
    std::vector<std::string> stages;
    // The lists are written in their routed order already, so this test covers playing and not
    // sorting. b and c share id 202, which is why game 202 exits twice below.
    const MiniGameResultList before{Result("b", 202, MiniGameResultType::BONUS),
                                    Result("c", 202, MiniGameResultType::BONUS),
                                    Result("a", 201, MiniGameResultType::TOKEN)};
    const MiniGameResultList after{Result("d", 205, MiniGameResultType::DELAYTOKENTRUSTC),
                                   Result("s", 204, MiniGameResultType::STAR)};
    // The second list starts from inside the first list's final action, so the controller must
    // accept a new list while it is finishing the old one.
    controller_->ProcessMiniGame(before, [&] {
        stages.push_back("lines");
        controller_->ProcessMiniGame(after, [&] { stages.push_back("end"); });
    });
    Game(202)->ExitMiniGame();
    Game(202)->ExitMiniGame();
    EXPECT_TRUE(stages.empty());
    Game(201)->ExitMiniGame();
    EXPECT_EQ(stages, (std::vector<std::string>{"lines"}));
    games_[4]->ExitMiniGame();
    games_[3]->ExitMiniGame();
    EXPECT_EQ(played_, (std::vector<std::string>{"b", "c", "a", "d", "s"}));
    EXPECT_EQ(stages, (std::vector<std::string>{"lines", "end"}));
}

TEST_F(Chain, NonMatchingResultLeavesTheGameUntouched) {
    auto mine = Result("A", 201, MiniGameResultType::BONUS);
    bool ran = false;
    ASSERT_TRUE(Game(201)->OnMiniGameResult(mine, [&] { ran = true; }));
    // The refused result brings its own empty continuation. Had it replaced the stored one, ran
    // would stay false after the exit below.
    EXPECT_FALSE(Game(201)->OnMiniGameResult(Result("B", 202, MiniGameResultType::BONUS), [] {}));
    EXPECT_EQ(Game(201)->_result, mine);
    Game(201)->ExitMiniGame();
    EXPECT_TRUE(ran);
    Game(201)->DisposeAllListReelItems();
    EXPECT_TRUE(Game(201)->_listReelItems.empty());
}

TEST(MiniGameTable, IdsAreDistinctPerMachineAndFoundByMachine) {
    using Zeph::MiniGame::FindMiniGame;
    EXPECT_EQ(FindMiniGame("s2", 202)->className, "PexaMiniGame");
    EXPECT_EQ(FindMiniGame("s5", 1)->className, "UpgradeMyLevelGame");
    EXPECT_FALSE(FindMiniGame("s9", 602));
    // Result 202 exists on machine s2, so this lookup fails on the machine name alone: both parts
    // of the key must match.
    EXPECT_FALSE(FindMiniGame("s3", 202));
    const auto table = Zeph::MiniGame::MiniGameTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            // Each pair is compared once, over the whole table and not machine by machine. Rows
            // with result id 0 are skipped, so several rows may share that value.
            if (table[i].resultId != 0) {
                EXPECT_NE(table[i].resultId, table[j].resultId) << table[i].className;
            }
        }
}

}  // namespace
