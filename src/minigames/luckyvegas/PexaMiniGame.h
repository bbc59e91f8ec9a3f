#pragma once
// The briefcase-and-banker game of the Revez Izozi machine: twenty face-down cards hide
// multiples of the bet per line; the player removes them round by round, a banker offers the
// average left times a modifier after each of the first eight rounds, and the player deals or
// plays on. The win (offer x bet per line) is written into the result's TotalPayout on exit.
//
// What the game shows is kept in `view` and written to the labels of the same names under the
// game's root when the scene has them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/framework/MiniGame.h"

namespace Zeph::MiniGame {

struct PexaView {
    std::string instruction;  // empty: the instruction line is hidden
    std::string bottomRoundLabel, bottomCaseLabel;
    std::string prevOfferLabel, bankerOfferLabel, betValueLabel, winInfoLabel, winResultLabel;
    std::string dealResultLabel, dealWinTokensLabel, dealInfoLabel;
    bool cardsEnabled = false, autoChooseEnabled = false;
    bool roundPanel = false, cardTable = false, wall = false, offerPanel = false, dealPanel = false;
    bool dealButtons = false, lookBoxValues = false, exitMiniGame = false;
    std::array<bool, 20> cardShown{};
    std::array<std::string, 20> cardFace{};  // "" face down, else the value as "12x"
    std::vector<std::int32_t> darkened;      // the wall's cells struck off, in order
};

class PexaMiniGame : public MiniGame {
  public:
    struct BoxInfo {
        bool isActive = true;
        std::int32_t value = 0;
    };

    // Layout fields: the card flight and the pause before the reveal.
    double moveTime = 1.0;
    double moveDelayTime = 0.5;

    void Awake() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

    void InitGameLogic();
    void InitBoxInfo();
    void UpdateRoundNo();
    void BottomLabelPrint();
    void SetInstruction(std::string tips);
    float CalculateAverageValueLeft() const;
    std::int32_t CalculateOffer() const;
    void CheckBankerCall();
    std::int32_t GetLastCardValue() const;

    // Widget handlers: card "box" + n, and the buttons.
    void OnClick(Engine::GameObject* card);
    void OnClickCard(std::int32_t n);
    void OnAutoChooseClick(Engine::GameObject* button = nullptr);
    void YesDealOnClick(Engine::GameObject* button = nullptr);
    void NoDealOnClick(Engine::GameObject* button = nullptr);
    void LookBoxValueBtnOnClick(Engine::GameObject* button = nullptr);
    void ExitMiniGameBtnOnClick(Engine::GameObject* button = nullptr);
    void ExitMiniPexaGame();

    // --- state ---------------------------------------------------------------------------------
    std::vector<BoxInfo> boxesInfo;
    std::int32_t betPerLine = 0;
    std::int32_t numberOfCasesSelected = 0;
    std::int32_t roundNo = 0;
    std::int32_t roundCasesToOpen = 0;
    float roundModifier = 1.0f;
    std::int32_t bankerOffer = 0;
    std::string prevOffers;
    bool isBankerCall = false;
    bool isFirstTime = false;
    std::int32_t boxIndex = 0;
    std::int32_t lastCaseValue = 0;
    const std::string strRemove = "CHOOSE ONE CARD TO REMOVE";

    PexaView view;
    std::vector<std::int32_t> offersMade;  // every offer of this game, in order
    int cheers = 0;                        // deal cheers played

  private:
    std::int32_t OnTable() const { return 20 - numberOfCasesSelected; }
    void EnableCards(bool on);
    void Label(std::string& field, const char* name, std::string text);
    void Sound(const char* key);
    void RemovalCompleted(std::int32_t count);

    Engine::Routine GameStart();
    Engine::Routine RemoveByTap(std::int32_t n);
    Engine::Routine OpenBrandCase(std::int32_t value);
    Engine::Routine AutoRemove(std::vector<std::int32_t> drawn);
    Engine::Routine BankerCall();
    Engine::Routine CalculateAndDisplayOffer();
    Engine::Routine DisplayDeal(bool onlyExit);
    Engine::Routine NoDealDelay();
    Engine::Routine DealAndExit();
    Engine::Routine PlayCardsRotationAnim();
    Engine::Routine Ending();

    bool ending_ = false;
};

}  // namespace Zeph::MiniGame
