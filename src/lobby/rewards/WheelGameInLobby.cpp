/*
 * Runs the bonus wheel from the press to the read-out of the prize. OnSpin checks the balance and
 * leads to the shop, to an upload or straight to GoSpin, which asks the server for the turn. The
 * answer sets the balance, is kept in turn_ and starts the disc; the disc's end message then
 * brings OnEndBonusWheel, whose coroutines show the figures and release the buttons. While turning
 * is set, further presses are ignored. Three strings collect costs and prizes for the usage line
 * sent on pausing or leaving.
 */
#include "lobby/rewards/WheelGameInLobby.h"

#include <algorithm>
#include <climits>

#include "core/facades/ZephAnalyticsKit.h"
#include "core/log/ErrorHandler.h"
#include "core/runtime/GameMessageType.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/web/WebServiceClient.h"
#include "lobby/rewards/RewardHooks.h"
#include "lobby/rewards/WheelGameDrag.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "presentation/flights/FlyCoinsEffect.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/tweens/TweenExt.h"
#include "slotmath/data/DataManager.h"

namespace {
// This delay, kResultDelay and kControlsDelay count from the disc's end message. FollowUps waits
// for the differences, 0.3, 0.2 and 0.4 s, so the three must stay in ascending order.
constexpr float kAddiLabelDelay = 0.3f;
constexpr float kResultDelay = 0.5f;
constexpr float kResultCount = 0.5f;
constexpr float kControlsDelay = 0.9f;
constexpr float kBackDelay = 3.99f;
constexpr const char* kFlightStart = "UI Root/effectCamera/startPos";
constexpr const char* kFlightEnd = "UI Root/effectCamera/CoinImage";
constexpr int kFlightCoins = 5;
void SetLabel(UI::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void WheelGameInLobby::Awake() {
    RegisterMessage("OnSpin", &WheelGameInLobby::OnSpin);
    RegisterMessage("OnReturnLobby", &WheelGameInLobby::OnReturnLobby);
    RegisterMessage("BuyVIPClick", &WheelGameInLobby::BuyVIPClick);
    RegisterMessage("OnShowVipDetail", &WheelGameInLobby::OnShowVipDetail);
    RegisterMessage("OnFinish", &WheelGameInLobby::OnFinish);
    RegisterMessage("OnSetAdditionalBonus", &WheelGameInLobby::OnSetAdditionalBonus);
    // Has to come before the loop below, which runs over the buttons it collects.
    FindWidgets();
    // Each option button sends its own name.
    for (UI::UIButton* button : addiBtns_) {
        if (!button) continue;
        UI::EventDelegate::Set(button->onClick, [self = Engine::ComponentRef<WheelGameInLobby>(this),
                                                 name = button->gameObject()->name()] {
            if (WheelGameInLobby* screen = self.get()) screen->OnSetAdditionalBonus(name);
        });
    }
    // The callbacks hold a reference that they test before use, because a message may arrive when
    // the screen is gone. The id returned for each listener is kept with its event name, as
    // RemoveListeners needs both.
    const auto self = Engine::ComponentRef<WheelGameInLobby>(this);
    listeners_.emplace_back(GameMessageType::GAME_MSG_END_WHEEL_GAME,
                            Events::Messenger::AddListener<std::int32_t>(
                                GameMessageType::GAME_MSG_END_WHEEL_GAME, [self](std::int32_t prize) {
                                    if (WheelGameInLobby* s = self.get()) s->OnEndBonusWheel(prize);
                                }));
    listeners_.emplace_back("GAME_MSG_PLAY_WHEEL_GAME_SOUND",
                            Events::Messenger::AddListener<std::string>(
                                "GAME_MSG_PLAY_WHEEL_GAME_SOUND",
                                [](const std::string& sound) { SoundManager::Inst().playSound(sound); }));
    listeners_.emplace_back(
        GameMessageType::MSG_ON_ERROR,
        Events::Messenger::AddListener<std::int32_t>(GameMessageType::MSG_ON_ERROR,
                                                     [](std::int32_t code) { ErrorHandler::OnError(code); }));
    listeners_.emplace_back(
        GameMessageType::HideOrShowWheel,
        Events::Messenger::AddListener<bool>(GameMessageType::HideOrShowWheel, [self](bool shown) {
            if (WheelGameInLobby* s = self.get()) s->ShowWheel(shown);
        }));
}

void WheelGameInLobby::FindWidgets() {
    Engine::GameObject* root = gameObject();
    winsLabel_ = Widget<UI::UILabel>(root, "winsLabel");
    additionalCoinsLabel_ = Widget<UI::UILabel>(root, "additionalCoinsLabel");
    resultLabel_ = Widget<UI::UILabel>(root, "resultLabel");
    myCoinLabel_ = Widget<UI::UILabel>(root, "MyCoin/label");
    myExpLabel_ = Widget<UI::UILabel>(root, "MyExp");
    spinCostLabel_ = Widget<UI::UILabel>(root, "spinCostLabel");
    btnBack_ = Widget<UI::UIButton>(root, "btnBack");
    wheelRootGO_ = root->FindChild("WheelRoot");
    btnSpin_ = Widget<UI::UIButton>(root, "WheelRoot/btnSpin");
    // Starts at 1 because option 0, the plain spin, has no button here. Entry 0 therefore belongs
    // to option 1, and a missing button stays in the list as null so that the later ones keep
    // their index.
    for (int i = 1; i < Wheel::kOptions; ++i)
        addiBtns_.push_back(Widget<UI::UIButton>(root, "WheelRoot/addi/" + std::to_string(i)));
    // Indexed by the level itself, from 0, whereas the detail rows below start at level 1 and are
    // indexed by level - 1.
    for (int i = 0; i <= Wheel::kVipLevels; ++i)
        vipGOs_.push_back(root->FindChild("Vip/vip" + std::to_string(i)));
    vipDetailInfo_ = root->FindChild("VipDetail");
    for (int i = 1; i <= Wheel::kVipLevels; ++i)
        vipLevelBGs_.push_back(root->FindChild("VipDetail/row" + std::to_string(i)));
    experience_ = Widget<UI::UIProgressBar>(root, "Player/Exp");
}

void WheelGameInLobby::Start() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (agent == nullptr) return;
    // Shows the built-in price for now; it is written again once the stored table has been
    // applied.
    SetLabel(spinCostLabel_, Text::Thousands(cfg.spinCost));
    _lastCoin = agent->getUserChip();
    SetLabel(myCoinLabel_, Text::Thousands(_lastCoin));
    const std::int32_t vip = RewardHooks::Get().VipLevel();
    // Usage texts first, so that an unreadable table still leaves them.
    sbUserData = "WheelGameInLobby  vipLevel " + std::to_string(vip);
    sbBet = "WheelBet ";
    sbCost = "WheelCost ";
    SoundManager::Inst().loadCommonSound("AppeareCoin");
    SoundManager::Inst().loadCommonSound("EndFlyCoin");

    const auto stored = LocalStorageHelper::GetConf("wheelCfg");
    // With no stored table an empty value goes to ApplyConfig. A table it rejects is logged, and
    // the screen carries on with what cfg holds.
    const Json table = stored ? JsonText::Parse(*stored) : Json();
    std::string error;
    if (!Wheel::ApplyConfig(table, cfg, &error)) Engine::Log::Error("wheel table: " + error);
    for (std::size_t i = 0; i < addiBtns_.size(); ++i) {
        if (!addiBtns_[i]) continue;
        // The button at i sells option i + 1, hence the shift into the cost and bonus tables.
        if (auto* label = Widget<UI::UILabel>(addiBtns_[i]->gameObject(), "label"))
            label->SetText(std::to_string(cfg.addiBonusCost[i + 1]));
        // What the extra cost buys: a share of the prize on top.
        if (auto* bonus = Widget<UI::UILabel>(addiBtns_[i]->gameObject(), "bonus"))
            bonus->SetText("+" + std::to_string(cfg.addiBonus[i + 1]) + "% PRIZE");
    }
    SetLabel(spinCostLabel_, Text::Thousands(cfg.spinCost));

    // A level beyond the objects found in the scene lights none of them.
    if (vip >= 0 && static_cast<std::size_t>(vip) < vipGOs_.size() && vipGOs_[static_cast<std::size_t>(vip)])
        vipGOs_[static_cast<std::size_t>(vip)]->SetActive(true);
    if (vip > 0 && vipLevelBGs_[static_cast<std::size_t>(vip - 1)])
        vipLevelBGs_[static_cast<std::size_t>(vip - 1)]->SetActive(true);
    auto& levels = Zeph::Data::DataManager::Instance();
    const auto row = levels.GetLevelData(agent->getUserExp());
    // Without a level row the level label, the experience bar and the picture stay as the scene
    // has them.
    if (!row || row->empty()) return;
    const auto level = static_cast<std::int32_t>((*row)[0]);
    SetLabel(myExpLabel_, std::to_string(level));
    _newLevelExp = levels.GetLevelExp(level);
    tmpLevelExp = level > 1 ? levels.GetLevelExp(level - 1) : 0;
    // The bar shows the share of the current level. With bounds of 1000 and 1500, an experience of
    // 1200 fills 200 / 500 = 0.4. The comparison also rules out a division by zero, and level 1
    // counts from 0.
    if (experience_ && _newLevelExp > tmpLevelExp)
        experience_->SetValue(static_cast<float>(agent->getUserExp() - tmpLevelExp) /
                              static_cast<float>(_newLevelExp - tmpLevelExp));
    // The picture belongs to the object that holds the bar, so it is reached through the bar's
    // parent.
    if (experience_ && experience_->transform().parent())
        agent->UpdateUserPic(&experience_->transform().parent()->gameObject(), agent->userPicID);
}

void WheelGameInLobby::OnDestroy() {
    RemoveListeners();
}

void WheelGameInLobby::RemoveListeners() {
    for (const auto& [event, id] : listeners_)
        Events::Messenger::RemoveListener(event, id);
    // Emptying the list makes a second call harmless, which happens when OnReturnLobby is followed
    // by OnDestroy.
    listeners_.clear();
}

void WheelGameInLobby::ShowWheel(bool shown) {
    if (wheelRootGO_) wheelRootGO_->SetActive(shown);
}

// Choosing an option also spins at once. The whole name must be a number: "2" picks option 2,
// while "2x" is refused because only one of its two characters was read, and the earlier choice
// stays. A number out of range, such as "-1", goes back to option 0 without spinning.
void WheelGameInLobby::OnSetAdditionalBonus(const std::string& buttonName) {
    int option = 0;
    try {
        std::size_t used = 0;
        option = std::stoi(buttonName, &used);
        if (used != buttonName.size()) return;
    } catch (...) {
        return;
    }
    if (option >= 0 && option < Wheel::kOptions) {
        _addiIndex = option;
        OnSpin();
    } else {
        _addiIndex = 0;
    }
}

void WheelGameInLobby::OnSpin() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (agent == nullptr || turning) return;
    SetLabel(winsLabel_, kInitText);
    SetLabel(additionalCoinsLabel_, kInitText);
    SetLabel(resultLabel_, "$");
    // Counts this press even if it ends in the shop. Judge takes the count into account, and a
    // successful upload sets it back to 0.
    ++_playTime;
    // The price depends on the option chosen, so _addiIndex must be set before OnSpin is called.
    const std::int32_t cost = Wheel::CostOf(_addiIndex, cfg);
    const std::int64_t balance = agent->getUserChip();
    const std::int64_t after = balance - cost;
    switch (Wheel::Judge(balance, cost, _playTime)) {
        // The wheel is hidden behind the shop and returns through the shop's close callback.
        // turning was not set, so the player can press again afterwards.
        case Wheel::Press::Shop: {
            ShowWheel(false);
            const auto self = Engine::ComponentRef<WheelGameInLobby>(this);
            if (const auto& shop = RewardHooks::Get().openMiniShop)
                shop(kMiniShopPack, [self] {
                    if (WheelGameInLobby* s = self.get()) s->ShowWheel(true);
                });
            if (auto* kit = ZephAnalyticsKitBase::Instace())
                kit->LogEvent("open_mini_shop", {{"from", Engine::SceneManager::activeSceneName()}});
            return;
        }
        case Wheel::Press::UploadFirst: {
            // An upload is already under way, so this press is dropped rather than starting a
            // second one.
            if (agent->flushingLogToServer) return;
            // The server takes the turn's cost itself, after the upload.
            agent->FlushLocalLogToServer(
                balance, agent->getUserExp(),
                [self = Engine::ComponentRef<WheelGameInLobby>(this), balance, cost](
                    bool ok, std::optional<std::int64_t> chips, std::optional<std::int64_t>) {
                    WheelGameInLobby* s = self.get();
                    if (s == nullptr) return;
                    // Nothing was locked for the upload, so after a failure the buttons still
                    // work. The press count is kept, and the next press is judged with a higher
                    // one.
                    if (!ok) {
                        if (WebServiceClient* web = WebServiceClient::Instance())
                            web->SendUserAnalysisToServer("WheelGame error, chips " +
                                                          std::to_string(balance) + " cost " +
                                                          std::to_string(cost));
                        Events::Messenger::Broadcast<std::int32_t>(GameMessageType::MSG_ON_ERROR,
                                                                   ErrorHandler::OUT_TIME_ERROR);
                        return;
                    }
                    s->_playTime = 0;
                    // Prefers the chip count the upload returned: with 5000 returned and a cost of
                    // 100, GoSpin gets 4900. If none came back, the balance from before the upload
                    // is used.
                    s->GoSpin(chips.value_or(balance) - cost, cost);
                });
            return;
        }
        case Wheel::Press::Spin:
            GoSpin(after, cost);
            return;
    }
}

// The balance passed in serves only the usage text; the real one is set from the server's answer.
void WheelGameInLobby::GoSpin(std::int64_t balance, std::int32_t cost) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    WebServiceClient* web = WebServiceClient::Instance();
    if (agent == nullptr || web == nullptr) return;
    web->SendUserAnalysisToServer("WheelGame, chips " + std::to_string(balance) + " cost " +
                                  std::to_string(cost));
    sbCost += std::to_string(cost) + " ";
    // Locked before the request goes out. If the callback ran straight away with a failure,
    // locking afterwards would undo its release and leave the screen stuck.
    SetControls(false, false);
    turning = true;
    turn_.reset();
    RewardRequests::TurnWheel(
        *web, _addiIndex,
        [self = Engine::ComponentRef<WheelGameInLobby>(this)](std::optional<RewardRequests::WheelTurn> turn) {
            WheelGameInLobby* s = self.get();
            DataStoreAgent* agent = DataStoreAgent::Instance();
            // The player may have left while the request was running; the answer is then dropped.
            if (s == nullptr || agent == nullptr) return;
            // A failed turn releases the lock and the buttons before the error message, which the
            // listener set up in Awake passes to ErrorHandler.
            if (!turn) {
                s->turning = false;
                s->SetControls(true, true);
                Events::Messenger::Broadcast<std::int32_t>(GameMessageType::MSG_ON_ERROR,
                                                           ErrorHandler::OUT_TIME_ERROR);
                return;
            }
            // The balance held is the server's (with what the change log has yet to send); the
            // label shows it before the prize until the wheel stops.
            const std::int64_t held = turn->chips + agent->UnsentChips();
            agent->SetUserChip(held);
            s->_lastCoin = held - turn->bonus;
            SetLabel(s->myCoinLabel_, Text::Thousands(s->_lastCoin));
            // Stored before the disc starts, because OnEndBonusWheel takes its figures from here
            // when the disc stops.
            s->turn_ = turn;
            if (WheelGameDrag::Inst) WheelGameDrag::Inst->InitWheel(turn->sector);
        });
}

// The option buttons follow the spin flag, since pressing one of them spins as well.
void WheelGameInLobby::SetControls(bool spin, bool back) {
    if (btnSpin_) btnSpin_->SetIsEnabled(spin);
    if (btnBack_) btnBack_->SetIsEnabled(back);
    for (UI::UIButton* b : addiBtns_)
        if (b) b->SetIsEnabled(spin);
}

void WheelGameInLobby::OnEndBonusWheel(std::int32_t prize) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (agent == nullptr) return;
    sbBet += std::to_string(prize) + " ";
    // The prize read from the disc feeds only this label and the usage text; the amounts below
    // come from the server's turn.
    SetLabel(winsLabel_, std::to_string(prize));
    // The server paid the turn when it decided it: its figures are the read-out.
    const auto clamp32 = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, INT32_MAX));
    };
    addiBonus = turn_ ? clamp32(turn_->addBonus) : 0;
    vipBonus = turn_ ? clamp32(turn_->vipBonus) : 0;
    bonus = turn_ ? clamp32(turn_->bonus) : 0;
    // Used once, so an end message without a new turn reads zeros instead of repeating the last
    // prize.
    turn_.reset();
    lastCoinTmp = static_cast<std::int32_t>(_lastCoin);
    // Adds back what was held off the label: 7700 + 1500 = 9200, the balance the agent has had
    // since the answer.
    _lastCoin += bonus;
    StartCoroutine(FollowUps(addiBonus, bonus, lastCoinTmp, agent->getUserChip()));
    StartCoroutine(EnableBack());
}

// Plays the read-out in steps after the stop: the extra bonus at 0.3 s, the total from 0.5 s, and
// at 0.9 s the flight to the balance and the release of the spin button. The amounts come in as
// copies, so later changes to the fields do not disturb it.
Engine::Routine WheelGameInLobby::FollowUps(std::int32_t addi, std::int32_t total, std::int64_t from,
                                            std::int64_t to) {
    co_await Engine::WaitForSeconds(kAddiLabelDelay);
    SetLabel(additionalCoinsLabel_, std::to_string(addi));
    co_await Engine::WaitForSeconds(kResultDelay - kAddiLabelDelay);
    if (resultLabel_)
        TweenExt::TweenLabelNumber(resultLabel_, 0, total, kResultCount, Tween::Ease::OutQuad, "#,##0");
    co_await Engine::WaitForSeconds(kControlsDelay - kResultDelay);
    // Five coins fly from the result to the balance, which counts up when the first lands; a
    // scene without the effect camera's two points counts it up at once. The effect camera is
    // scaled so that the flight's coin scale of 0.3 draws a coin of 90 px.
    Engine::GameObject* start = Engine::GameObject::Find(kFlightStart);
    Engine::GameObject* end = Engine::GameObject::Find(kFlightEnd);
    // Both end points and the effect itself are needed; if one is missing, the label counts up
    // from the old to the new balance instead.
    FlyCoinsEffect* flight = start && end ? FlyCoinsEffect::Instance() : nullptr;
    if (flight)
        flight->FlyChipsTo(from, start, end, myCoinLabel_, kFlightCoins);
    else if (myCoinLabel_)
        TweenExt::TweenLabelLongNumber(myCoinLabel_, from, to, kResultCount, Tween::Ease::OutQuad, "#,##0");
    // The extra option holds for one turn. It is reset before the buttons come back, so the next
    // plain spin has the plain price.
    _addiIndex = 0;
    turning = false;
    // The back button keeps the state it has, because EnableBack releases it on its own timer at
    // 3.99 s; passing true would release it at 0.9 s.
    SetControls(true, btnBack_ && btnBack_->isEnabled());
}

// Started together with FollowUps and independent of it, so a change to the read-out's timing does
// not move the back button.
Engine::Routine WheelGameInLobby::EnableBack() {
    co_await Engine::WaitForSeconds(kBackDelay);
    if (btnBack_) btnBack_->SetIsEnabled(true);
}

void WheelGameInLobby::BuyVIPClick() {
    ShowWheel(false);
    const auto self = Engine::ComponentRef<WheelGameInLobby>(this);
    // The wheel comes back when the coin shop reports that it was closed. The word "wheel" tells
    // the shop where the player came from.
    if (const auto& shop = RewardHooks::Get().openShop)
        shop("wheel", [self] {
            if (WheelGameInLobby* s = self.get()) s->ShowWheel(true);
        });
}

void WheelGameInLobby::OnShowVipDetail() {
    if (vipDetailInfo_ == nullptr) return;
    const std::int32_t vip = RewardHooks::Get().VipLevel();
    const bool shown = vipDetailInfo_->activeSelf();
    // Only on opening are the rows cleared first, so a level changed since Start highlights its
    // own row alone. Pressing again leaves the panel open.
    if (!shown)
        for (Engine::GameObject* bg : vipLevelBGs_)
            if (bg) bg->SetActive(false);
    if (vip > 0 && vipLevelBGs_[static_cast<std::size_t>(vip - 1)])
        vipLevelBGs_[static_cast<std::size_t>(vip - 1)]->SetActive(true);
    if (!shown) vipDetailInfo_->SetActive(true);
}

void WheelGameInLobby::OnFinish() {
    if (myCoinLabel_ && myCoinLabel_->transform().parent())
        myCoinLabel_->transform().parent()->gameObject().SetActive(true);
}

// A cost is noted when the turn is requested and its prize when the disc stops, so a line sent in
// between holds a cost without its prize.
void WheelGameInLobby::SendVisitLine() {
    sbUserData += sbCost + " " + sbBet;
    if (WebServiceClient* web = WebServiceClient::Instance()) web->SendUserAnalysisToServer(sbUserData);
}

void WheelGameInLobby::OnApplicationPause(bool paused) {
    // Sent on pausing as well, since a paused app may be ended by the system without passing
    // through OnReturnLobby.
    if (paused) SendVisitLine();
}

void WheelGameInLobby::OnReturnLobby() {
    SendVisitLine();
    // Taken off before the scene changes, so a message sent during loading no longer reaches this
    // screen.
    RemoveListeners();
    Engine::SceneManager::LoadScene("Lobby");
}
