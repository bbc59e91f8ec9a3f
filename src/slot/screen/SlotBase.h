#pragma once
// The machine screen: one per machine scene, reached through SlotBase::Inst(). It shows the
// balance, bet, lines, win, level and experience, runs the spin cycle against the game server
// (request, roll, reply, stop), the end of each spin (bonus results before and after the win
// lines, line presentation, free spins, level-up, achievements) and the bet, line and auto-spin
// controls. Themed screens derive from it and replace some of its virtual slots.
//
// Main thread only. The spin reply is stored by the socket's receive thread and read here at the
// 0.8 s polls.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "slot/CorvaneConst.h"
#include "slot/screen/LineParam.h"
#include "slot/screen/SlotData.h"
#include "slot/screen/SlotServices.h"
#include "slot/screen/SpinIntake.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/data/SlotGameName.h"
#include "slotmath/result/SpinResult.h"

namespace Engine {
class GameObject;
}
class PayoutCoinsControllerInGameShop;
namespace UI {
class UILabel;
class UISprite;
}  // namespace UI

namespace Zeph::Slot {

class Reel;
class ReelItem;
class SlotLineManager;

class SlotBase : public Engine::Component {
  public:
    static constexpr double SPIN_TIME_OUT = 10.0;
    static constexpr double kPollSeconds = 0.8;
    static constexpr double kLiftSeconds = 0.365;
    static constexpr double kStepSeconds = 0.065;
    static constexpr std::int32_t kFirstStepCount = 12;  // reel i starts with 12 + 6 i steps
    static constexpr std::int32_t kStepsApart = 6;
    static constexpr std::int32_t kExtension = 12;
    static constexpr std::int32_t kReels = 5;
    // Tiles a reel of the four-row layout (two hidden above and below the window).
    static constexpr std::int32_t kFourRowTiles = 8;
    static constexpr float kAutoSpinTimeScale = 1.5f;

    SlotBase();
    ~SlotBase() override;

    static SlotBase* Inst();

    // --- scene fields ----------------------------------------------------------------------
    Data::SlotGameName _slotGameName = Data::SlotGameName::PIRATE;
    std::string machineId = "s3";
    Data::SLOTLINE _line = Data::SLOTLINE::LINE3X5;
    MatrixShape shape{3, 5};
    Engine::Vector3 cellSize{0.5f, 0.5f, 0.5f};
    Engine::Vector3 cellScale{0.5f, 0.5f, 0.5f};
    std::vector<std::int32_t> _reelX{13, 159, 300, 443, 590};
    std::string baseRootPath = "mainbg/gameMain/reels";
    std::string bottomPath = "Bottom";
    std::string gameMainPath = "mainbg/gameMain";
    std::string miniGamePath = "miniGame";
    std::string tileTemplatePath = "Prefabs/ReelItem";
    std::string tileSpriteSet;         // the tile pictures' name prefix ("s3/tile_"); empty: the template's
    std::int32_t tileSpriteCount = 0;  // pictures in that set; 0: the template's

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }

    // The services the screen calls; set before the first frame (tests replace them).
    void SetServices(SlotServices services);
    SlotServices& Services() { return services_; }

    // --- lifecycle ---------------------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // --- the virtual slots --------------------------------------------------------------------
    virtual void InitArena();
    virtual void ResumeLineTilesColor();
    virtual Engine::Routine HighLightAndDrawLine(std::int32_t lineIndex);
    virtual Engine::Routine RepeatLoop(double stepTime, std::int32_t count,
                                       std::function<void(std::int32_t)> step,
                                       std::function<void()> beforeLast, std::function<void()> stop);
    virtual Engine::Routine DoRollFirstOnNetwork();
    // Tiles a reel of this layout rolls: every roll is a whole number of turns of it, so the
    // tiles stop where they were built and the visible rows are found by tile name.
    std::int32_t RollTiles() const;
    // Tile name (1-based) of a visible row (0 the top row).
    std::int32_t RowItem(std::int32_t row) const { return shape.rows + 2 - row; }
    virtual void DoRollOnNetWork();
    virtual void OnRollOver();
    virtual float getDrawLineDelayTime();
    virtual Engine::Routine AnimationLineIcons();
    virtual void OnFreePlay(std::int32_t /*freeCount*/) {}
    virtual void ExitFreeSpinGame();
    virtual const std::vector<std::vector<Engine::Vector3>>& ListLineData() const;
    // Whether the top bar stays while these bonus results play: only for prize pots here; a
    // screen whose games play in place keeps it for those too.
    virtual bool KeepsTopBar(const Data::MiniGameResultList& results) const;

    // --- operations for other parts ----------------------------------------------------------
    Engine::GameObject* GameRoot() const { return gameRoot_; }
    Engine::GameObject* Bottom() const { return bottom_; }
    Engine::GameObject* ButtonSpin() const { return btnSpin_; }
    // A new tile of the screen's template under `parent`, showing this machine's pictures; null
    // when the template is missing.
    Engine::GameObject* NewTile(Engine::GameObject* parent) const;
    // The tile "ReelItemNN" of reel `reel` (0 to 4); null when there is none.
    Engine::GameObject* Tile(std::int32_t reel, std::int32_t item) const;
    const Data::ConfigDataWins& Wins() const { return rules_.wins; }
    std::shared_ptr<Data::SymbolMatrix> ResultMatrix() const;
    void DisEnableBottomBts();
    void EnableBottomBts();
    void DoGoHome();
    void SetFreePlay(std::int32_t freeCount);
    void AnimationPayoutCoins();
    // After a purchase made in the machine: coins fly from the buy button to the balance.
    void SendPurchasedCoins();
    // The two coin-flight points under the player's picture.
    Engine::GameObject* payoutCoinStartPos() const { return payoutCoinStartPos_; }
    Engine::GameObject* payoutCoinImage() const { return payoutCoinImage_; }
    static constexpr const char* kSoundObject = "SoundMan";
    static constexpr double kSceneLoadedDelay = 1.0;

    // Widget handlers.
    void DoSpin();
    void DoIncLine();
    void DoDecLine();
    void DoIncBetPerLine();
    void DoDecBetPerLine();
    void DoSetAutoSpinTimes();
    void AutoSpinTimesBtnClick(Engine::GameObject* clicked);
    void DoHideAutoSpinTimesButton(bool waitAnimation);
    void OnAutoSpin();
    void SetAutoSpinLabel(bool isAutoSpin, std::int32_t count);
    void ResumeAutoSpinLabel();
    // Sets lines and bet per line as given (a figure of 0 keeps the current one), past the
    // controls' limits: the unattended session's bet flags.
    void SetBet(const Data::Bet& bet);
    void DoBuy();
    void DoMyInfo();
    void OnHelp();
    void OnCloseHelp();
    void StopAnimation();
    // Takes every drawn pay line off the screen (the win lines and the lines-count display).
    void RemoveDrawnLines();

    // --- spin cycle --------------------------------------------------------------------------
    void OnSpin();
    void NeedMoreMoney();
    void ParseSpinResult(const Protocol::slot::SlotSpinAck* spinAck, const Data::Bet& asked);
    void SpinResultCallback();

    // --- balance and experience ----------------------------------------------------------------
    void SetMyCash(std::int64_t value);
    void RefreshMyCash();
    void TweenMyCash(std::int64_t value, double during);
    void PlusMyCash(std::int64_t value) { TweenMyCash(slotData_._myCash + value, 0.2); }
    std::int64_t shownCash() const { return shownCash_; }
    // How long the balance counts up to what free spins won, when COLLECT is pressed.
    static constexpr double kCollectCountSeconds = 1.0;
    void RefreshUserExp(bool isUpLevel);
    // Offers the lobby machines that the player's level has just opened (every fifth level).
    void OfferNewMachines();
    static constexpr std::int64_t kOfferEveryLevels = 5;
    static constexpr double kOfferDelay = 0.5;

    // --- state, read by tests and the themed screens -------------------------------------------
    const SlotData& slotData() const { return slotData_; }
    SlotData& slotData() { return slotData_; }
    const FreePlayData& freePlayData() const { return freePlayData_; }
    const std::shared_ptr<Data::SpinResult>& result() const { return _result; }
    std::int32_t autoSpinCounts() const { return autoSpinCounts_; }
    bool isInterrupted() const { return _isInterrupted; }
    bool spinButtonEnabled() const { return spinButtonEnabled_; }
    std::int64_t dailyWin() const { return _dailyWin; }
    bool rollRunning() const { return rollRunning_; }
    std::int32_t expFill() const { return expFill_; }
    const std::string& betTip() const { return betTip_; }
    std::optional<std::int64_t> autoSpinTipLevel() const { return autoTipLevel_; }
    // A spin or its presentation is under way (from its start to the idle end of spin, a refusal
    // or a failure); the free-spin result panel holds it until the player leaves the panel.
    bool presenting() const { return presenting_; }
    // The start step has run and the bet rules were read: bet, lines and balance are set.
    bool started() const { return started_; }
    // The request is out and its reply not yet read.
    bool awaitingReply() const { return awaitingReply_; }
    // Spins started, and spins refused for too little cash (locally or by the server).
    std::int64_t spinsStarted() const { return spinsStarted_; }
    std::int64_t moneyRefusals() const { return moneyRefusals_; }
    // Invitations sent from the share panel during this visit (the exit line reports them).
    std::int32_t shareTimes = 0;

  protected:
    // The reel objects "Reel01".."Reel05" and their tiles.
    Engine::GameObject* ReelObject(std::int32_t reel) const;
    void SetTilePicture(std::int32_t reel, std::int32_t item, std::int32_t picture);
    void SendToReel(std::int32_t reel, const char* step, const LineParam& param);
    ReelItem* Item(std::int32_t reel, std::int32_t tile) const;
    Reel* BuildReel(std::int32_t reel, Engine::Vector3 position);
    ReelItem* BuildTile(Reel* reel, std::int32_t k, float height, std::int32_t picture);
    void UseMachinePictures(ReelItem& item) const;
    void ClearChoice();
    SlotLineManager* _lineManager = nullptr;

    void ProcessResult();
    void CheckCanSpin(bool checkBigWin);
    void AfterLinesEnd(double endDelay);
    void FollowUp();
    void ShowFreeResult();
    void ShowTop(bool enable);
    void CheckShowTop();
    void UpgradeLevel(const Data::LevelRow& row);
    void AchLogic();
    void SlotWinsAchievement();
    void FreeSpinHandler();
    void RaiseButtonState(bool enabled);
    bool IsBigWin() const;

    bool rollRunning_ = false;
    // Steps a reel near its stop gains while the reply is missing.
    std::int32_t extensionSteps_ = kExtension;
    const MachineRules& rules() const { return rules_; }
    const Data::IntListList* Paylines() const;

    std::shared_ptr<Data::SpinResult> _result;
    Data::SlotEngine* _slotEngine = nullptr;
    Data::MiniGameResultList _listPreDrawLineMiniGameResult;
    Data::MiniGameResultList _listAfterDrawLineMiniGameResult;
    std::deque<std::function<void()>> _listBeforeSpinEndAction;

  private:
    Engine::Routine GetSpinResult();
    Engine::Routine After(double seconds, std::function<void()> action);
    Engine::Routine NextFrame(std::function<void()> action);
    void Later(double seconds, std::function<void()> action);
    void FindWidgets();
    void AddShopCoinFlight();
    // The bet's level-lock tip sits over the bet-per-line box; spinning hides it.
    Engine::GameObject* BetTipParent() const;
    void HideBetTip();
    // The sound table of this machine: the scene's own clips, then the built-in lists.
    void LoadSounds();
    void SetLabel(UI::UILabel* label, const std::string& text);
    void SetBetLabels();
    void ResetCaches();
    void Listen();
    void Unlisten();
    void HandleBackKey();
    void KeepConnection();
    void SetBtnsLockMask();
    // The starting bet and lines from the machine's rules, once they can be read; then the screen
    // has started and takes spins.
    void ReadBetRules();
    // The allowed bets and auto-spin counts as the rules give them now (a level-up or a newer
    // level table changes them).
    void RefreshAllowed();
    // The auto-spin panel's count buttons fading in and out, then `done`.
    Engine::Routine FadeInAutoButtons(std::function<void()> done);
    Engine::Routine FadeOutAutoButtons(std::function<void()> done);
    std::int64_t LevelOf(std::int64_t exp);

    SlotServices services_;
    bool servicesGiven_ = false;
    MachineRules rules_;
    SlotData slotData_;
    FreePlayData freePlayData_;

    Engine::GameObject* bottom_ = nullptr;
    Engine::GameObject* top_ = nullptr;
    Engine::GameObject* gameMain_ = nullptr;
    Engine::GameObject* gameRoot_ = nullptr;
    Engine::GameObject* baseRoot_ = nullptr;
    Engine::GameObject* btnSpin_ = nullptr;
    Engine::GameObject* freeSpinsObject_ = nullptr;
    Engine::GameObject* miniGameResult_ = nullptr;
    Engine::GameObject* autoSpinBtnsRoot_ = nullptr;
    Engine::GameObject* waiting_ = nullptr;
    UI::UILabel* labelExp_ = nullptr;
    UI::UISprite* spriteExp_ = nullptr;
    UI::UILabel* myCashLabel_ = nullptr;
    UI::UILabel* totalLinesLabel_ = nullptr;
    UI::UILabel* betPerLineLabel_ = nullptr;
    UI::UILabel* totalBetLabel_ = nullptr;
    UI::UILabel* winLabel_ = nullptr;
    UI::UILabel* freeSpinsLabel_ = nullptr;
    UI::UILabel* freeSpinTotalLabel_ = nullptr;
    UI::UILabel* autoSpinLabel_ = nullptr;
    UI::UILabel* autoSpinStopLabel_ = nullptr;
    UI::UILabel* autoSpinCntLabel_ = nullptr;
    UI::UILabel* myNameLabel_ = nullptr;
    Engine::GameObject* myHead_ = nullptr;  // the player's picture
    Engine::GameObject* payoutCoinImage_ = nullptr;
    Engine::GameObject* payoutCoinStartPos_ = nullptr;
    Engine::Ref<PayoutCoinsControllerInGameShop> payoutCtrlShop_;
    std::vector<Engine::GameObject*> autoSpinTimesTransforms_;

    std::vector<std::int64_t> listenerIds_;
    // The running count-ups of the balance and win labels, and the experience bar's fill.
    Tween::Handle cashTween_;
    // The balance the cash label shows, or counts towards.
    std::int64_t shownCash_ = 0;
    Tween::Handle winTween_;
    Tween::Handle expTween_;
    void CountWin(std::int64_t from, std::int64_t to);
    void ClearWin();

    Data::LevelRow _oldListData;
    std::int64_t _oldUserExp = 0;
    std::int64_t _lastLevelExp = 0;
    std::int64_t _newLevelExp = 0;
    std::int64_t tmpLevelExp = 0;
    std::int32_t expFill_ = 0;
    // A level reached by a spin's experience, shown and credited once.
    std::optional<Data::LevelRow> pendingLevelUp_;
    std::int64_t levelRewardToCredit_ = 0;

    std::int64_t _enterCoin = 0;
    std::int64_t _detaWins = 0;
    std::int32_t _detaSpins = 0;
    std::int32_t _newSlotSpin = 0;
    std::int32_t _bigWinTimes = 0;
    std::int32_t _megaWinTimes = 0;
    std::int32_t _5ofKind = 0;
    std::int32_t _jackpotTims = 0;
    std::int32_t continueSpinWinCount = 0;
    std::int64_t _dailyWin = 0;
    double startTime = 0;

    static constexpr double kRetrySeconds = 3.0;  // reconnect and table-join repeat
    double timeStartConnect_ = -kRetrySeconds;
    double timeStartInitGameReq_ = -kRetrySeconds;
    bool _isJoinTableAck = false;
    bool _isInterrupted = false;
    double _startSpinTime = 0;
    bool _isForceStop = false;

    std::int32_t autoSpinCounts_ = 0;
    bool isAutoSpin_ = false;
    bool _TouchingAuto = false;
    std::string mainBGGameObjName;
    std::string betTip_;
    std::optional<std::int64_t> autoTipLevel_;
    bool spinButtonEnabled_ = true;
    bool presenting_ = false;
    bool started_ = false;
    bool rulesPending_ = false;  // the start step waits for the rules to be readable
    bool awaitingReply_ = false;
    std::int64_t spinsStarted_ = 0;
    std::int64_t moneyRefusals_ = 0;
    std::vector<std::vector<Engine::Vector3>> noLineData_;
    bool topShown_ = true;
};

}  // namespace Zeph::Slot
