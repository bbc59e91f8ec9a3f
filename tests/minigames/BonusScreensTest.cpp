// The briefcase game and the forest pick game in their templates, played by scripted taps on a
// fixed clock and checked through the render list (what is on screen at each offer point, the
// deal and a refused offer), and mid-play against their reference pictures in tests/golden
// (`make golden` rewrites them).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/BonusGameFixture.h"
#include "minigames/PexaFixture.h"
#include "minigames/forestadventure/ForestAdventureBonusTokenGame.h"
#include "minigames/luckyvegas/PexaMiniGame.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/Collect.h"
#include "platform/ui/UIRoot.h"
#include "support/GoldenImage.h"
#include "support/OffscreenScreen.h"

namespace {

using Engine::GameObject;
using MiniGameTests::kFrame;
using MiniGameTests::Until;
using Zeph::MiniGame::ForestAdventureBonusTokenGame;
using Zeph::MiniGame::PexaMiniGame;
const std::string kPexa = "UIRoot/PexaMiniGame/gameRoot/";

// Removing cards in number order leaves 750 on 15 cards, 110 on 11 and 100 on 8.
const std::vector<std::int32_t> kValues{1, 2, 3, 4, 5,  50, 50, 100, 200, 3,
                                        3, 4, 5, 5, 10, 10, 10, 20,  20,  20};

// The text on screen at `path`, "" when nothing of it is drawn.
std::string Text(const std::string& path) {
    Render::RenderList list;
    Render::Collect(list);
    const Render::Command* c = list.Find(path);
    if (!c || c->text.lines.empty()) return "";
    std::string out;
    for (const auto& line : c->text.lines)
        out += (out.empty() ? "" : " ") + line.text;
    return out;
}

bool Drawn(const std::string& path) {
    Render::RenderList list;
    Render::Collect(list);
    return list.Find(path) != nullptr;
}

class BonusScreens : public MiniGameTests::BonusGameFixture {
  protected:
    void SetUp() override {
        BonusGameFixture::SetUp();
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
        std::string error;
        ASSERT_TRUE(screen_.Open(&error)) << error;
        root_ = GameObject::Create("UIRoot");
        root_->AddComponent<UI::UIRoot>()->manualHeight = 640;
    }
    void TearDown() override {
        screen_.Close();
        BonusGameFixture::TearDown();
    }
    void ExpectPicture(const char* golden) {
        const auto frame = screen_.Draw();
        ASSERT_TRUE(frame);
        const auto result = TestSupport::CompareWithGolden(golden, frame.get());
        EXPECT_TRUE(result.matches) << result.message;
    }

    TestSupport::OffscreenScreen screen_;
    GameObject* root_ = nullptr;
};

class PexaScreen : public MiniGameTests::PexaFixture<BonusScreens> {
  protected:
    void SetUp() override {
        PexaFixture::SetUp();
        GameObject* o = Engine::Resources::Instantiate("Games/LuckyVegas/PexaMiniGame", root_);
        ASSERT_NE(o, nullptr);
        game_ = o->GetComponent<PexaMiniGame>();
        ASSERT_NE(game_, nullptr);
        ASSERT_NE(game_->_gameRoot, nullptr);
    }
    // A tap on screen reaches the card's own object in the template.
    void Press(std::int32_t n) override {
        game_->OnClick(game_->boxesRoot->FindChild("box" + std::to_string(n)));
    }
    void RemoveFirstFive() {
        for (std::int32_t n = 1; n <= 5; ++n)
            Tap(n);
        AwaitOffer();
        Step(20, kFrame);  // the wall's values have turned
    }
    std::string Wall(const char* half, std::int32_t value) const {
        return kPexa + "detailWall/" + half + "/" + std::to_string(value) + "x";
    }
};

TEST_F(PexaScreen, StartShowsTheTwentyCardsFaceDownAndTheRound) {
    Start(kValues);
    ASSERT_TRUE(Until([this] { return game_->view.cardsEnabled; }));
    Step(2, kFrame);
    EXPECT_EQ(Text(kPexa + "dealTips/dealTipsLabel"), "CHOOSE ONE CARD TO START");
    EXPECT_EQ(Text(kPexa + "roundTips/bottomRoundLabel"), "ROUND 1");
    EXPECT_EQ(Text(kPexa + "roundTips/bottomCaseLabel"), "5 CARDS TO REMOVE");
    Render::RenderList list;
    Render::Collect(list);
    for (int n = 1; n <= 20; ++n) {
        const std::string card = kPexa + "chooseBoxRoot/boxesRoot/box" + std::to_string(n);
        const Render::Command* c = list.Find(card);
        ASSERT_NE(c, nullptr) << card;
        EXPECT_EQ(c->picture, "box131");
        EXPECT_EQ(list.Find(card + "/betLabel"), nullptr);
    }
    // The two ladders of values stand beside the cards from the start.
    EXPECT_TRUE(Drawn(kPexa + "detailWall/leftCard/1x"));
    EXPECT_TRUE(Drawn(kPexa + "detailWall/rightCard/500x"));
    EXPECT_FALSE(Drawn(kPexa + "bankOfferDetail"));
}

TEST_F(PexaScreen, ARemovedCardFliesToTheCentreAndTheBigCardShowsItsValue) {
    Start(kValues);
    Tap(7);
    Step(int(0.5 / kFrame), kFrame);
    GameObject* card = game_->boxesRoot->FindChild("box7");
    EXPECT_GT(card->transform().localScale().x, 1.5f);  // on its way to three times its size
    EXPECT_TRUE(Drawn(Wall("leftCard", 1)));            // the wall beside it
    // The title says what happens now; the footer keeps the round's count.
    EXPECT_EQ(Text(kPexa + "dealTips/dealTipsLabel"), "REMOVING CARD 7");
    EXPECT_EQ(Text(kPexa + "roundTips/bottomCaseLabel"), "5 CARDS TO REMOVE");
    ASSERT_TRUE(Until([this] { return !game_->view.bigCard.empty(); }, 3));
    Step(2, kFrame);
    EXPECT_EQ(Text(kPexa + "brand3D/backLabel"), "50x");
    EXPECT_FALSE(card->activeSelf());
    EXPECT_EQ(card->transform().localScale().x, 1.0f);  // put back in place, hidden
    // The wall's cell of 50 is struck off once the big card has shown it.
    ASSERT_TRUE(Until([this] { return game_->view.bigCard.empty(); }, 4));
    Render::RenderList list;
    Render::Collect(list);
    const Render::Command* cell = list.Find(Wall("rightCard", 50));
    ASSERT_NE(cell, nullptr);
    EXPECT_LT(cell->color.r, 0.5f);
    ASSERT_TRUE(Until([this] { return game_->view.cardsEnabled; }, 3));
    Step(1, kFrame);
    EXPECT_EQ(Text(kPexa + "roundTips/bottomCaseLabel"), "4 CARDS TO REMOVE");
    EXPECT_EQ(Text(kPexa + "dealTips/dealTipsLabel"), "CHOOSE ONE CARD TO REMOVE");
    // The ladders never left while the card was removed.
    EXPECT_TRUE(Drawn(Wall("leftCard", 1)));
    EXPECT_TRUE(Drawn(Wall("rightCard", 500)));
}

TEST_F(PexaScreen, EachOfferPointShowsTheOfferThenDealShowsTheWin) {
    Start(kValues);
    RemoveFirstFive();
    EXPECT_TRUE(Drawn(kPexa + "bankOfferDetail"));
    EXPECT_FALSE(Drawn(kPexa + "chooseBoxRoot/boxesRoot/box6"));
    EXPECT_EQ(Text(kPexa + "bankOfferDetail/betValue/label"), "27x");  // 510 on 15 cards, times 0.8
    EXPECT_EQ(Text(kPexa + "bankOfferDetail/winResultLabel"), "1,350");
    EXPECT_EQ(Text(kPexa + "bankOfferDetail/winInfoLabel"), "50");
    EXPECT_EQ(Text(kPexa + "bankOfferDetail/prevOfferLabel"), "");
    EXPECT_EQ(Text(kPexa + "bankOfferDetail/bankerOfferLabel"),
              "IF YOU CONTINUE, YOU WILL HAVE 4 CARDS TO REMOVE");
    EXPECT_TRUE(Drawn(kPexa + "bankOfferDetail/dealOrNotBtns/dealBtn"));
    EXPECT_EQ(Text(kPexa + "roundTips/bottomCaseLabel"), "THE BANKER CALLS");
    // The wall shows every value, the five removed ones dark.
    Render::RenderList list;
    Render::Collect(list);
    for (std::int32_t v = 1; v <= 10; ++v) {
        const Render::Command* label = list.Find(Wall("leftCard", v) + "/label");
        ASSERT_NE(label, nullptr) << v;
        const Render::Command* cell = list.Find(Wall("leftCard", v));
        ASSERT_NE(cell, nullptr) << v;
        EXPECT_EQ(cell->color.r < 0.5f, v <= 5) << v;
    }

    // No deal: the cards come back for the next round.
    game_->NoDealOnClick();
    ASSERT_TRUE(Until([this] { return game_->view.cardsEnabled; }, 5));
    Step(12, kFrame);
    EXPECT_FALSE(Drawn(kPexa + "bankOfferDetail"));
    EXPECT_TRUE(Drawn(Wall("leftCard", 1)));  // the ladders stay for the next round
    EXPECT_TRUE(Drawn(kPexa + "chooseBoxRoot/boxesRoot/box6"));
    EXPECT_EQ(Text(kPexa + "roundTips/bottomRoundLabel"), "ROUND 2");
    EXPECT_EQ(Text(kPexa + "dealTips/dealTipsLabel"), "CHOOSE ONE CARD TO REMOVE");

    for (std::int32_t n = 6; n <= 9; ++n)
        Tap(n);
    AwaitOffer();
    Step(2, kFrame);
    // 110 left on 11 cards, times 0.9.
    EXPECT_EQ(Text(kPexa + "bankOfferDetail/betValue/label"), "9x");
    EXPECT_EQ(Text(kPexa + "bankOfferDetail/prevOfferLabel"), "Previous Offer: 27x");
    game_->YesDealOnClick();
    ASSERT_TRUE(Until([this] { return game_->view.exitMiniGame; }, 5));
    Step(2, kFrame);
    EXPECT_FALSE(Drawn(kPexa + "bankOfferDetail"));
    EXPECT_EQ(Text(kPexa + "bankOfferDeal/dealInfoLabel"), "9 x 50");
    EXPECT_EQ(Text(kPexa + "bankOfferDeal/dealResultLabel"), "450");
    // The amount shows once; the footer of the rounds is gone with them.
    Render::RenderList dealt;
    Render::Collect(dealt);
    int amounts = 0;
    for (std::size_t i = 0; i < dealt.size(); ++i)
        for (const auto& line : dealt[i].text.lines)
            if (line.text == "450") ++amounts;
    EXPECT_EQ(amounts, 1);
    EXPECT_FALSE(Drawn(kPexa + "roundTips"));
    EXPECT_TRUE(Drawn(kPexa + "dealYesBtns/lookBoxValues"));
    EXPECT_TRUE(Drawn(kPexa + "dealYesBtns/exitMiniGame"));

    game_->ExitMiniGameBtnOnClick();
    EXPECT_EQ(result_->TotalPayout(), 450);
    ASSERT_TRUE(Until([this] { return done_ == 1; }, 3));
    EXPECT_FALSE(Drawn(kPexa + "chooseBoxRoot/boxesRoot/box10"));
}

TEST_F(PexaScreen, CountUpRunsBeforeTheOfferIsFinal) {
    Start(kValues);
    for (std::int32_t n = 1; n <= 5; ++n)
        Tap(n);
    ASSERT_TRUE(Until([this] { return game_->view.betValueLabel == "27x"; }, 10));
    // The count-up starts 0.8 s after the offer card turns and runs 1 s.
    Step(int(1.2 / kFrame), kFrame);
    const std::string midway = Text(kPexa + "bankOfferDetail/winResultLabel");
    EXPECT_NE(midway, "");
    EXPECT_NE(midway, "1,350");
    AwaitOffer();
    EXPECT_EQ(Text(kPexa + "bankOfferDetail/winResultLabel"), "1,350");
}

TEST_F(PexaScreen, MidPlayMatchesItsPicture) {
    Start(kValues);
    RemoveFirstFive();
    ExpectPicture("pexa_offer");
}

TEST_F(PexaScreen, CardTableMatchesItsPicture) {
    Start(kValues);
    Tap(3);
    ASSERT_TRUE(Until([this] { return game_->view.cardsEnabled; }));
    Tap(9);
    ASSERT_TRUE(Until([this] { return !game_->view.bigCard.empty(); }, 3));
    Step(40, kFrame);  // the big card has shown its value
    ExpectPicture("pexa_reveal");
}

// Refusing every offer: in the last round the two cards left stand big at the places of cards 12
// and 14, and the final deal offers only the exit, centred.
TEST_F(PexaScreen, RefusingEveryOfferEndsOnTheLastCard) {
    Start(kValues);
    const float x12 = game_->boxesRoot->FindChild("box12")->transform().localPosition().x;
    const float x14 = game_->boxesRoot->FindChild("box14")->transform().localPosition().x;
    for (std::int32_t n = 1; n <= 18; ++n) {
        Tap(n);
        ASSERT_TRUE(Until([this] { return game_->view.cardsEnabled || game_->view.dealButtons; }));
        if (game_->view.dealButtons) game_->NoDealOnClick();
    }
    ASSERT_TRUE(Until([this] { return game_->view.cardsEnabled; }));
    GameObject* left = game_->boxesRoot->FindChild("box19");
    GameObject* right = game_->boxesRoot->FindChild("box20");
    EXPECT_FLOAT_EQ(left->transform().localPosition().x, x12);
    EXPECT_FLOAT_EQ(right->transform().localPosition().x, x14);
    EXPECT_FLOAT_EQ(left->transform().localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(right->transform().localScale().x, 2.0f);
    EXPECT_EQ(Text(kPexa + "roundTips/bottomRoundLabel"), "ROUND 9");
    EXPECT_EQ(Text(kPexa + "roundTips/bottomCaseLabel"), "1 CARD TO REMOVE");
    Tap(19);
    ASSERT_TRUE(Until([this] { return game_->view.exitMiniGame; }, 15));
    Step(2, kFrame);
    EXPECT_EQ(Text(kPexa + "bankOfferDeal/dealInfoLabel"), "20 x 50");  // card 20's value
    EXPECT_EQ(Text(kPexa + "bankOfferDeal/dealResultLabel"), "1,000");
    EXPECT_FALSE(Drawn(kPexa + "dealYesBtns/lookBoxValues"));
    Render::RenderList list;
    Render::Collect(list);
    const Render::Command* exit = list.Find(kPexa + "dealYesBtns/exitMiniGame");
    ASSERT_NE(exit, nullptr);
    EXPECT_NEAR(exit->bounds().center().x, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(left->transform().localScale().x, 1.0f);  // put back
    game_->ExitMiniGameBtnOnClick();
    EXPECT_EQ(result_->TotalPayout(), 1000);
}

// Seeing the cards after a deal keeps the collect button on screen, alone and centred, so the
// player can leave at once; without a tap the game still ends by itself.
TEST_F(PexaScreen, SeeingTheCardsKeepsAWayOut) {
    Start(kValues);
    RemoveFirstFive();
    game_->YesDealOnClick();
    ASSERT_TRUE(Until([this] { return game_->view.lookBoxValues; }, 5));
    game_->LookBoxValueBtnOnClick();
    Step(int(2.0 / kFrame), kFrame);
    EXPECT_FALSE(Drawn(kPexa + "bankOfferDeal"));
    EXPECT_FALSE(Drawn(kPexa + "dealYesBtns/lookBoxValues"));
    Render::RenderList list;
    Render::Collect(list);
    const Render::Command* exit = list.Find(kPexa + "dealYesBtns/exitMiniGame");
    ASSERT_NE(exit, nullptr);
    EXPECT_NEAR(exit->bounds().center().x, 0.0f, 1.0f);
    // Below the cards.
    const Render::Command* lowest = list.Find(kPexa + "chooseBoxRoot/boxesRoot/box20");
    ASSERT_NE(lowest, nullptr);
    EXPECT_LT(exit->bounds().yMax, lowest->bounds().yMin);
    game_->ExitMiniGameBtnOnClick();
    EXPECT_EQ(result_->TotalPayout(), 27 * 50);
    ASSERT_TRUE(Until([this] { return done_ == 1; }, 3));
}

// A deal above 200 times the bet per line is cheered with confetti over the deal panel (its
// reference picture shows the deal mid-cheer).
TEST_F(PexaScreen, ABigDealIsCheered) {
    Start(std::vector<std::int32_t>(20, 300), 10);
    for (std::int32_t n = 1; n <= 5; ++n)
        Tap(n);
    AwaitOffer();
    EXPECT_EQ(game_->bankerOffer, 240);  // 300 x 0.8
    game_->YesDealOnClick();
    ASSERT_TRUE(Until([this] { return game_->view.exitMiniGame; }, 5));
    Step(3, kFrame);
    EXPECT_NE(game_->_gameRoot->FindChild("lihua_paizi"), nullptr);
    Render::RenderList list;
    Render::Collect(list);
    EXPECT_NE(list.Find(kPexa + "lihua_paizi"), nullptr);
    Step(6, kFrame);
    ExpectPicture("pexa_deal");
}

class ForestScreen : public BonusScreens {
  protected:
    void SetUp() override {
        BonusScreens::SetUp();
        game_ = GameObject::Create("ForestAdventureBonusTokenGame", root_)
                    ->AddComponent<ForestAdventureBonusTokenGame>();
        GameObject* layout = Engine::Resources::Instantiate("Games/ForestAdventure/ForestBonusGame", root_);
        ASSERT_NE(layout, nullptr);
        game_->_miniGameBG = layout->FindChild("MiniGameBG");
        game_->m_entity = layout->FindChild("forest");
        game_->m_snake = layout->FindChild("snake");
        game_->m_resultDlg = layout->FindChild("resultDlg");
        Play(402, {500, 250, 1000, 750, 2000}, 0, 4500);
    }
    void Pick(std::int32_t level, std::int32_t index) {
        ASSERT_TRUE(Until(
            [&] { return game_->curLevelNum == level && game_->m_leftNum > 0 && game_->view.forestShown; }));
        game_->buttonClick(level, index);
    }
    ForestAdventureBonusTokenGame* game_ = nullptr;
};

TEST_F(ForestScreen, PicksShowTheirValuesAndTheSnakeEndsTheGame) {
    const std::string forest = "UIRoot/ForestBonusGame/forest/";
    Pick(1, 0);
    Pick(1, 2);
    Step(2, kFrame);
    EXPECT_EQ(Text(forest + "lv1/item0/money"), "$500");
    EXPECT_EQ(Text(forest + "lv1/item2/money"), "$250");
    EXPECT_EQ(Text(forest + "Under/leftNum"), "1");
    Step(20, kFrame);  // the values have popped up
    EXPECT_FLOAT_EQ(game_->m_entity->FindChild("lv1/item2/money")->transform().localScale().x, 1.0f);
    ExpectPicture("forest_pick");
    Pick(1, 3);
    Pick(2, 1);
    Pick(2, 0);
    Pick(3, 1);  // the list has run out: the snake
    Step(2, kFrame);
    EXPECT_TRUE(Drawn("UIRoot/ForestBonusGame/snake"));
    ASSERT_TRUE(Until([this] { return game_->view.dialogShown; }, 5));
    Step(2, kFrame);
    EXPECT_EQ(Text("UIRoot/ForestBonusGame/resultDlg/winMoney"), "$4,500");
    EXPECT_EQ(Text("UIRoot/ForestBonusGame/resultDlg/resultDescribe"), "YOU DIDN'T FIND THE TREASURE");
}

}  // namespace
