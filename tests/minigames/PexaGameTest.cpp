// The briefcase game played by scripted taps on a fixed clock: what it shows at each offer
// point, the deal and its payout, refusing every offer, the random removal, bad results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigames/PexaFixture.h"
#include "minigames/luckyvegas/PexaMiniGame.h"
#include "minigames/luckyvegas/PexaRules.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UILabel.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using MiniGameTests::kFrame;
using MiniGameTests::Until;
using Zeph::MiniGame::PexaMiniGame;
namespace Pexa = Zeph::MiniGame::Pexa;

// Cards 1-5 hold 1..5; 6-9 hold 160 each; 10-12 hold 3, 3, 4; 13-20 hold 5, 5, 10, 10, 10, 20,
// 20, 20. Removing them in number order leaves 750 on 15 cards, 110 on 11 and 100 on 8.
const std::vector<std::int32_t> kValues{1, 2, 3, 4, 5,  160, 160, 160, 160, 3,
                                        3, 4, 5, 5, 10, 10,  10,  20,  20,  20};

// Puts the game on a bare object and records what it sends out, so a test can compare the choices
// reported with the deal shown.
class PexaGame : public MiniGameTests::PexaFixture<MiniGameTests::BonusGameFixture> {
  protected:
    void SetUp() override {
        PexaFixture::SetUp();
        // The taps and waits inherited from PexaFixture work through game_, so it has to be set
        // before a test calls them.
        game_ = GameObject::Create("PexaMiniGame")->AddComponent<PexaMiniGame>();
        // The choices the server would get, kept here instead.
        PexaMiniGame::reportDeal = [this](const std::vector<std::int32_t>& removed, bool deal, auto) {
            reports_.push_back({removed, deal});
        };
        Events::Messenger::AddListener<std::int32_t, std::int64_t>("ach_callback",
                                                                   [this](std::int32_t kind, std::int64_t v) {
                                                                       achievements_.push_back({kind, v});
                                                                   });
    }

    void TearDown() override {
        // The hook belongs to the class, not to one game, and captures this fixture; left set, it
        // would point at a destroyed object once the test is over.
        PexaMiniGame::reportDeal = nullptr;
        PexaFixture::TearDown();
    }
    // One report per game, and the server's replay of it on the same cards gives the deal shown.
    void ExpectReportReplaysTo(std::int32_t offer, bool deal) {
        // Stops here unless there is exactly one report, since the lines below read element 0.
        ASSERT_EQ(reports_.size(), 1u);
        EXPECT_EQ(reports_[0].second, deal);
        EXPECT_EQ(Pexa::ReplayDeal(kValues, reports_[0].first, reports_[0].second), offer);
    }

    std::vector<std::pair<std::int32_t, std::int64_t>> achievements_;
    std::vector<std::pair<std::vector<std::int32_t>, bool>> reports_;
};

TEST(PexaRules, RoundsCardsToRemoveAndOfferPoints) {
    // Cards on the table 20..1: cards to remove and round.
    const std::vector<std::int32_t> remove{5, 4, 3, 2, 1, 4, 3, 2, 1, 3, 2, 1, 2, 1, 1, 1, 1, 1, 1, 0};
    const std::vector<std::int32_t> round{1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 6, 7, 8, 9, 10};
    for (std::int32_t t = 20; t >= 1; --t) {
        EXPECT_EQ(Pexa::CalculateCasesToOpen(t), remove[static_cast<std::size_t>(20 - t)]) << t;
        EXPECT_EQ(Pexa::RoundFor(t), round[static_cast<std::size_t>(20 - t)]) << t;
    }
    // Counts outside 1 to 20 give nothing to remove, and an empty table has no round.
    EXPECT_EQ(Pexa::CalculateCasesToOpen(0), 0);
    EXPECT_EQ(Pexa::CalculateCasesToOpen(21), 0);
    EXPECT_FALSE(Pexa::RoundFor(0));
    EXPECT_EQ(Pexa::CalculateOffer(std::vector<std::int32_t>(15, 50), 0.8f), 40);
    EXPECT_EQ(Pexa::CalculateOffer({100, 0, 0, 0, 0, 0, 0, 0}, 1.0f), 12);
    EXPECT_EQ(Pexa::N0(1234567), "1,234,567");
    EXPECT_EQ(Pexa::CasesToRemoveText(1), "1 CARD TO REMOVE");
}

TEST_F(PexaGame, OffersAtEachPointThenDealPaysOfferTimesBet) {
    Start(kValues, 50);
    ASSERT_TRUE(Until([this] { return game_->view.cardsEnabled; }));
    EXPECT_EQ(game_->view.instruction, "CHOOSE ONE CARD TO START");
    EXPECT_EQ(game_->view.bottomRoundLabel, "ROUND 1");
    EXPECT_EQ(game_->view.bottomCaseLabel, "5 CARDS TO REMOVE");

    // Four of the five removals, which leaves the round one card short so that the singular label
    // can be seen.
    for (std::int32_t n = 1; n <= 4; ++n)
        Tap(n);
    ASSERT_TRUE(Until([this] { return game_->view.cardsEnabled; }));
    EXPECT_EQ(game_->view.bottomCaseLabel, "1 CARD TO REMOVE");
    EXPECT_EQ(game_->view.darkened, (std::vector<std::int32_t>{1, 2, 3, 4}));
    Tap(5);
    AwaitOffer();
    // Cards 6 to 20 hold 750, a mean of 50 on 15 cards, and the offer is 40. At 50 per line that
    // shows as 2,000.
    EXPECT_EQ(game_->bankerOffer, 40);
    EXPECT_EQ(game_->view.betValueLabel, "40x");
    EXPECT_EQ(game_->view.prevOfferLabel, "");
    EXPECT_EQ(game_->view.winResultLabel, "2,000");
    EXPECT_EQ(game_->view.bankerOfferLabel, "IF YOU CONTINUE, YOU WILL HAVE 4 CARDS TO REMOVE");
    EXPECT_FALSE(game_->view.cardsEnabled);
    // Cards stay disabled while an offer is open, so it must be refused before the next Tap can
    // succeed.
    game_->NoDealOnClick();

    // These four take away 640, leaving 110 on 11 cards: a mean of 10, for which the banker offers
    // 9.
    for (std::int32_t n = 6; n <= 9; ++n)
        Tap(n);
    AwaitOffer();
    EXPECT_EQ(game_->bankerOffer, 9);
    EXPECT_EQ(game_->view.prevOfferLabel, "Previous Offer: 40x");
    game_->NoDealOnClick();
    // Takes away 3 + 3 + 4, leaving 100 on 8 cards; the mean of 12.5 is offered as 12.
    for (std::int32_t n = 10; n <= 12; ++n)
        Tap(n);
    AwaitOffer();
    EXPECT_EQ(game_->bankerOffer, 12);
    game_->NoDealOnClick();
    Tap(13);
    Tap(14);
    AwaitOffer();
    EXPECT_EQ(game_->view.prevOfferLabel, "Previous Offer: 40x,9x,12x");
    EXPECT_EQ(game_->bankerOffer, 15);  // 90 on 6 cards
    EXPECT_EQ(game_->offersMade, (std::vector<std::int32_t>{40, 9, 12, 15}));

    game_->YesDealOnClick();
    ASSERT_TRUE(Until([this] { return game_->view.exitMiniGame; }));
    EXPECT_EQ(game_->view.dealInfoLabel, "15 x 50");
    EXPECT_EQ(game_->view.dealWinTokensLabel, "750");
    EXPECT_EQ(game_->view.dealResultLabel, "750");
    EXPECT_TRUE(game_->view.lookBoxValues);
    EXPECT_EQ(game_->cheers, 0);
    // Showing the exit button does not end the game: done_ stays 0 until the exit is clicked.
    EXPECT_EQ(done_, 0);
    game_->ExitMiniGameBtnOnClick();
    EXPECT_EQ(result_->TotalPayout(), 750);
    ExpectReportReplaysTo(15, true);
    ASSERT_TRUE(Until([this] { return done_ == 1; }, 2));
    // Runs on well past the end to catch a second finish or a late achievement, which would not
    // show up right away.
    Step(120, kFrame);
    EXPECT_EQ(done_, 1);
    EXPECT_TRUE(achievements_.empty());
}

// Refuses each offer down to one card, whose value then takes the place of the banker's offer in
// the payout.
TEST_F(PexaGame, RefusingEveryOfferWinsTheLastCard) {
    Start(kValues, 10);
    std::int32_t offers = 0;
    for (std::int32_t n = 1; n <= 19; ++n) {
        Tap(n);
        // A tap can lead to three states: another card to pick, an offer, or, after the 19th, the
        // end of the game. Waiting for cards alone would fail at the offers.
        ASSERT_TRUE(Until([this] {
            return game_->view.cardsEnabled || game_->view.dealButtons || game_->view.exitMiniGame;
        }));
        if (game_->view.dealButtons) {
            ++offers;
            if (n == 18) {
                EXPECT_EQ(game_->view.bankerOfferLabel, "IF YOU CONTINUE, YOU CAN REMOVE ONE CARD");
            }
            game_->NoDealOnClick();
        }
    }
    // Offers come after removals 5, 9, 12, 14, 15, 16, 17 and 18. The 19th leaves one card and
    // brings no offer.
    EXPECT_EQ(offers, 8);
    ASSERT_TRUE(Until([this] { return game_->view.exitMiniGame; }));
    EXPECT_FALSE(game_->view.lookBoxValues);
    EXPECT_EQ(game_->bankerOffer, 20);  // card 20
    game_->ExitMiniGameBtnOnClick();
    EXPECT_EQ(result_->TotalPayout(), 200);
    ExpectReportReplaysTo(20, false);
    ASSERT_TRUE(Until([this] { return done_ == 1; }, 2));
}

// A deal above 200 is cheered; one of 300 or more is an achievement 3 s after the game ends.
TEST_F(PexaGame, BigDealsCheerAndCountAsAchievement) {
    struct Case {
        std::int32_t value;
        int cheers;
        bool achievement;
    };
    // The second case sits right on the cheering limit: 200 is not above 200, so it gets neither
    // cheer nor achievement.
    for (const Case c : {Case{300, 1, true}, Case{200, 0, false}}) {
        // Both cases run on the same game object, so the counts from the first must be cleared
        // before the second.
        achievements_.clear();
        done_ = 0;
        game_->cheers = 0;
        Start(std::vector<std::int32_t>(20, c.value), 50);
        for (std::int32_t n = 1; n <= 12; ++n) {
            Tap(n);
            ASSERT_TRUE(Until([this] { return game_->view.cardsEnabled || game_->view.dealButtons; }));
            // Refuses the offers after cards 5 and 9 but leaves the one after card 12 open for the
            // deal below. With equal cards, that third offer equals the card value.
            if (game_->view.dealButtons && n < 12) game_->NoDealOnClick();
        }
        AwaitOffer();
        EXPECT_EQ(game_->bankerOffer, c.value);
        game_->YesDealOnClick();
        ASSERT_TRUE(Until([this] { return game_->view.exitMiniGame; }));
        EXPECT_EQ(game_->cheers, c.cheers) << c.value;
        game_->ExitMiniGameBtnOnClick();
        EXPECT_EQ(result_->TotalPayout(), c.value * 50);
        // The achievement comes with a delay, so it must still be absent just after the exit and
        // present after the longer run.
        Step(2, kFrame);
        EXPECT_TRUE(achievements_.empty());
        Step(100, kFrame);
        EXPECT_EQ(done_, 1);
        EXPECT_EQ(achievements_.size(), c.achievement ? 1u : 0u) << c.value;
        if (c.achievement) {
            EXPECT_EQ(achievements_[0], (std::pair<std::int32_t, std::int64_t>{12, 1}));
        }
    }
}

TEST_F(PexaGame, AutoChooseCompletesTheRoundAndOpensTheOffer) {
    Start(kValues);
    Tap(1);
    Tap(2);
    // The draw has to finish the round from where the taps left it: 2 cards tapped plus 3 drawn
    // make the 5 needed for the first offer.
    ASSERT_TRUE(Until([this] { return game_->view.autoChooseEnabled; }));
    game_->OnAutoChooseClick();
    EXPECT_FALSE(game_->view.cardsEnabled);
    Step(15, kFrame);  // each drawn card shows its face at the middle of its turn
    std::int32_t faceUp = 0;
    for (const auto& f : game_->view.cardFace)
        faceUp += f.empty() ? 0 : 1;
    EXPECT_EQ(faceUp, 3);
    AwaitOffer();
    EXPECT_EQ(game_->numberOfCasesSelected, 5);
    std::int32_t onTable = 0;
    for (const auto& b : game_->boxesInfo)
        onTable += b.isActive ? 1 : 0;
    // Removed cards stay in boxesInfo as inactive entries, so the active ones are counted: 20 - 5
    // = 15.
    EXPECT_EQ(onTable, 15);
}

TEST_F(PexaGame, LookingAtTheValuesTurnsTheRestThenEnds) {
    Start(kValues);
    for (std::int32_t n = 1; n <= 5; ++n)
        Tap(n);
    AwaitOffer();
    game_->YesDealOnClick();
    ASSERT_TRUE(Until([this] { return game_->view.lookBoxValues; }));
    game_->LookBoxValueBtnOnClick();
    // Index 5 is card 6, the first card still on the table after cards 1 to 5 were removed.
    ASSERT_TRUE(Until([this] { return !game_->view.cardFace[5].empty(); }, 3));
    EXPECT_EQ(game_->view.cardFace[5], "160x");
    EXPECT_EQ(done_, 0);
    // No exit click is made here: once the values have been shown, the game ends by itself and
    // still pays the accepted offer of 40.
    ASSERT_TRUE(Until([this] { return done_ == 1; }, 6));
    EXPECT_EQ(result_->TotalPayout(), 40 * 50);
}

TEST_F(PexaGame, AResultWithoutTwentyValuesEndsAtOnce) {
    // The capture must exist before Start, because the game logs the error and finishes within
    // that call, with no step of the clock.
    TestSupport::LogCapture logs;
    Start({1, 2, 3});
    EXPECT_EQ(done_, 1);
    EXPECT_TRUE(logs.Contains("needs 20 card values, got 3"));
    EXPECT_FALSE(game_->view.cardsEnabled);
}

// A flat layout (labels right under the game's root, by name) is written too.
TEST_F(PexaGame, AFlatLayoutGetsItsLabelsByName) {
    // The root and its labels are in place before Start, and the root is inactive at that point;
    // the texts must reach the labels all the same.
    game_->_gameRoot = GameObject::Create("root");
    for (const char* name : {"dealTipsLabel", "bottomRoundLabel", "bottomCaseLabel"})
        GameObject::Create(name, game_->_gameRoot)->AddComponent<UI::UILabel>();
    game_->_gameRoot->SetActive(false);
    Start(kValues);
    ASSERT_TRUE(Until([this] { return game_->view.cardsEnabled; }));
    // Until stops as soon as the view accepts cards, so one more frame runs before the labels are
    // read.
    Step(1, kFrame);
    // Works just for the three names created above, as the child and its label are used without a
    // null check.
    const auto text = [this](const char* name) {
        return game_->_gameRoot->FindChild(name)->GetComponent<UI::UILabel>()->text();
    };
    EXPECT_EQ(text("dealTipsLabel"), "CHOOSE ONE CARD TO START");
    EXPECT_EQ(text("bottomRoundLabel"), "ROUND 1");
    EXPECT_EQ(text("bottomCaseLabel"), "5 CARDS TO REMOVE");
}

}  // namespace
