#pragma once
// The briefcase-and-banker game of the Revez Izozi machine: twenty face-down cards hide
// multiples of the bet per line; the player removes them round by round, a banker offers the
// average left times a modifier after each of the first eight rounds, and the player deals or
// plays on. The win (offer x the unit the server dealt with) is written into the result's
// TotalPayout on exit, and the player's choices go to the server, which replays them on the cards
// it dealt and pays that deal; the balance follows the server's answer.
//
// What the game shows is kept in `view`; each frame the layout (the template
// "Games/LuckyVegas/PexaMiniGame": the card table, the wall of values, the big card, the offer
// and deal panels) is brought in line with it, with the flights, turns and count-ups that lead
// from one state to the next. Without a layout the game still plays, showing nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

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
    std::string bigCard;                     // the big card's value ("" hidden)
    bool wallFaceUp = false;                 // the wall's values have been turned this game
};

class PexaMiniGame : public MiniGame {
  public:
    struct BoxInfo {
        bool isActive = true;
        std::int32_t value = 0;
    };

    // Layout fields: the card flight and the pause before the reveal.
    float moveTime = 1.0f;
    float moveDelayTime = 0.5f;
    Engine::ObjectRef chooseBoxRoot, boxesRoot, dealTips, roundTips, detailWall, bankOfferDetail;
    Engine::ObjectRef dealOrNotBtns, dealYesBtns, brand3D, bankOfferDeal, betValue;
    Engine::ObjectRef gameMain, bottomRoot;  // the machine's main view and bottom bar, when set
    // The bonus tile copy of the entry animation (its clip "pexaEnterAnim"); unset: the reel tile.
    Engine::ObjectRef bonusPrefeb;

    // Where a removed card flies to, and its scale there.
    const Engine::Vector3 moveTo{0, 0, 0};
    const Engine::Vector3 scaleTo{3, 3, 1};
    Engine::Vector3 leftCenter, rightCenter;    // the last two cards' places: x of cards 12 and 14
    Engine::Vector3 backGameBtnPos;             // the exit button's normal place while it stands centred
    const std::string strBoxSpr2 = "box132";    // a turned card's face
    const std::string strOldBoxSpr = "box131";  // a card's back

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

    void Awake() override;
    void Update() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;
    // The entry's copies of the bonus tiles: all but the first go when they have gathered.
    void DisposeAllListReelItems() override;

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
    // Reports the player's choices to the server, which pays the deal they replay to.
    void SendDeal();
    // The machine view's show-out event at the end of its slide back: the game ends.
    void slotEnd();
    // The deal's cheer: the confetti effect under the game's root.
    void PlayBigWinCheerEffect();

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
    const std::string strBankerCalls = "THE BANKER CALLS";

    // Sends the player's choices (cards removed in order, whether the last offer was taken) and
    // calls back with the chips paid and the stored balance, or none when refused or lost.
    // Unset: the game server's briefcase report.
    using DealReport =
        std::function<void(const std::vector<std::int32_t>& removed, bool deal,
                           std::function<void(std::optional<std::pair<std::int64_t, std::int64_t>>)>)>;
    static inline DealReport reportDeal;
    // Broadcast with the chips the server paid for a deal, once it answered.
    static constexpr const char* kDealPaid = "PexaDealPaid";
    std::vector<std::int32_t> removals;  // the cards removed so far, 1 to 20, in order
    bool dealTaken = false;

    PexaView view;
    std::vector<std::int32_t> offersMade;                 // every offer of this game, in order
    int cheers = 0;                                       // deal cheers played
    std::shared_ptr<const Engine::Resource> bigWinCheer;  // the cheer's template

  private:
    // The layout's state last written, so that a frame writes only what changed.
    struct Shown {
        PexaView view;
        std::size_t darkened = 0;
        bool synced = false;
    };
    Engine::GameObject* Card(std::int32_t n) const;
    void GetMiniGameIconItemPos();
    Engine::Routine InitMiniGameAnim();
    // The end of the cards' entry: taps open, and the game starts half a second later.
    void InitGame();
    Engine::Routine MiniGameInitAfter(double seconds);
    void MiniGameInit();
    void PlayState(Engine::GameObject* o, bool enter);
    void InitCard();
    void InitDetailWall();
    void BindButtons();
    void Sync();
    // The label at `path` under the game's root, or the one of its last name right under the root.
    Engine::GameObject* LabelObject(const char* path) const;
    void SyncLabel(const std::string& now, const std::string& was, const char* path);
    void ShowWall(bool on);
    void TurnWall();
    void PlayAutoChooseCardAnim(std::int32_t value);
    void CountUp(const char* path, std::int64_t to, float seconds);
    Engine::Routine MoveAndScale(Engine::GameObject* card, Engine::Vector3 endPos, Engine::Vector3 endScale,
                                 double duration);
    Engine::Routine RotateToEffect(std::int32_t n, std::string face);
    Engine::Routine MoveLastTwoToCenter();
    void ResumeLastTwoCards();

    Shown shown_;
    std::array<Engine::Vector3, 20> cardPos_{};
    std::array<Engine::Vector3, 20> cardScale_{};
    std::array<std::int32_t, 2> lastTwo_{-1, -1};
    // The collect buttons' row: in the deal panel (its layout place), or on the footer's line
    // while the cards are seen.
    static constexpr float kUnsetY = -1e9f;
    static constexpr float kOverCardsButtonsY = -272;
    float dealButtonsY_ = kUnsetY;
    Engine::Vector3 leftRest_, rightRest_;
    bool buttonsBound_ = false;
    bool autoWall_ = false;  // the wall came in for a random removal: it turns without a sound
    bool wallColoursTaken_ = false;
    Engine::Color cellColour_, cellLabelColour_;
    Engine::Routine EnterWall();
    Engine::Routine ExitWall();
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
    bool exited_ = false;
    bool entered_ = false;   // the card table came in for this result
    bool slidesIn_ = false;  // the machine view plays its slide back in
};

// By the class name scene and template files use.
REGISTER_COMPONENT(PexaMiniGame);

}  // namespace Zeph::MiniGame
