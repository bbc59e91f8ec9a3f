// The screen's shell: creation, start, per-frame work, balance and experience displays, close.
#include "slot/screen/SlotBase.h"

#include <cstdio>

#include "core/facades/ZephAnalyticsKit.h"
#include "core/lobby/SocialServices.h"
#include "core/log/ExceptionMon.h"
#include "core/runtime/GameMessageType.h"
#include "core/runtime/GameSingleton.h"
#include "core/ui/DrawOrder.h"
#include "net/SlotProtoHandler.h"
#include "net/StarmoorCasinoSDK.h"
#include "net/TableAnchor.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/lines/LineLibrary.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "platform/ui/tweens/Tweens.h"
#include "presentation/flights/PayoutCoinsControllerInGameShop.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/tweens/TweenExt.h"
#include "slot/lines/SlotLineManager.h"
#include "slot/reels/Reel.h"
#include "slot/reels/ReelItem.h"
#include "slot/screen/SlotMachineInstance.h"
#include "slotmath/data/GameManager.h"
#include "slotmath/engine/SlotEngine.h"

namespace Zeph::Slot {

namespace {
// The current screen, not owned. Awake sets it, and OnDestroy and the destructor clear it, so
// callers of Inst() must expect null.
SlotBase* g_inst = nullptr;
using Msg = GameMessageType;
constexpr const char* kAmount = "#,##0";
constexpr float kWinCountSeconds = 0.5f;
constexpr float kExpFillSeconds = 0.15f;
constexpr double kBottomFadeDelay = 1.5;  // after the screen comes up
constexpr float kBottomFadeTime = 1.5f;
}  // namespace

SlotBase::SlotBase() {
    // The scene's buttons reach the screen by these names.
    RegisterMessage<SlotBase>("DoSpin", &SlotBase::DoSpin);
    RegisterMessage<SlotBase>("DoIncLine", &SlotBase::DoIncLine);
    RegisterMessage<SlotBase>("DoDecLine", &SlotBase::DoDecLine);
    RegisterMessage<SlotBase>("DoIncBetPerLine", &SlotBase::DoIncBetPerLine);
    RegisterMessage<SlotBase>("DoDecBetPerLine", &SlotBase::DoDecBetPerLine);
    RegisterMessage<SlotBase>("DoSetAutoSpinTimes", &SlotBase::DoSetAutoSpinTimes);
    RegisterMessage<SlotBase>("OnHelp", &SlotBase::OnHelp);
    RegisterMessage<SlotBase>("OnCloseHelp", &SlotBase::OnCloseHelp);
    RegisterMessage<SlotBase>("ExitFreeSpinGame", &SlotBase::ExitFreeSpinGame);
    RegisterMessage<SlotBase>("DoGoHome", &SlotBase::DoGoHome);
    RegisterMessage<SlotBase>("DoBuy", &SlotBase::DoBuy);
    RegisterMessage<SlotBase>("DoMyInfo", &SlotBase::DoMyInfo);
}

SlotBase::~SlotBase() {
    // Clears only its own entry: if another screen has already put itself here, that one must stay
    // reachable.
    if (g_inst == this) g_inst = nullptr;
}

SlotBase* SlotBase::Inst() {
    return g_inst;
}

const Engine::FieldTable& SlotBase::Fields() {
    // Built once, on the first call. Enums and shape counts pass through int properties with a
    // plain cast, and the path entries are only text until FindWidgets turns them into objects.
    static const auto table = Engine::FieldTable::Make<SlotBase>({
        Engine::Member("machineId", &SlotBase::machineId),
        Engine::Property<SlotBase, int>(
            "slotGameName", [](const SlotBase& c) { return static_cast<int>(c._slotGameName); },
            [](SlotBase& c, int v) { c._slotGameName = static_cast<Data::SlotGameName>(v); }),
        Engine::Property<SlotBase, int>(
            "line", [](const SlotBase& c) { return static_cast<int>(c._line); },
            [](SlotBase& c, int v) { c._line = static_cast<Data::SLOTLINE>(v); }),
        Engine::Property<SlotBase, int>(
            "rows", [](const SlotBase& c) { return static_cast<int>(c.shape.rows); },
            [](SlotBase& c, int v) { c.shape.rows = static_cast<decltype(c.shape.rows)>(v); }),
        Engine::Property<SlotBase, int>(
            "reels", [](const SlotBase& c) { return static_cast<int>(c.shape.reels); },
            [](SlotBase& c, int v) { c.shape.reels = static_cast<decltype(c.shape.reels)>(v); }),
        Engine::Member("baseRoot", &SlotBase::baseRootPath),
        Engine::Member("bottom", &SlotBase::bottomPath),
        Engine::Member("gameMain", &SlotBase::gameMainPath),
        Engine::Member("miniGame", &SlotBase::miniGamePath),
        Engine::Member("tileTemplate", &SlotBase::tileTemplatePath, Engine::FieldType::Template),
        Engine::Member("tileSpriteSet", &SlotBase::tileSpriteSet),
        Engine::Member("tileSpriteCount", &SlotBase::tileSpriteCount),
        Engine::Member("cellSize", &SlotBase::cellSize),
        Engine::Member("cellScale", &SlotBase::cellScale),
    });
    return table;
}

void SlotBase::SetServices(SlotServices services) {
    services_ = std::move(services);
    // Makes Start keep these services instead of building the defaults, so this has to be called
    // before Start.
    servicesGiven_ = true;
}

// --- creation ------------------------------------------------------------------------------

void SlotBase::Awake() {
    g_inst = this;
    SlotMachineInstance::Inst().Type = 1;
    if (ExceptionMon* monitor = ExceptionMon::main()) monitor->SetupExceptionHandling();
    Listen();
    // Has to come before the steps below: freeSpinsObject_, gameRoot_, top_ and the coin objects
    // are filled in here.
    FindWidgets();
    if (freeSpinsObject_) freeSpinsObject_->SetActive(false);
    Net::TableAnchor::SetGameRoot(gameRoot_);
    AddShopCoinFlight();
    if (Engine::GameObject* parent = gameMain_ ? gameMain_->parent() : nullptr) {
        // The instance is renamed to the name tested here, so a second screen under the same
        // parent finds the first banner and adds no other.
        if (!parent->FindChild("BroadcastRoot")) {
            if (Engine::GameObject* banner =
                    Engine::Resources::Instantiate("Broadcast/SystemBroadcast", parent))
                banner->SetName("BroadcastRoot");
        }
        // A click on the background closes open dialogs and, while isAutoSpin_ is set, also counts
        // as a click on the auto-spin times button.
        UI::UIEventListener::Get(parent)->onClick = [this](Engine::GameObject* clicked) {
            Events::Messenger::Broadcast(Msg::MSG_CLOSE_DIALOG);
            if (isAutoSpin_) AutoSpinTimesBtnClick(clicked);
        };
    }
}

void SlotBase::OnEnable() {
    // The bottom bar fades in a moment after the screen comes up, on its own alpha tween.
    if (!bottom_) return;
    // Added switched off, so the tween does not play before the delay below is over.
    if (!bottom_->GetComponent<UI::TweenAlpha>()) bottom_->AddComponent<UI::TweenAlpha>()->SetEnabled(false);
    Later(kBottomFadeDelay, [this] {
        auto* fade = bottom_ ? bottom_->GetComponent<UI::TweenAlpha>() : nullptr;
        if (!fade) return;
        bottom_->SetActive(true);
        fade->from = 0;
        fade->to = 1;
        fade->duration = kBottomFadeTime;
        // Rewinds the tween, so enabling the screen again fades from 0 instead of going on from
        // the finished state.
        fade->ResetToBeginning();
        fade->PlayForward();
    });
}

void SlotBase::AddShopCoinFlight() {
    Engine::GameObject* buy = top_ ? top_->FindChild("Buy") : nullptr;
    // Without the Buy button or the template payoutCtrlShop_ stays empty, and SendPurchasedCoins
    // then does nothing.
    if (!buy) return;
    Engine::GameObject* flight =
        Engine::Resources::Instantiate(PayoutCoinsControllerInGameShop::kTemplate, buy);
    if (!flight) return;
    flight->transform().SetLocalPosition({0, 0, 0});
    flight->transform().SetLocalScale({1, 1, 1});
    payoutCtrlShop_ = flight->GetComponent<PayoutCoinsControllerInGameShop>();
    if (PayoutCoinsControllerInGameShop* shop = payoutCtrlShop_.get())
        shop->InitData(payoutCoinStartPos_, payoutCoinImage_, payoutCoinImage_);
}

void SlotBase::SendPurchasedCoins() {
    if (PayoutCoinsControllerInGameShop* shop = payoutCtrlShop_.get()) shop->Send();
}

// Subscribes the screen to the event bus and keeps each listener id. Unlisten pairs ids with event
// names by position, so a new listener needs its name at the same place in kEvents. Most callbacks
// capture this, so they have to be removed before the screen goes away.
void SlotBase::Listen() {
    using Events::Messenger;
    // A failed spin (200) or a refused one (208) tells the player through the error pop-up.
    listenerIds_.push_back(Messenger::AddListener<std::int32_t>(Msg::MSG_ON_ERROR, [this](std::int32_t code) {
        if (services_.networkError) services_.networkError(code);
    }));
    listenerIds_.push_back(Messenger::AddListener<>(Msg::JoinTableAck, [this] { _isJoinTableAck = true; }));
    // The balance itself does not change here: the label counts from _lastMyCash to the current
    // _myCash in 0.2 seconds.
    listenerIds_.push_back(Messenger::AddListener<>(Msg::REFRESH_MYCASH_ANIMATION,
                                                    [this] { TweenMyCash(slotData_._myCash, 0.2); }));
    listenerIds_.push_back(
        Messenger::AddListener<bool>(Msg::REFRESH_MYEXP_ANIMATION, [this](bool up) { RefreshUserExp(up); }));
    listenerIds_.push_back(Messenger::AddListener<std::int64_t>(Msg::PLUS_MYCASH_ANIMATION,
                                                                [this](std::int64_t v) { PlusMyCash(v); }));
    // The amount is added to the balance at once; the float only sets how long the label counts.
    listenerIds_.push_back(Messenger::AddListener<std::int64_t, float>(
        Msg::PLUS_MYCASH_ANIMATION_WITH_TIME,
        [this](std::int64_t v, float during) { TweenMyCash(slotData_._myCash + v, during); }));
    listenerIds_.push_back(Messenger::AddListener<bool>(
        Msg::GAME_MSG_HIDE_AUTO_SPIN_TIMES_BUTTON, [this](bool wait) { DoHideAutoSpinTimesButton(wait); }));
    listenerIds_.push_back(Messenger::AddListener<>(Msg::GAME_MSG_WHEEL_SPIN_BUTTON_STATE, [this] {
        if (btnSpin_) btnSpin_->SetActive(false);
    }));
    listenerIds_.push_back(Messenger::AddListener<>(Msg::GAME_MSG_DO_SPIN, [this] { OnSpin(); }));
    listenerIds_.push_back(Messenger::AddListener<>(Msg::GAME_MSG_SHARE_SENT, [this] { ++shareTimes; }));
    // Keeps the last announced state of the spin button, which HandleBackKey uses to tell whether
    // the player may leave without a confirmation.
    listenerIds_.push_back(Messenger::AddListener<bool>(
        Msg::GAME_MSG_BUTTON_STATE_SPIN, [this](bool enabled) { spinButtonEnabled_ = enabled; }));
    listenerIds_.push_back(Messenger::AddListener<std::string>("LoadNewSlotInGame", [this](std::string id) {
        if (services_.loadMachine) services_.loadMachine(id);
    }));
    listenerIds_.push_back(Messenger::AddListener<std::string, bool>(
        Msg::GAME_MSG_PLAY_SOUND, [](std::string name, bool random) {
            if (random)
                SoundManager::Inst().playRamdomSound(name);
            else
                SoundManager::Inst().playSound(name);
        }));
}

void SlotBase::Unlisten() {
    // In the order Listen adds them.
    static constexpr const char* kEvents[] = {
        Msg::MSG_ON_ERROR,
        Msg::JoinTableAck,
        Msg::REFRESH_MYCASH_ANIMATION,
        Msg::REFRESH_MYEXP_ANIMATION,
        Msg::PLUS_MYCASH_ANIMATION,
        Msg::PLUS_MYCASH_ANIMATION_WITH_TIME,
        Msg::GAME_MSG_HIDE_AUTO_SPIN_TIMES_BUTTON,
        Msg::GAME_MSG_WHEEL_SPIN_BUTTON_STATE,
        Msg::GAME_MSG_DO_SPIN,
        Msg::GAME_MSG_SHARE_SENT,
        Msg::GAME_MSG_BUTTON_STATE_SPIN,
        "LoadNewSlotInGame",
        Msg::GAME_MSG_PLAY_SOUND,
    };
    // Listen adds 13 listeners and the table has 13 names, so index i means the same event in
    // both. A second call finds an empty list and does nothing.
    for (std::size_t i = 0; i < listenerIds_.size() && i < std::size(kEvents); ++i)
        Events::Messenger::RemoveListener(kEvents[i], listenerIds_[i]);
    listenerIds_.clear();
}

void SlotBase::FindWidgets() {
    using Engine::GameObject;
    GameObject* root = gameObject();
    // Looks below this screen's own object first and then in the whole scene, so a path may point
    // outside the screen.
    auto find = [root](const std::string& path) -> GameObject* {
        if (GameObject* o = root->FindChild(path)) return o;
        return GameObject::Find(path);
    };
    bottom_ = find(bottomPath);
    gameMain_ = find(gameMainPath);
    baseRoot_ = find(baseRootPath);
    GameObject* miniGame = find(miniGamePath);
    // A missing parent gives null instead of a crash, so without the bottom bar every widget
    // looked up below it is null. Code that uses these members has to test them.
    auto under = [](GameObject* parent, const char* path) {
        return parent ? parent->FindChild(path) : nullptr;
    };
    auto label = [&](GameObject* parent, const char* path) {
        GameObject* o = under(parent, path);
        return o ? o->GetComponent<UI::UILabel>() : nullptr;
    };
    // The top bar is looked up as a sibling of the bottom bar, so it is found only when the bottom
    // bar exists and has a parent.
    if (bottom_ && bottom_->parent()) top_ = bottom_->parent()->FindChild("Top");
    btnSpin_ = under(bottom_, "BtnSpin");
    gameRoot_ = under(gameMain_, "projectRect");
    freeSpinsObject_ = under(bottom_, "FreeSpin");
    miniGameResult_ = under(miniGame, "freeMiniGameResult");
    autoSpinBtnsRoot_ = under(bottom_, "BtnAutoSpin/Panel/autoSpinTimesBtns");
    waiting_ = under(gameMain_, "waiting");
    labelExp_ = label(bottom_, "MyInfo/LevelBG/MyLevel");
    if (GameObject* o = under(bottom_, "MyInfo/Experience")) spriteExp_ = o->GetComponent<UI::UISprite>();
    myCashLabel_ = label(bottom_, "MyInfo/MyCashLabel");
    totalLinesLabel_ = label(bottom_, "Lines/TotalLinesLabel");
    betPerLineLabel_ = label(bottom_, "BetPerLine/BetPerLineLabel");
    totalBetLabel_ = label(bottom_, "TotalBet/TotalBetLabel");
    winLabel_ = label(gameMain_, "WinInfo/WinLabel");
    freeSpinsLabel_ = label(bottom_, "FreeSpin/FreeSpinsLabel");
    freeSpinTotalLabel_ = label(miniGame, "freeMiniGameResult/freeSpinTotal");
    autoSpinLabel_ = label(bottom_, "BtnAutoSpin/autoSpinLabel");
    autoSpinStopLabel_ = label(bottom_, "BtnAutoSpin/autoSpinStop");
    autoSpinCntLabel_ = label(bottom_, "BtnAutoSpin/autoSpinCntLabel");
    myNameLabel_ = label(bottom_, "MyInfo/MyNameLabel");
    myHead_ = under(bottom_, "MyInfo");
    payoutCoinImage_ = under(bottom_, "MyInfo/CoinImage");
    payoutCoinStartPos_ = under(bottom_, "MyInfo/CoinStarPos");
    // Hidden at first; KeepConnection shows it while the connection or the table is missing.
    if (waiting_) waiting_->SetActive(false);
}

// Goes through a null test, so the display code can run on a scene that lacks some of its labels.
void SlotBase::SetLabel(UI::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

// --- start ---------------------------------------------------------------------------------

void SlotBase::Start() {
    // OnDestroy subtracts this to report the length of the visit.
    startTime = Engine::Time::timeAsDouble();
    // The share panel's listener (a later library, found by name) stays for the rest of the run.
    if (Engine::ComponentRegistry::Has("SNSShareManger")) GameSingleton::GetInstance("SNSShareManger");
    _newSlotSpin = 0;
    // The engine is looked up here rather than at creation, so that a screen given its own
    // services (a test, a tool) never touches the process-wide engines.
    if (!servicesGiven_) {
        _slotEngine = Data::GameManager::Instance().GetSlotEngine(_slotGameName);
        if (!_slotEngine) Engine::Log::Error("you must set your slot game name, can't get slotengine");
        services_ = SlotServices::Defaults(_slotEngine);
    }
    // Without a rules service the screen runs on default rules; the bet, balance and line values
    // below all come from here.
    rules_ = services_.rules ? services_.rules() : MachineRules{};
    // Has to come before the EnterGame broadcast, because the sound manager's clip data is reset
    // here.
    LoadSounds();
    Events::Messenger::Broadcast<std::string, bool>(Msg::GAME_MSG_PLAY_SOUND, "EnterGame", false);
    if (services_.latestGame) services_.latestGame(machineId);
    auto& data = Data::DataManager::Instance();
    // Lines and cash must be in slotData_ before StartBetPerLine below, which takes both from
    // there.
    slotData_._totalWin = 0;
    slotData_._betLines = rules_.maxPayLines;
    slotData_._myCash = rules_.myTokens;
    slotData_.isInput = true;
    slotData_._lastMyCash = slotData_._myCash;
    slotData_._lastUserExp = data.GetUserExp();
    // The balance at entry, the base from which DoBuy and OnDestroy work out the visit's gain.
    _enterCoin = slotData_._myCash;
    const std::int64_t storedWin = data.GetGameDataLong("DAILY_WIN");
    // A negative stored value counts as 0.
    _dailyWin = storedWin > 0 ? storedWin : 0;
    // Until the level table is in, the bet rules are not read: a bet from the built-in table
    // would depend on which of the two came first.
    rulesPending_ = services_.rulesReady && !services_.rulesReady();
    // While the rules are pending this bet is provisional: ReadBetRules works it out again once
    // the level table is in.
    slotData_._betPerLines =
        StartBetPerLine(slotData_._myCash, rules_.betMultiple, slotData_._betLines, rules_.allowedBets);
    SetLabel(freeSpinsLabel_, "0");
    SetBetLabels();
    // Stores the balance through the service and makes _lastMyCash equal to it, so the first
    // animated change counts up from the entry balance.
    SetMyCash(slotData_._myCash);
    RefreshMyCash();
    SetLabel(winLabel_, "");
    if (services_.playerName) SetLabel(myNameLabel_, services_.playerName());
    if (services_.playerPicture && myHead_) services_.playerPicture(myHead_);
    InitArena();
    // The scene load emptied the event bus: the achievement reports of this screen count again.
    if (IAchievementService* achievements = SocialServices::Achievements())
        achievements->AddMessageListener();
    SetBtnsLockMask();
    RefreshUserExp(false);
    if (services_.showTable) services_.showTable();
    Later(kSceneLoadedDelay, [this] {
        if (services_.sceneLoaded) services_.sceneLoaded();
    });
    // With no row for this experience an empty row is kept; the level helpers read that as level
    // 1.
    _oldListData = data.GetLevelData(slotData_._lastUserExp).value_or(Data::LevelRow{});
    if (services_.usageLine)
        services_.usageLine("enter " + machineId + " " + std::to_string(LevelOf(slotData_._lastUserExp)) +
                            " " + std::to_string(slotData_._lastMyCash) + " " +
                            std::to_string(slotData_._lastUserExp));
    // Before the first spin the present-spin count is announced with a null result, so listeners
    // to this event must accept null.
    if (!_result && rules_.presentSpin > 0)
        Events::Messenger::Broadcast<std::shared_ptr<Data::ISpinResult>, std::int32_t, std::int32_t>(
            Msg::GAME_MSG_ON_SPIN_RESULT, nullptr, 1, rules_.presentSpin);
    if (rulesPending_) {
        Engine::Log::Info("machine screen " + machineId + ": bet rules wait for the level table");
        // The spin button stays off and started_ stays false; Update calls ReadBetRules when the
        // table arrives, and that finishes both.
        Events::Messenger::Broadcast<bool>(Msg::GAME_MSG_BUTTON_STATE_SPIN, false);
        return;
    }
    started_ = true;
}

void SlotBase::LoadSounds() {
    // The scene's own clips come first, then the built-in lists.
    Engine::GameObject* man = Engine::GameObject::Find(kSoundObject);
    const AudioClipMan* clips = man ? man->GetComponent<AudioClipMan>() : nullptr;
    // The scene's clip object is optional; without it the reset runs with no clips passed.
    if (clips)
        SoundManager::Inst().ResetGameData(clips->_audio);
    else
        SoundManager::Inst().ResetGameData();
}

// Finishes the start that Start left open while the level table was missing: reads the rules
// again, recomputes the bet from the present balance, refreshes the labels and the auto-spin tip,
// then lets the player spin.
void SlotBase::ReadBetRules() {
    // Cleared first, since Update tests this flag each frame and must not run the method a second
    // time.
    rulesPending_ = false;
    if (services_.rules) rules_ = services_.rules();
    slotData_._betLines = rules_.maxPayLines;
    slotData_._betPerLines =
        StartBetPerLine(slotData_._myCash, rules_.betMultiple, slotData_._betLines, rules_.allowedBets);
    SetBetLabels();
    // Unlike in Start, the level table is in at this point, so the tip's level can be looked up.
    autoTipLevel_ = AutoSpinUnlockLevel(Data::DataManager::Instance().LevelDataList(),
                                        rules_.allowedAutoTimes, autoSpinTimesTransforms_.size());
    // Set before the broadcast, so a listener that reacts at once finds the screen started.
    started_ = true;
    Events::Messenger::Broadcast<bool>(Msg::GAME_MSG_BUTTON_STATE_SPIN, true);
}

void SlotBase::SetBetLabels() {
    // The total is derived here from the bet and line count, so this has to run after either
    // changes or _totalBet goes stale.
    slotData_._totalBet = slotData_.bet().Total();
    SetLabel(betPerLineLabel_, Text::Thousands(slotData_._betPerLines));
    SetLabel(totalLinesLabel_, Text::Thousands(slotData_._betLines));
    SetLabel(totalBetLabel_, Text::Thousands(slotData_._totalBet));
}

std::int64_t SlotBase::LevelOf(std::int64_t exp) {
    const auto row = Data::DataManager::Instance().GetLevelData(exp);
    // The first column of a row is the level; experience without a row counts as level 1.
    return row && !row->empty() ? (*row)[0] : 1;
}

// --- reel arena ----------------------------------------------------------------------------

void SlotBase::InitArena() {
    // Builds the standard arena of kReels reels and, for three-row layouts and s10, the payline
    // manager. Screens of type NOLINE get nothing here except s10, which has its own column
    // positions.
    const bool s10 = _slotGameName == Data::SlotGameName::s10;
    if (!s10 && _line == Data::SLOTLINE::NOLINE) return;
    if (!baseRoot_) {
        Engine::Log::Warning("machine screen without a reel root");
        return;
    }
    const std::int32_t tiles = RollTiles();
    // Columns are cellSize.x x 320 apart: with a cell width of 0.5, reel 2 sits at 2 x 0.5 x 320 =
    // 320. s10 takes its columns from _reelX and sits 5 higher.
    for (std::int32_t r = 0; r < kReels; ++r) {
        const float x =
            s10 ? static_cast<float>(_reelX[static_cast<std::size_t>(r)]) : r * cellSize.x * 320.0f;
        Reel* reel = BuildReel(r, {x, s10 ? 5.0f : 0.0f, 0});
        for (std::int32_t k = 0; k < tiles; ++k) {
            // The index wraps when there are more tiles than strip entries. Strip ids start at 1
            // and pictures at 0, hence the minus 1 below.
            const std::int32_t symbol =
                Data::CorvaneConst::reelsConfig[r][k % Data::CorvaneConst::kReelStripEntries][0];
            BuildTile(reel, k, cellSize.y, symbol - 1);
        }
    }
    ClearChoice();
    if (_line == Data::SLOTLINE::LINE3X5 || s10) {
        // Drawn lines live in a shared library and not in this screen, so leftovers are cleared
        // before the manager is set up.
        RemoveDrawnLines();
        _lineManager = gameObject()->GetComponent<SlotLineManager>();
        if (!_lineManager) _lineManager = gameObject()->AddComponent<SlotLineManager>();
        // Used when the play area has no widget to measure; line positions then follow this size
        // and not the scene's.
        Engine::Vector2 size{746, 394};
        if (UI::UIWidget* area = gameRoot_ ? gameRoot_->GetComponent<UI::UIWidget>() : nullptr)
            size = {static_cast<float>(area->width), static_cast<float>(area->height)};
        else
            Engine::Log::Warning("machine screen: no play area size, using 746 x 394");
        _lineManager->InitialVecMatrix3X5(size);
        // Paylines may be null, and then the manager has its grid but no line positions.
        if (const Data::IntListList* lines = Paylines()) _lineManager->getLinePositionData(gameRoot_, *lines);
    }
}

std::int32_t SlotBase::RollTiles() const {
    // s10 uses 6 tiles whatever its line type says; other machines use kFourRowTiles with LINE4X5.
    // Six is also the default rollCount of LineParam.
    const bool fourRows = _slotGameName != Data::SlotGameName::s10 && _line == Data::SLOTLINE::LINE4X5;
    return fourRows ? kFourRowTiles : 6;
}

Reel* SlotBase::BuildReel(std::int32_t r, Engine::Vector3 position) {
    if (!baseRoot_) return nullptr;
    char name[16];
    // Reel 0 is named "Reel01". ReelObject builds the same name to find it again, so both formats
    // must change together.
    std::snprintf(name, sizeof name, "Reel%02d", r + 1);
    Engine::GameObject* object = baseRoot_->FindChild(name);
    if (!object) object = Engine::GameObject::Create(name, baseRoot_);
    object->transform().SetLocalPosition(position);
    // Scaled by 320, so tile positions below are in cell units: a height of 0.276 puts tiles 88.32
    // apart.
    object->transform().SetLocalScale({320, 320, 320});
    Reel* reel = object->GetComponent<Reel>();
    if (!reel) reel = object->AddComponent<Reel>();
    reel->idx = r;
    // Reels already in the scene are reused, so the list is emptied to keep a rebuild from holding
    // each tile twice.
    reel->items.clear();
    return reel;
}

// Finds or makes the tile for step k, places it k cells up, gives it this machine's pictures and
// adds it to the reel's list.
ReelItem* SlotBase::BuildTile(Reel* reel, std::int32_t k, float height, std::int32_t picture) {
    char name[24];
    std::snprintf(name, sizeof name, "ReelItem%02d", k + 1);
    Engine::GameObject* tile = reel->gameObject()->FindChild(name);
    // Three sources in order: a tile already in the scene, a copy of the template, a bare object.
    // A bare object has no ReelItem, so null is returned below and the reel does not list it.
    if (!tile) tile = NewTile(reel->gameObject());
    if (!tile) tile = Engine::GameObject::Create(name, reel->gameObject());
    // A template copy comes with its own name; without this one Tile would not find it.
    tile->SetName(name);
    tile->transform().SetLocalPosition({0, k * height, 0});
    tile->transform().SetLocalScale(cellScale);
    ReelItem* item = tile->GetComponent<ReelItem>();
    if (!item) return nullptr;
    // The picture set has to be in place before SetTileType below chooses a picture from it.
    UseMachinePictures(*item);
    item->height = height;
    item->lineScript = reel;
    // The index counts from 0 while the object's name counts from 1: "ReelItem03" has idx 2.
    item->idx = k;
    item->SetTileType(picture);
    reel->items.emplace_back(item);
    return item;
}

Engine::GameObject* SlotBase::NewTile(Engine::GameObject* parent) const {
    Engine::GameObject* tile = Engine::Resources::Instantiate(tileTemplatePath, parent);
    ReelItem* item = tile ? tile->GetComponent<ReelItem>() : nullptr;
    if (item) UseMachinePictures(*item);
    return tile;
}

void SlotBase::UseMachinePictures(ReelItem& item) const {
    // The template names one machine's pictures; every tile shows this machine's.
    if (!tileSpriteSet.empty()) Engine::SetField(item, "spriteSet", tileSpriteSet);
    // An empty set name or a count of 0 leaves the template's value as it is.
    if (tileSpriteCount > 0) Engine::SetField(item, "spriteCount", tileSpriteCount);
    // The template's own picture is the other machine's: show the same type from this set.
    if (item.shapeRenderer()) item.SetTileType(item.GetTileType());
}

ReelItem* SlotBase::Item(std::int32_t reel, std::int32_t tile) const {
    Engine::GameObject* o = Tile(reel, tile);
    return o ? o->GetComponent<ReelItem>() : nullptr;
}

// Walks the reel's actual children and not the tile names, so extra tiles are reset too and
// children without a ReelItem are passed over.
void SlotBase::ClearChoice() {
    for (std::int32_t r = 0; r < kReels; ++r)
        if (Engine::GameObject* reel = ReelObject(r))
            for (int i = 0; i < reel->childCount(); ++i)
                if (auto* item = reel->GetChild(i)->GetComponent<ReelItem>()) item->UnSetChoice();
}

Engine::GameObject* SlotBase::ReelObject(std::int32_t reel) const {
    if (!baseRoot_) return nullptr;
    char name[16];
    std::snprintf(name, sizeof name, "Reel%02d", reel + 1);
    return baseRoot_->FindChild(name);
}

// Reels count from 0 and tiles from 1: Tile(0, 3) is "Reel01/ReelItem03". Null when either is
// missing.
Engine::GameObject* SlotBase::Tile(std::int32_t reel, std::int32_t item) const {
    Engine::GameObject* r = ReelObject(reel);
    if (!r) return nullptr;
    char name[24];
    std::snprintf(name, sizeof name, "ReelItem%02d", item);
    return r->FindChild(name);
}

void SlotBase::SetTilePicture(std::int32_t reel, std::int32_t item, std::int32_t picture) {
    if (ReelItem* tile = Item(reel, item)) tile->SetTileType(picture);
}

void SlotBase::SendToReel(std::int32_t reel, const char* step, const LineParam& param) {
    // The step name selects the reel's handler at run time, so it must match a name the reel
    // handles.
    if (Engine::GameObject* r = ReelObject(reel)) r->SendMessage(step, param);
}

std::shared_ptr<Data::SymbolMatrix> SlotBase::ResultMatrix() const {
    return _result ? _result->Matrix() : nullptr;
}

// --- balance -------------------------------------------------------------------------------

void SlotBase::SetMyCash(std::int64_t value) {
    // The old balance is saved before it is overwritten; TweenMyCash starts counting from it.
    // Calling this twice with the same value makes both equal, and the next count then has no
    // distance to cover.
    slotData_._lastMyCash = slotData_._myCash;
    slotData_._myCash = value;
    if (services_.storeChip) services_.storeChip(value);
}

void SlotBase::RefreshMyCash() {
    // Stops a running count, which would otherwise write its older figures over the label set
    // below.
    cashTween_.Kill();
    shownCash_ = slotData_._myCash;
    SetLabel(myCashLabel_, Text::Thousands(slotData_._myCash));
    Events::Messenger::Broadcast<std::int64_t>("RefreshMyCash", slotData_._myCash);
    if (services_.tableCash) services_.tableCash(slotData_._myCash);
}

void SlotBase::TweenMyCash(std::int64_t value, double during) {
    // The balance takes its final value at once and only the label counts. _lastMyCash is left
    // alone, because the count starts from it.
    slotData_._myCash = value;
    cashTween_.Kill();
    shownCash_ = value;
    // The final figure is written before the count starts, so the label is right even if the tween
    // writes nothing.
    SetLabel(myCashLabel_, Text::Thousands(value));
    if (myCashLabel_)
        cashTween_ =
            TweenExt::TweenLabelLongNumber(myCashLabel_, slotData_._lastMyCash, value,
                                           static_cast<float>(during), Tween::Ease::OutQuad, kAmount);
    // Runs 0.3 seconds after the count ends and reads _myCash at that moment, so a balance changed
    // in between is reported at its newest value.
    Later(during + 0.3, [this] {
        if (services_.tableCash) services_.tableCash(slotData_._myCash);
        Events::Messenger::Broadcast<std::int64_t>("RefreshMyCash", slotData_._myCash);
    });
}

void SlotBase::CountWin(std::int64_t from, std::int64_t to) {
    winTween_.Kill();
    // No win shows an empty label and not a 0. The previous count is stopped first, so it cannot
    // fill the label again.
    if (to <= 0) {
        SetLabel(winLabel_, "");
        return;
    }
    SetLabel(winLabel_, Text::Thousands(from));
    if (winLabel_)
        winTween_ = TweenExt::TweenLabelLongNumber(winLabel_, from, to, kWinCountSeconds,
                                                   Tween::Ease::OutQuad, kAmount);
}

void SlotBase::ClearWin() {
    winTween_.Kill();
    SetLabel(winLabel_, "");
}

// --- experience bar ------------------------------------------------------------------------

void SlotBase::RefreshUserExp(bool isUpLevel) {
    // A spin that cost nothing leaves the bar alone. Before the first result there is nothing to
    // test, so the call from Start goes through.
    if (_result && _result->PayToken() <= 0) return;
    auto& data = Data::DataManager::Instance();
    auto threshold = [&data](std::int64_t level) {
        return static_cast<std::int64_t>(data.GetLevelExp(static_cast<std::int32_t>(level)));
    };
    auto levelOfRow = [](const Data::LevelRow& row) { return row.empty() ? std::int64_t{1} : row[0]; };
    std::int32_t fill = 0;
    std::int32_t from = 0;
    if (!isUpLevel) {
        // The experience shown so far is saved before the new value is read below; the bar starts
        // from it.
        _oldUserExp = slotData_._lastUserExp;
        _oldListData = data.GetLevelData(_oldUserExp).value_or(Data::LevelRow{});
        const std::int64_t level = levelOfRow(_oldListData);
        // The threshold of a level is the upper end of its bar and that of the level before is the
        // lower end. With 200 for level 2 and 500 for level 3, experience 260 at level 3 starts at
        // 60 x 1000 / 300 = 200.
        _lastLevelExp = threshold(level);
        tmpLevelExp = level <= 1 ? 0 : threshold(level - 1);
        from = ExpFill(_oldUserExp, tmpLevelExp, _lastLevelExp);
        slotData_._lastUserExp = data.GetUserExp();
        _oldListData = data.GetLevelData(slotData_._lastUserExp).value_or(Data::LevelRow{});
        _newLevelExp = threshold(levelOfRow(_oldListData));
        // An equal threshold means the same level, so 350 in that example fills to 500. A
        // different one means a new level, and the bar runs to its end.
        fill = _newLevelExp == _lastLevelExp ? ExpFill(slotData_._lastUserExp, tmpLevelExp, _lastLevelExp)
                                             : 1000;
    } else {
        _oldListData = data.GetLevelData(slotData_._lastUserExp).value_or(Data::LevelRow{});
        _newLevelExp = threshold(levelOfRow(_oldListData));
        // The old threshold is now the lower end: with 500 and 900, experience 560 gives 60 x 1000
        // / 400 = 150, counted from 0.
        fill = ExpFill(slotData_._lastUserExp, _lastLevelExp, _newLevelExp);
    }
    expFill_ = fill;
    expTween_.Kill();
    if (spriteExp_)
        expTween_ = TweenExt::TweenFillAmount(spriteExp_, from, fill, kExpFillSeconds, Tween::Ease::OutQuad);
    // Taken from the row of the new experience, so the label already shows the new level while the
    // old bar is still filling up.
    const std::int64_t level = levelOfRow(_oldListData);
    SetLabel(labelExp_, std::to_string(level));
    // Only the second stage makes offers, so one level-up does not trigger them twice.
    if (isUpLevel && level > 1 && level % kOfferEveryLevels == 0)
        Later(kOfferDelay, [this] { OfferNewMachines(); });
}

void SlotBase::OfferNewMachines() {
    if (!services_.lobbyMachines || !services_.offerMachine) return;
    // Read again after the delay, so the offers fit the level at that time.
    const std::int64_t level = LevelOf(slotData_._lastUserExp);
    for (const std::string& id : NewMachineOffers(level, machineId, services_.lobbyMachines()))
        services_.offerMachine(gameMain_, id, static_cast<std::int32_t>(level));
}

// --- per frame -----------------------------------------------------------------------------

void SlotBase::Update() {
    // A missing rulesReady counts as ready, so the screen cannot stay pending for lack of that
    // service.
    if (rulesPending_ && (!services_.rulesReady || services_.rulesReady())) ReadBetRules();
    KeepConnection();
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) HandleBackKey();
}

// Called each frame to restore a lost connection or table and to resume spins that were cut off.
// Each kind of attempt has its own timer, so a reconnect does not hold back the first table
// request after it.
void SlotBase::KeepConnection() {
    if (!services_.connected) return;
    const double now = Engine::Time::timeAsDouble();
    if (!services_.connected()) {
        // At most one attempt per kRetrySeconds, though this runs each frame. The spin is marked
        // as interrupted so that the end of this method can resume it later.
        if (now - timeStartConnect_ > kRetrySeconds) {
            timeStartConnect_ = now;
            _isJoinTableAck = false;
            _isInterrupted = true;
            if (waiting_) waiting_->SetActive(true);
            if (services_.reconnect) services_.reconnect();
        }
        return;
    }
    const bool joined = services_.tableJoined && services_.tableJoined();
    if (joined) {
        if (waiting_ && waiting_->activeSelf()) waiting_->SetActive(false);
    } else if (now - timeStartInitGameReq_ > kRetrySeconds) {
        timeStartInitGameReq_ = now;
        Engine::Log::Info("_isJoinTableAck " + std::string(_isJoinTableAck ? "true" : "false"));
        if (waiting_) waiting_->SetActive(true);
        if (services_.joinTable) services_.joinTable(machineId);
    }
    // A free or automatic spin cut off by a missing reply or a lost connection resumes.
    if (!_isInterrupted || !slotData_.isInput) return;
    // Free spins go before automatic ones. The flag is cleared before the spin starts, so the next
    // frame does not start it again.
    if (freePlayData_.isFreePlay && freePlayData_.freePlayCount > 0) {
        _isInterrupted = false;
        Events::Messenger::Broadcast(Msg::GAME_MSG_DO_SPIN);
    } else if (autoSpinCounts_ > 0) {
        _isInterrupted = false;
        OnAutoSpin();
    }
}

// Handles one thing per key press, in order: an open shop closes, a hidden top bar swallows the
// key, an enabled spin button means leaving at once, and otherwise the confirmation comes up.
void SlotBase::HandleBackKey() {
    if (services_.shopShowing && services_.shopShowing()) {
        if (services_.closeShop) services_.closeShop();
        return;
    }
    if (!topShown_) return;
    if (spinButtonEnabled_) {
        DoGoHome();
        return;
    }
    if (Engine::GameObject* parent = gameMain_ ? gameMain_->parent() : nullptr)
        DrawOrder::RaiseDialog(Engine::Resources::Instantiate("Prefabs/backLobby", parent));
    // A press during a spin also ends the automatic run: the count drops to 0, so KeepConnection
    // does not resume it, and the time scale returns to 1.
    if (autoSpinCounts_ >= 0) {
        autoSpinCounts_ = 0;
        Engine::Time::SetTimeScale(1);
        SetAutoSpinLabel(false, 0);
    }
}

void SlotBase::DoGoHome() {
    Events::Messenger::Broadcast<std::string, bool>(Msg::GAME_MSG_PLAY_SOUND, "Click", false);
    // The pause leaves time for the click to sound before the sound manager is reset.
    Later(0.2, [this] {
        SoundManager::Inst().Reset();
        RemoveDrawnLines();
        Engine::SceneManager::LoadScene("Lobby");
    });
}

void SlotBase::DoMyInfo() {
    if (services_.openMyInfo) services_.openMyInfo();
}

void SlotBase::DoBuy() {
    RemoveDrawnLines();
    Events::Messenger::Broadcast<std::string, bool>(Msg::GAME_MSG_PLAY_SOUND, "Click", false);
    // With the shop already open nothing more is opened or reported; only the click sounds and the
    // drawn lines go.
    if (services_.shopShowing && services_.shopShowing()) return;
    _detaWins = slotData_._myCash - _enterCoin;
    if (services_.openShop) services_.openShop();
    if (auto* kit = ZephAnalyticsKitBase::Instace())
        kit->LogEvent("open_shop",
                      {{"from", "game_buy_button"}, {"userCash", std::to_string(slotData_._myCash)}});
    // Before the first result the spin count and bet are reported as 0.
    if (services_.usageLine)
        services_.usageLine("coin=" + std::to_string(slotData_._myCash) + " slotid=" + machineId + " exp=" +
                            std::to_string(slotData_._lastUserExp) + " wins=" + std::to_string(_detaWins) +
                            " spinCnt=" + std::to_string(_result ? _result->SpinNumber() : 0) +
                            " spinBet=" + std::to_string(_result ? _result->BetUnit() : 0));
}

void SlotBase::OnHelp() {
    Events::Messenger::Broadcast<std::string, bool>(Msg::GAME_MSG_PLAY_SOUND, "Click", false);
    Events::Messenger::Broadcast(Msg::GAME_MSG_ON_HELP);
}

void SlotBase::OnCloseHelp() {
    Events::Messenger::Broadcast<std::string, bool>(Msg::GAME_MSG_PLAY_SOUND, "Close", false);
    Events::Messenger::Broadcast(Msg::GAME_MSG_CLOSE_HELP);
}

void SlotBase::ShowTop(bool enable) {
    // Hiding the top bar also closes the help page and plays its closing sound.
    if (!enable) OnCloseHelp();
    topShown_ = enable;
    if (top_) top_->SetActive(enable);
}

void SlotBase::CheckShowTop() {
    // Does nothing while the bar is up, so it can be called freely.
    if (!topShown_) ShowTop(true);
}

void SlotBase::DisEnableBottomBts() {
    for (const char* name : {"Lines", "BtnAutoSpin", "BetPerLine", "TotalBet"})
        if (Engine::GameObject* o = bottom_ ? bottom_->FindChild(name) : nullptr) o->SetActive(false);
}

void SlotBase::EnableBottomBts() {
    // Must list the same names as DisEnableBottomBts, or a control hidden there stays hidden.
    for (const char* name : {"Lines", "BtnAutoSpin", "BetPerLine", "TotalBet"})
        if (Engine::GameObject* o = bottom_ ? bottom_->FindChild(name) : nullptr) o->SetActive(true);
}

void SlotBase::RemoveDrawnLines() {
    Lines::LineLibrary::Current().Clear();
}

// Ends the running animation and roll at once. All coroutines of the screen stop, including
// actions queued with Later, such as the balance report after a count.
void SlotBase::StopAnimation() {
    ClearChoice();
    StopAllCoroutines();
    // The stop callback that would clear this went with its coroutine, so it is cleared by hand.
    rollRunning_ = false;
    Events::Messenger::Broadcast(Msg::GAME_MSG_CANCEL_EFFECT);
}

// --- pause and close -----------------------------------------------------------------------

void SlotBase::OnApplicationPause(bool paused) {
    // Saved on pause as well as in OnDestroy, since a paused app may be ended by the system
    // without coming back.
    if (paused) Data::DataManager::Instance().SetGameDataLong("DAILY_WIN", _dailyWin);
}

// Closes the visit: stores the balance, leaves the table, drops the listeners, saves the daily
// win, then reports the visit in one usage line.
void SlotBase::OnDestroy() {
    if (services_.storeChip) services_.storeChip(slotData_._myCash);
    if (services_.quitTable) services_.quitTable();
    Unlisten();
    Data::DataManager::Instance().SetGameDataLong("DAILY_WIN", _dailyWin);
    // Entering with 3000 and leaving with 4100 gives 1100, and 3 x 1100 = 3300 is above 3000, so
    // the rating is asked for; a gain of 1000 is not enough.
    _detaWins = slotData_._myCash - _enterCoin;
    // A visit that gained more than a third of its entry cash asks for a rating in the lobby.
    if (_detaWins > 0 && 3 * _detaWins > _enterCoin && services_.rateDue) services_.rateDue();
    // LevelOf and the report below take this value, so a negative one is raised to 0 first.
    if (slotData_._lastUserExp < 0) slotData_._lastUserExp = 0;
    // The fields are told apart by position only, so their order matters to whatever reads the
    // line. The visit's length is cut to whole seconds.
    if (services_.usageLine)
        services_.usageLine(
            "exit time " +
            std::to_string(static_cast<std::int64_t>(Engine::Time::timeAsDouble() - startTime)) + " " +
            machineId + " " + std::to_string(LevelOf(slotData_._lastUserExp)) + " " +
            std::to_string(slotData_._myCash) + " " + std::to_string(slotData_._lastUserExp) + " " +
            std::to_string(_detaWins) + " " + std::to_string(_detaSpins) + " " +
            std::to_string(_bigWinTimes) + " " + std::to_string(_megaWinTimes) + " " +
            std::to_string(_5ofKind) + " " + std::to_string(_jackpotTims) + " 0 " +
            std::to_string(shareTimes));
    // Cleared last, so services called during the close can still reach the screen through Inst().
    if (g_inst == this) g_inst = nullptr;
}

// --- timed helpers -------------------------------------------------------------------------

Engine::Routine SlotBase::After(double seconds, std::function<void()> action) {
    co_await Engine::WaitForSeconds(seconds);
    action();
}

Engine::Routine SlotBase::NextFrame(std::function<void()> action) {
    co_await Engine::WaitForSeconds(0);
    action();
}

void SlotBase::Later(double seconds, std::function<void()> action) {
    // A delay of 0 or less runs the action inside this call, before the caller's next line, unlike
    // NextFrame, which goes through an engine wait.
    if (seconds <= 0) {
        action();
        return;
    }
    StartCoroutine(After(seconds, std::move(action)));
}

}  // namespace Zeph::Slot
