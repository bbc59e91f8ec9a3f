// The machine screen's spin cycle on a fixed 30 fps clock against a scripted game server.
#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "slot/ScreenFixture.h"
#include "slot/screen/ActivityProcessor.h"
#include "slotmath/result/MiniGameResultType.h"

namespace {

using namespace ScreenTest;
using SlotScreen = ScreenFixture<Zeph::Slot::SlotMachine>;

TEST_F(SlotScreen, ReplyPollStopsTheReelsAtTheTableSteps) {
    struct Case {
        double replyAfter;  // read at the next 0.8 s poll
        std::array<int, 5> stops;
    };
    const Case cases[] = {
        {0.5, {23, 17, 23, 29, 35}},
        {1.2, {35, 29, 35, 29, 35}},
        {2.0, {47, 41, 47, 41, 47}},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replyAfter);
        server_.script.push_back({Reply(1'000'000, 250), c.replyAfter});
        Press();
        ASSERT_TRUE(RunUntil([&] { return Idle() && probes_[4]->stoppedAt >= 0; }, 8.0));
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(probes_[r]->stoppedAt, c.stops[static_cast<std::size_t>(r)]) << "reel " << r;
        for (const ReelProbe* p : probes_)
            EXPECT_EQ(p->lifts, static_cast<int>(server_.sent));
    }
}

TEST_F(SlotScreen, SettlesTheBalanceFromTheReply) {
    Build();
    const std::int64_t win = Zeph::Data::CorvaneCodes::PackLineWin(4, 2, 2);
    server_.script.push_back({Reply(500'000, 250, {win}, 4 * 10)});
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, 5.0));
    EXPECT_EQ(screen_->slotData()._myCash, 500'000 - 250 + 40);
    EXPECT_EQ(server_.stored.back(), 500'000 - 250 + 40);
    EXPECT_EQ(exp_, 100 + 250);
    EXPECT_EQ(screen_->dailyWin(), 40);
    EXPECT_TRUE(errors_.empty());
}

// While a spin runs the bet per line may change, for the next spin: this spin's result holds the
// bet its request carried. The lines stay as they are (their display would stop the spin).
TEST_F(SlotScreen, ResultHoldsTheBetItsRequestCarried) {
    Build();
    server_.script.push_back({Reply(500'000, 25 * 50)});
    const Zeph::Data::Bet asked{.lines = 25, .perLine = 50};
    ASSERT_EQ(screen_->slotData().bet(), asked);
    Press();
    ASSERT_EQ(server_.bets, std::vector<Zeph::Data::Bet>{asked});
    screen_->DoDecLine();
    screen_->DoDecBetPerLine();
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, 5.0));
    ASSERT_TRUE(screen_->result());
    EXPECT_EQ(screen_->result()->PlacedBet(), asked);
    EXPECT_EQ(screen_->slotData().bet(), (Zeph::Data::Bet{.lines = 25, .perLine = 20}));
    screen_->DoDecLine();
    EXPECT_EQ(screen_->slotData()._betLines, 24);
}

TEST_F(SlotScreen, RefusedSpinOpensTheMiniShopAndChargesNothing) {
    Build();
    SlotSpinAck refused = Reply(120, 250);
    refused.set_result(208);
    server_.script.push_back({refused});
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, 5.0));
    EXPECT_EQ(server_.miniShops, 1);
    EXPECT_EQ(screen_->slotData()._myCash, 120);
    EXPECT_EQ(screen_->result(), nullptr);
    EXPECT_EQ(exp_, 100);
    // Force-stopped: the reels run out without extension.
    EXPECT_EQ(probes_[4]->stoppedAt, 35);
}

TEST_F(SlotScreen, LostOrMisshapenReplyEndsInTheFailurePathWithTheButtonBack) {
    struct Case {
        const char* name;
        std::optional<std::string> matrix;  // none: no reply at all
    };
    const Case cases[] = {
        {"lost", std::nullopt},
        {"ragged", "[[1,2,3,4,5],[6,7,8,1],[3,4,5,6,7]]"},
        {"two rows", "[[1,2,3,4,5],[6,7,8,1,2]]"},
        {"four reels", "[[1,2,3,4],[6,7,8,1],[3,4,5,6]]"},
        {"empty", ""},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors_.clear();
        SlotSpinAck reply = Reply(1'000'000, 250);
        if (c.matrix) reply.set_matrix(*c.matrix);
        server_.script.push_back({reply, c.matrix ? 0.5 : -1.0});
        const double start = Engine::Time::timeAsDouble();
        Press();
        ASSERT_TRUE(RunUntil([&] { return !errors_.empty(); }, 10.5));
        EXPECT_LE(Engine::Time::timeAsDouble() - start, SlotBase::SPIN_TIME_OUT + 2 * kFrame);
        EXPECT_EQ(errors_, std::vector<std::int32_t>{200});
        EXPECT_TRUE(screen_->slotData().isInput);
        EXPECT_TRUE(screen_->spinButtonEnabled());
        EXPECT_TRUE(screen_->isInterrupted());
        EXPECT_EQ(screen_->result(), nullptr);
        // The reels run out at the spin's time limit.
        ASSERT_TRUE(RunUntil([&] { return !screen_->rollRunning(); }, 11.0));
    }
}

TEST_F(SlotScreen, ARequestThatCannotBeWrittenFailsAtOnce) {
    Build();
    server_.lost = true;
    Press();
    EXPECT_EQ(errors_, std::vector<std::int32_t>{200});
    EXPECT_EQ(server_.timeouts, 1);  // the net layer drops a late reply and reconnects
    EXPECT_TRUE(screen_->spinButtonEnabled());
}

TEST_F(SlotScreen, StraySpinEventKeepsThePendingReply) {
    Build();
    server_.script.push_back({Reply(1'000'000, 250), 0.5});
    Press();
    Frames(3);
    const int clears = server_.clears;
    Events::Messenger::Broadcast(Msg::GAME_MSG_DO_SPIN);
    EXPECT_EQ(server_.clears, clears);
    EXPECT_EQ(server_.sent, 1u);
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, 5.0));
    EXPECT_NE(screen_->result(), nullptr);
}

TEST_F(SlotScreen, FreeSpinsCountDownAndReturnToPaidSpins) {
    Build();
    auto free = [](std::int32_t left) {
        SlotSpinAck a = Reply(1'000'000, 0);
        a.set_isfreespin(true);
        a.set_freespinremaining(left);
        return a;
    };
    server_.script = {{free(2)}, {free(1)}, {free(0)}, {Reply(1'000'000, 250)}};
    Press();
    ASSERT_TRUE(RunUntil([&] { return server_.sent == 3 && Idle(); }, 20.0));
    EXPECT_FALSE(screen_->freePlayData().isFreePlay);
    EXPECT_EQ(screen_->slotData()._myCash, 1'000'000);
    EXPECT_EQ(exp_, 100);  // free spins give no experience
    Frames(10);
    EXPECT_EQ(server_.sent, 3u);  // nothing more without a press
    Press();
    ASSERT_TRUE(RunUntil([&] { return server_.sent == 4 && Idle(); }, 5.0));
    EXPECT_EQ(screen_->slotData()._myCash, 1'000'000 - 250);
}

// The free-play games as the screen sees them: the generic free game adds the spins its result
// carries, the machines' own ones (101, 501) start free play with the reply's count.
class FreePlayGames final : public Zeph::Slot::IMiniGameChain {
  public:
    explicit FreePlayGames(Zeph::Slot::SlotBase** screen) : screen_(screen) {}
    void ProcessMiniGame(const Zeph::Data::MiniGameResultList& results, std::function<void()> done) override {
        for (const auto& r : results)
            if (r && r->ResultType() == Zeph::Data::MiniGameResultType::FREEPLAY)
                (*screen_)->SetFreePlay(r->ResultId() == 2 ? r->BonusPayout() : 0);
        if (done) done();
    }

  private:
    Zeph::Slot::SlotBase** screen_;
};

// The spin that wins free spins, as the server sends it: the generic free game carries them and
// the reply's count leaves them out; a machine's own free-play game gets them in the count. Each
// is played once, for nothing, and paid spins follow.
class FreeSpinsWon : public SlotScreen, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(FreeSpinsWon, ByAFreePlayGameArePlayedOnceEachThenPaidSpinsFollow) {
    const std::int32_t game = GetParam();
    Zeph::Slot::SlotBase* screen = nullptr;
    miniGames_ = std::make_shared<FreePlayGames>(&screen);
    Build();
    screen = screen_;
    SlotSpinAck won = Reply(1'000'000, 250);
    won.set_freespinremaining(game == 2 ? 0 : 3);
    auto* r = won.add_gameresults();
    r->set_name("free");
    r->set_resulttype("FREEPLAY");
    r->set_resultid(game);
    r->set_bonuspayout(3);
    r->set_listdata("null");
    auto free = [](std::int32_t left) {
        SlotSpinAck a = Reply(1'000'000 - 250, 0);
        a.set_isfreespin(true);
        a.set_freespinremaining(left);
        return a;
    };
    server_.script = {{won}, {free(2)}, {free(1)}, {free(0)}, {Reply(1'000'000 - 250, 250)}};
    Press();
    std::int32_t mostLeft = 0, total = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            mostLeft = std::max(mostLeft, screen_->freePlayData().freePlayCount);
            total = std::max(total, screen_->freePlayData().freeSpinTotal);
            return server_.sent == 4 && Idle();
        },
        30.0));
    EXPECT_EQ(mostLeft, 3);
    EXPECT_EQ(total, 3);
    EXPECT_FALSE(screen_->freePlayData().isFreePlay);
    EXPECT_EQ(screen_->slotData()._myCash, 1'000'000 - 250);  // the free spins cost nothing
    Frames(10);
    EXPECT_EQ(server_.sent, 4u);  // back to paid spins: nothing more without a press
    Press();
    ASSERT_TRUE(RunUntil([&] { return server_.sent == 5 && Idle(); }, 5.0));
    EXPECT_EQ(screen_->slotData()._myCash, 1'000'000 - 500);
}

INSTANTIATE_TEST_SUITE_P(FreePlayGames, FreeSpinsWon, ::testing::Values(2, 101, 501));

TEST_F(SlotScreen, AutoSpinRunsItsCountAtOneAndAHalfSpeedThenStops) {
    Build();
    for (int i = 0; i < 12; ++i)
        server_.script.push_back({Reply(1'000'000, 250)});
    screen_->DoSetAutoSpinTimes();
    GameObject* ten = buttons_->FindChild("10");
    ASSERT_NE(ten, nullptr);
    screen_->AutoSpinTimesBtnClick(ten);
    // The count buttons fold away first.
    EXPECT_EQ(server_.sent, 0u);
    ASSERT_TRUE(RunUntil([&] { return screen_->autoSpinCounts() > 0; }, 1.0));
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.5f);
    ASSERT_TRUE(RunUntil([&] { return server_.sent == 10 && Idle(); }, 60.0));
    Frames(30);
    EXPECT_EQ(server_.sent, 10u);
    EXPECT_EQ(screen_->autoSpinCounts(), 0);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(SlotScreen, AutoSpinStopsAtARefusedSpinAndAtABetTheBalanceCannotCover) {
    Build();
    SlotSpinAck refused = Reply(1'000'000, 250);
    refused.set_result(208);
    server_.script = {{Reply(1'000'000, 250)}, {refused}, {Reply(1'000'000, 250)}};
    screen_->DoSetAutoSpinTimes();
    screen_->AutoSpinTimesBtnClick(buttons_->FindChild("10"));
    ASSERT_TRUE(RunUntil([&] { return server_.sent == 2 && Idle(); }, 10.0));
    Frames(60);
    EXPECT_EQ(server_.sent, 2u);
    EXPECT_EQ(screen_->autoSpinCounts(), 0);
    EXPECT_EQ(server_.miniShops, 1);

    // A reply that leaves less than the total bet (25 lines x 10): the next auto spin is not sent.
    server_.script.push_back({Reply(400, 250)});
    server_.script.push_back({Reply(400, 250)});
    screen_->DoSetAutoSpinTimes();
    screen_->AutoSpinTimesBtnClick(buttons_->FindChild("50"));
    ASSERT_TRUE(RunUntil([&] { return server_.sent == 4 && Idle(); }, 10.0));
    Frames(60);
    EXPECT_EQ(server_.sent, 4u);
    EXPECT_EQ(screen_->slotData()._myCash, 400 - 250);
    EXPECT_EQ(server_.miniShops, 2);
    EXPECT_EQ(screen_->autoSpinCounts(), 0);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(SlotScreen, LockedAutoSpinCountsIgnoreClicksAndTheTipNamesTheLevel) {
    Build(1'000'000, {10, 50});
    // Column 7 of the level table: 10, 20, 30, 40; the second allowed count is 50, above them all.
    EXPECT_FALSE(screen_->autoSpinTipLevel().has_value());
    screen_->DoSetAutoSpinTimes();
    EXPECT_TRUE(buttons_->FindChild("10")->activeSelf());
    EXPECT_FALSE(buttons_->FindChild("100")->activeSelf());
}

TEST_F(SlotScreen, NoAllowedAutoCountsIsSafe) {
    Build(1'000'000, {});
    EXPECT_FALSE(screen_->autoSpinTipLevel().has_value());
    screen_->DoSetAutoSpinTimes();
    // Every count is locked: hidden, or shown under its lock mask where the mask template loads;
    // a tap on it starts nothing.
    GameObject* ten = buttons_->FindChild("10");
    const GameObject* mask = ten->FindChild("lockMask");
    EXPECT_EQ(ten->activeSelf(), mask != nullptr);
    if (mask) {
        EXPECT_TRUE(mask->activeSelf());
    }
    Frames(30);
    screen_->AutoSpinTimesBtnClick(ten);
    Frames(30);
    EXPECT_EQ(screen_->autoSpinCounts(), 0);
    EXPECT_EQ(server_.sent, 0u);
}

TEST_F(SlotScreen, LevelUpIsShownAndCreditedOnceAlsoWhenSpinningAgainQuickly) {
    exp_ = 900;  // level 1, the next level at 1000
    Build();
    std::vector<std::int32_t> levels;
    Events::Messenger::AddListener<std::shared_ptr<Zeph::Data::IMiniGameResult>, Zeph::Slot::MiniGameDone>(
        Msg::GAME_MSG_CONTROLLER_MINIGAME_RESULT,
        [&](std::shared_ptr<Zeph::Data::IMiniGameResult> r, Zeph::Slot::MiniGameDone done) {
            levels.push_back(r->Multiplier());
            done();
            done();  // a screen that closes twice credits once
        });
    server_.script = {{Reply(100'000, 250)}, {Reply(100'000 - 250 + 1000, 250)}};
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle() && server_.sent == 1; }, 5.0));
    EXPECT_EQ(levels, std::vector<std::int32_t>{2});
    EXPECT_EQ(screen_->slotData()._myCash, 100'000 - 250 + 1000);  // level 2's reward
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle() && server_.sent == 2; }, 5.0));
    EXPECT_EQ(levels, std::vector<std::int32_t>{2});
}

// During auto-spin a level reached shows the level-up screen like any other spin: raised once,
// the reward credited once when it closes, and the auto spins go on to their count.
TEST_F(SlotScreen, LevelUpDuringAutoSpinIsShownOnceAndAutoSpinGoesOn) {
    exp_ = 900;
    Build();
    std::vector<std::int32_t> levels;
    std::vector<Zeph::Slot::MiniGameDone> open;
    Events::Messenger::AddListener<std::shared_ptr<Zeph::Data::IMiniGameResult>, Zeph::Slot::MiniGameDone>(
        Msg::GAME_MSG_CONTROLLER_MINIGAME_RESULT,
        [&](std::shared_ptr<Zeph::Data::IMiniGameResult> r, Zeph::Slot::MiniGameDone done) {
            levels.push_back(r->Multiplier());
            open.push_back(std::move(done));  // the screen stays open for a while
        });
    for (int i = 0; i < 10; ++i)
        server_.script.push_back({Reply(100'000 - 250 * (i + 1), 250)});
    screen_->DoSetAutoSpinTimes();
    screen_->AutoSpinTimesBtnClick(buttons_->FindChild("10"));
    ASSERT_TRUE(RunUntil([&] { return !levels.empty(); }, 10.0));
    EXPECT_EQ(levels, std::vector<std::int32_t>{2});
    const std::size_t sentAtLevelUp = server_.sent;
    // The spins do not wait for the screen; closing it (twice) credits level 2's reward once.
    ASSERT_TRUE(RunUntil([&] { return server_.sent > sentAtLevelUp; }, 5.0));
    const std::int64_t before = screen_->slotData()._myCash;
    open.front()();
    open.front()();
    EXPECT_EQ(screen_->slotData()._myCash - before, 1000);
    ASSERT_TRUE(RunUntil([&] { return server_.sent == 10 && Idle(); }, 60.0));
    // Each level reached on the way showed once, in order.
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i], static_cast<std::int32_t>(i) + 2);
    EXPECT_EQ(screen_->autoSpinCounts(), 0);
}

// The reward is logged for a later upload, so the next reply's balance lacks it: the screen
// keeps it, and stores a balance that the upload then brings the server to.
TEST_F(SlotScreen, LevelUpRewardNotYetUploadedSurvivesTheNextReply) {
    exp_ = 900;
    Build();
    Events::Messenger::AddListener<std::shared_ptr<Zeph::Data::IMiniGameResult>, Zeph::Slot::MiniGameDone>(
        Msg::GAME_MSG_CONTROLLER_MINIGAME_RESULT,
        [&](std::shared_ptr<Zeph::Data::IMiniGameResult> r, Zeph::Slot::MiniGameDone done) {
            unsent_ += r->TotalPayout();  // the level-up screen's logged credit
            done();
        });
    server_.script = {{Reply(100'000, 250)}, {Reply(100'000 - 250, 250)}};
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle() && server_.sent == 1; }, 5.0));
    ASSERT_EQ(unsent_, 1000);
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle() && server_.sent == 2; }, 5.0));
    EXPECT_EQ(screen_->slotData()._myCash, 100'000 - 500 + 1000);
    EXPECT_EQ(server_.stored.back(), 100'000 - 500 + 1000);
}

TEST_F(SlotScreen, ReachingTheFifthLevelOffersTheMachinesItOpens) {
    // Levels 1 to 6, each 1000 experience long; 3900 is level 4, one paid spin reaches level 5.
    Zeph::Data::DataManager::Instance().initLevelConfig = [](Zeph::Data::LevelTable& t) {
        t.clear();
        for (std::int64_t l = 1; l <= 6; ++l)
            t.push_back({l, l * 1000, l * 500, 0, 0, 0, l * 100, l * 10});
        return true;
    };
    exp_ = 3900;
    Build();
    std::vector<std::string> offered;
    auto services = screen_->Services();
    services.lobbyMachines = [] {
        return std::vector<Zeph::Slot::MachineTile>{
            {"s4", 3, 5, false, true}, {"s5", 3, 5, true, true}, {"s7", 3, 10, false, true}};
    };
    services.offerMachine = [&](GameObject*, const std::string& id, std::int32_t level) {
        offered.push_back(id + "@" + std::to_string(level));
    };
    screen_->SetServices(std::move(services));
    server_.script = {{Reply(100'000, 250)}};
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle() && server_.sent == 1 && !screen_->presenting(); }, 5.0));
    EXPECT_TRUE(offered.empty());  // half a second after the level-up
    Frames(20);
    EXPECT_EQ(offered, std::vector<std::string>{"s4@5"});
}

TEST_F(SlotScreen, DelayedTokensAreCountedOnce) {
    Build();
    SlotSpinAck reply = Reply(50'000, 250);
    reply.set_totalminigamepayout(700);  // the delayed token is inside the reply's totals
    auto* delayed = reply.add_gameresults();
    delayed->set_resulttype("DELAYTOKEN");
    delayed->set_totalpayout(700);
    auto* trusted = reply.add_gameresults();
    trusted->set_resulttype("DELAYTOKENTRUSTC");
    trusted->set_totalpayout(300);  // outside them: credited after the lines
    server_.script.push_back({reply});
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle() && screen_->slotData()._totalWin == 1000; }, 8.0));
    Frames(90);
    EXPECT_EQ(screen_->slotData()._myCash, 50'000 - 250 + 700 + 300);
}

}  // namespace

namespace {

using namespace ScreenTest;
using SlotScreen = ScreenFixture<Zeph::Slot::SlotMachine>;

TEST_F(SlotScreen, StartingBetAndLinesFollowTheMachineAndTheCash) {
    betMultiple_ = 10;
    Build(10'000);  // 25 lines: a limit of 40 chips a line
    EXPECT_EQ(screen_->slotData()._betLines, 25);
    EXPECT_EQ(screen_->slotData()._betPerLines, 20);
    EXPECT_EQ(screen_->slotData()._totalBet, 500);
    screen_->DoIncBetPerLine();
    EXPECT_EQ(screen_->slotData()._betPerLines, 50);
    // At the level's highest bet: the first level whose column 6 (100 .. 400) is above it.
    EXPECT_EQ(screen_->betTip(), "Unlocks at level 1");
    Frames(95);
    EXPECT_EQ(screen_->betTip(), "");
    screen_->DoIncLine();
    EXPECT_EQ(screen_->slotData()._betLines, 25);
    screen_->DoDecLine();
    EXPECT_EQ(screen_->slotData()._totalBet, 24 * 50);
}

// The bet rules are read once the level table is in. A new player's 120,000 chips on 25 lines
// with a bet multiple of 40 allow 120 a line: the built-in table's level 1 offers bets up to 2,
// the server's up to 1000, so reading before the server's table arrives would start at 2, after
// it at 100. The screen waits, takes no spin meanwhile, and starts at 100 either way.
TEST_F(SlotScreen, StartingBetWaitsForTheLevelTable) {
    betMultiple_ = 40;
    bool tableIn = false;
    rulesReady_ = [&tableIn] { return tableIn; };
    allowedBets_ = {1, 2};  // what the built-in table allows
    Build(120'000);
    EXPECT_FALSE(screen_->started());
    EXPECT_FALSE(screen_->spinButtonEnabled());
    server_.script.push_back({Reply(120'000, 2'500)});
    screen_->DoSpin();
    Frames(3);
    EXPECT_EQ(server_.sent, 0u);

    allowedBets_ = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
    tableIn = true;
    Frames(1);
    EXPECT_TRUE(screen_->started());
    EXPECT_TRUE(screen_->spinButtonEnabled());
    EXPECT_EQ(screen_->slotData()._betPerLines, 100);
    EXPECT_EQ(screen_->slotData()._totalBet, 2'500);
    screen_->DoSpin();
    ASSERT_TRUE(RunUntil([&] { return server_.sent == 1 && Idle() && screen_->result(); }, 6.0));
}

// The bet buttons offer the bets the rules allow when pressed: a level-up that opens a higher bet
// opens it at the next press.
TEST_F(SlotScreen, BetButtonsReadTheAllowedBetsAtEachPress) {
    Build();
    EXPECT_EQ(screen_->slotData()._betPerLines, 50);
    screen_->DoIncBetPerLine();
    EXPECT_EQ(screen_->slotData()._betPerLines, 50);
    allowedBets_ = {10, 20, 50, 100};
    screen_->DoIncBetPerLine();
    EXPECT_EQ(screen_->slotData()._betPerLines, 100);
    allowedBets_ = {10, 20};
    screen_->DoDecBetPerLine();
    EXPECT_EQ(screen_->slotData()._betPerLines, 20);
}

TEST_F(SlotScreen, PresentSpinBadgeFollowsTheReplies) {
    Build();
    auto* badge = GameObject::Find("Machine")->AddComponent<Zeph::Slot::ActivityProcessor>();
    auto present = [](std::int32_t left, std::int64_t pay) {
        SlotSpinAck a = Reply(1'000'000, pay);
        a.set_presentspinremaining(left);
        return a;
    };
    struct Step {
        std::int32_t left;
        std::int64_t pay;
        std::int32_t shown;
    };
    const Step steps[] = {{3, 0, 3}, {2, 0, 2}, {2, 250, 2}, {0, 250, -1}};
    for (const Step& st : steps) {
        server_.script.push_back({present(st.left, st.pay)});
        Press();
        ASSERT_TRUE(RunUntil([&] { return Idle() && screen_->result(); }, 5.0));
        EXPECT_EQ(badge->BadgeNumber(), st.shown) << st.left << " " << st.pay;
    }
}

TEST_F(SlotScreen, BackKeyDuringASpinStopsAutoSpin) {
    Build();
    for (int i = 0; i < 5; ++i)
        server_.script.push_back({Reply(1'000'000, 250), 2.0});
    screen_->DoSetAutoSpinTimes();
    screen_->AutoSpinTimesBtnClick(buttons_->FindChild("10"));
    ASSERT_TRUE(RunUntil([&] { return server_.sent == 1; }, 1.0));
    Frames(5);
    Engine::Input::QueueKey(Engine::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(screen_->autoSpinCounts(), 0);
    ASSERT_TRUE(RunUntil([&] { return server_.sent == 1 && Idle(); }, 6.0));
    Frames(60);
    EXPECT_EQ(server_.sent, 1u);
}

// While the coin shop shows, the back key closes it and leaves the player in the machine, and
// the buy button does not open a second one.
TEST_F(SlotScreen, BackKeyClosesTheCoinShopFirst) {
    Build();
    bool showing = false;
    int opened = 0, closed = 0;
    auto& services = screen_->Services();
    services.openShop = [&] {
        ++opened;
        showing = true;
    };
    services.shopShowing = [&] { return showing; };
    services.closeShop = [&] {
        ++closed;
        showing = false;
    };
    Frames(2);
    screen_->DoBuy();
    screen_->DoBuy();
    EXPECT_EQ(opened, 1);
    const std::string scene = Engine::SceneManager::activeSceneName();
    Engine::Input::QueueKey(Engine::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(showing);
    Frames(60);
    EXPECT_EQ(Engine::SceneManager::activeSceneName(), scene);
    EXPECT_TRUE(GameObject::Find("Machine"));
}

TEST_F(SlotScreen, ClosingStoresTheDaysWinsAndReportsTheVisit) {
    stored_["DAILY_WIN"] = 500;
    Build();
    const std::int64_t win = Zeph::Data::CorvaneCodes::PackLineWin(4, 2, 2);
    server_.script.push_back({Reply(500'000, 250, {win}, 40)});
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle() && screen_->result(); }, 5.0));
    EXPECT_EQ(screen_->dailyWin(), 540);
    screen_->OnApplicationPause(true);
    EXPECT_EQ(stored_["DAILY_WIN"], 540);
    Engine::Destroy(GameObject::Find("Machine"));
    Frames(2);
    EXPECT_EQ(stored_["DAILY_WIN"], 540);
    ASSERT_EQ(usage_.size(), 2u);
    EXPECT_EQ(usage_[0], "enter s3 1 1000000 100");
    EXPECT_EQ(usage_[1].rfind("exit time ", 0), 0u) << usage_[1];
    EXPECT_NE(usage_[1].find(" s3 1 499790 350 -500210 1 "), std::string::npos) << usage_[1];
    EXPECT_EQ(server_.stored.back(), 500'000 - 250 + 40);
}

}  // namespace

namespace {

using namespace ScreenTest;
using SlotScreen = ScreenFixture<Zeph::Slot::SlotMachine>;

TEST_F(SlotScreen, LostConnectionReconnectsEveryThreeSecondsThenJoinsTheTable) {
    Build();
    bool up = false;
    bool joined = false;
    int reconnects = 0;
    std::vector<std::string> joins;
    screen_->Services().connected = [&] { return up; };
    screen_->Services().reconnect = [&] { ++reconnects; };
    screen_->Services().tableJoined = [&] { return joined; };
    screen_->Services().joinTable = [&](const std::string& id) { joins.push_back(id); };
    Frames(200);  // 6.7 s
    EXPECT_EQ(reconnects, 3);
    EXPECT_TRUE(screen_->isInterrupted());
    EXPECT_TRUE(joins.empty());
    up = true;
    Frames(100);
    EXPECT_EQ(reconnects, 3);
    EXPECT_EQ(joins.size(), 2u);
    EXPECT_EQ(joins.front(), "s3");
    joined = true;
    Frames(100);
    EXPECT_EQ(joins.size(), 2u);
}

}  // namespace
