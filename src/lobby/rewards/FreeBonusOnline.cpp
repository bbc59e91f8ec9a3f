/*
 * Shows the bonus the server reports, counts it up on screen and sends the claim. Enabling the
 * panel requests a view; OnViewReply stores the level and duration, fills the labels through
 * InitVipBonus and lets UpdateVipBonusActions start a counting coroutine for each label found. The
 * running figure in _myBonus is a local estimate that picks the claim stage and fills the offer
 * text, while the chips set after a claim come from the server's reply. A separate countdown,
 * stepped from Update, drives the claim button and restarts after a paid claim.
 */
#include "lobby/rewards/FreeBonusOnline.h"

#include "core/store/DataStoreAgent.h"
#include "core/web/WebServiceClient.h"
#include "lobby/rewards/RewardHooks.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

using namespace OnlineBonus;

void FreeBonusOnline::Awake() {
    RegisterMessage("OnClickBtnClaim", &FreeBonusOnline::OnClickBtnClaim);
    RegisterMessage("OnClickBtnClaimNow", &FreeBonusOnline::OnClickBtnClaimNow);
    RegisterMessage("OnClickBtnBuyNow", &FreeBonusOnline::OnClickBtnBuyNow);
    RegisterMessage("OnClickBtnCloseTipsUI", &FreeBonusOnline::OnClickBtnCloseTipsUI);
    RegisterMessage("OnClickBtnClose", &FreeBonusOnline::OnClickBtnClose);
    Engine::GameObject* root = gameObject();
    tipsUI_ = root->FindChild("TipsUI");
    loadingUI_ = root->FindChild("LoadingUI");
    // Both lists grow together, so one index serves a row and its label. Index i is later read as
    // VIP level i + 1, which holds only while the rows exist without a gap from Vip1 upwards.
    for (int i = 1; i <= kVipRows; ++i) {
        const std::string row = "VipRows/Vip" + std::to_string(i);
        if (Engine::GameObject* go = root->FindChild(row)) {
            vipCoinList_.push_back(go);
            vipCoinLabelList_.push_back(Widget<UI::UILabel>(root, row + "/label"));
        }
    }
    sprBonusBox_ = Widget<UI::UISprite>(root, "BonusBox");
    sprMyVipLevel_ = Widget<UI::UISprite>(root, "MyVip");
    labelMyBonusCoin_ = Widget<UI::UILabel>(root, "MyBonusCoin");
    labelMyBonusCoinTips_ = Widget<UI::UILabel>(root, "TipsUI/MyBonusCoin");
    // The names cross over here: labelVip5BonusCoin_ is the label inside TipsUI and
    // labelVip5BonusCoinTips_ the one on the panel itself, the reverse of the MyBonusCoin pair
    // above.
    labelVip5BonusCoin_ = Widget<UI::UILabel>(root, "TipsUI/Vip5BonusCoin");
    labelVip5BonusCoinTips_ = Widget<UI::UILabel>(root, "Vip5BonusCoin");
    downCountLabel_ = Widget<UI::UILabel>(root, "DownCount");
    btnClaim_ = Widget<UI::UIButton>(root, "BtnClaim");
    if (labelMyBonusCoin_) labelMyBonusCoin_->SetText("0");
    _myBonus = 0;
    _myBonusDuration = 0;
}

void FreeBonusOnline::OnEnable() {
    UpdateOnlineConfigs();
}

// Stopping the coroutines ends the counters and a waiting RetryView. The pending flag has to be
// cleared too, or the next OnEnable would return early while an older request was still
// unanswered.
void FreeBonusOnline::OnDisable() {
    StopAllCoroutines();
    viewPending_ = false;
    viewRetry.Succeeded();
}

// Keeps one view request in flight: calls made while viewPending_ is set are dropped, not queued.
// The callback holds a ComponentRef instead of a bare pointer and ignores the reply when the
// reference no longer yields a panel.
void FreeBonusOnline::UpdateOnlineConfigs() {
    WebServiceClient* web = WebServiceClient::Instance();
    if (web == nullptr || viewPending_) return;
    viewPending_ = true;
    web->GetIdleCoinBonusView([self = Engine::ComponentRef<FreeBonusOnline>(this)](
                                  bool ok, const std::optional<std::string>& text) {
        if (FreeBonusOnline* panel = self.get()) panel->OnViewReply(ok, text);
    });
}

Engine::Routine FreeBonusOnline::RetryView(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    viewRetry.Fired();
    UpdateOnlineConfigs();
}

void FreeBonusOnline::OnViewReply(bool ok, const std::optional<std::string>& text) {
    // Cleared before anything else, because the retry goes through UpdateOnlineConfigs, which
    // refuses to send while the flag is set.
    viewPending_ = false;
    if (!ok) {
        // Asked again after a growing pause, never in a tight loop; the panel keeps its values.
        if (const auto wait = viewRetry.Schedule(); wait && gameObject()->activeInHierarchy())
            StartCoroutine(RetryView(*wait));
        return;
    }
    // An answered request ends the retry chain even if its body turns out unreadable below; that
    // case is logged and schedules no retry.
    viewRetry.Succeeded();
    ShowLoading(false);
    Engine::Log::Info("Bonus :" + text.value_or(""));
    const auto data = ReplyData(text);
    const auto view = data ? ReadView(*data) : std::nullopt;
    if (!view) {
        Engine::Log::Error("online bonus view: the reply has no readable data");
        return;
    }
    // The level and the interval table must be stored before the two calls below: the box picture
    // depends on _myVipLevel, and the counters look up their intervals by level.
    _myVipLevel = view->vipLevel;
    _myBonusDuration = view->duration;
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (agent == nullptr) return;
    _freeBonusOnlineCoinsDeltaTime = agent->GetOnlineCoinsDeltaTime();
    _vip5BonusCoin = static_cast<std::int32_t>(2 * agent->GetVipOnlineBonus(5));
    if (labelVip5BonusCoinTips_) labelVip5BonusCoinTips_->SetText(Text::Thousands(_vip5BonusCoin));
    InitVipBonus(view->bonus, view->duration);
    UpdateVipBonusActions(view->bonus, view->duration);
    if (sprMyVipLevel_) sprMyVipLevel_->spriteName = DataStoreAgent::GetVipLevelImgae(_myVipLevel);
}

void FreeBonusOnline::InitVipBonus(std::int64_t coins, std::int32_t duration) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (labelMyBonusCoin_) labelMyBonusCoin_->SetText(Text::Thousands(coins));
    for (std::size_t i = 0; i < vipCoinList_.size() && agent; ++i) {
        const auto level = static_cast<std::int32_t>(i + 1);
        const std::int32_t amount =
            VipRowAmount(duration, agent->GetOnlineCoinsSpeed(level), agent->GetVipOnlineBonus(level));
        if (i < vipCoinLabelList_.size() && vipCoinLabelList_[i])
            vipCoinLabelList_[i]->SetText(Text::Thousands(amount));
    }
    if (sprBonusBox_) sprBonusBox_->spriteName = GetStgsImgae(coins);
}

std::string FreeBonusOnline::GetStgsImgae(std::int64_t myCoins) const {
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    return StagePicture(agent ? agent->GetOnlineBonusVipStg(_myVipLevel, myCoins) : 0);
}

void FreeBonusOnline::UpdateVipBonusActions(std::int64_t myBonusCoin, std::int32_t duration) {
    Engine::Log::Info("myBonusCoin " + std::to_string(myBonusCoin) + " duration " + std::to_string(duration));
    Engine::Log::Info("_freeBonusOnlineCoinsDeltaTime " +
                      std::to_string(_freeBonusOnlineCoinsDeltaTime.size()));
    Engine::Log::Info("_vipCoinLabelList " + std::to_string(vipCoinLabelList_.size()));
    // Ends the counters of the previous view, so that two loops never write to the same label.
    StopAllCoroutines();
    // From 43200 seconds on nothing grows, so the labels keep the amounts InitVipBonus has just
    // set, which for the VIP rows are the caps.
    if (duration >= SECOND_12H) return;
    DataStoreAgent* agent = DataStoreAgent::Instance();
    // The table is indexed by VIP level, with entry 0 for level 0. The player's counter therefore
    // uses _myVipLevel directly, while row i uses i + 1.
    const auto interval = [this](std::size_t i) {
        return i < _freeBonusOnlineCoinsDeltaTime.size() ? _freeBonusOnlineCoinsDeltaTime[i] : 0.0f;
    };
    if (labelMyBonusCoin_)
        StartCoroutine(
            CountLoop(labelMyBonusCoin_, myBonusCoin, interval(static_cast<std::size_t>(_myVipLevel)), true));
    for (std::size_t i = 0; i < vipCoinLabelList_.size() && agent; ++i) {
        if (!vipCoinLabelList_[i]) continue;
        // The same product VipRowAmount gives below 12 hours, so each row goes on counting from
        // the figure already shown.
        const auto start = static_cast<std::int32_t>(
            static_cast<float>(duration) * agent->GetOnlineCoinsSpeed(static_cast<std::int32_t>(i + 1)));
        StartCoroutine(CountLoop(vipCoinLabelList_[i], start, interval(i + 1), false));
    }
}

// Adds one coin each time more than `interval` seconds have passed, then restarts the clock from
// the current time. The loop has no exit of its own and ends only when the panel's coroutines are
// stopped. The label is used unchecked, so callers must pass one that exists.
Engine::Routine FreeBonusOnline::CountLoop(UI::UILabel* label, std::int64_t amount, float interval,
                                           bool isMySelf) {
    double t0 = Engine::Time::timeAsDouble();
    for (;;) {
        const double elapsed = Engine::Time::timeAsDouble() - t0;
        _tmpDeltaTIme = static_cast<float>(elapsed);
        if (elapsed > interval) {
            t0 = Engine::Time::timeAsDouble();
            ++amount;
            label->SetText(Text::Thousands(amount));
            // Only the player's own counter feeds _myBonus; the VIP rows are for display.
            if (isMySelf) _myBonus = amount;
            co_await Engine::WaitForEndOfFrame();
        } else {
            co_await Engine::WaitForSeconds(elapsed);
        }
    }
}

void FreeBonusOnline::DownCount() {
    const Countdown::Shown shown = countdown_.Step(DateTime::UtcNow());
    // A disabled countdown leaves both the label and the button as they were.
    if (countdown_.status == LobbyItemCollectStatus::Disabled && shown.text.empty()) return;
    if (!shown.text.empty() && downCountLabel_) downCountLabel_->SetText(shown.text);
    if (btnClaim_) btnClaim_->SetIsEnabled(shown.claimEnabled);
}

// Stages below 3 claim at once, as does a missing data store, which counts as stage 0. From stage
// 3 on, the offer panel opens with both amounts and no request is sent yet.
void FreeBonusOnline::OnClickBtnClaim() {
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    const std::int32_t stage = agent ? agent->GetOnlineBonusVipStg(_myVipLevel, _myBonus) : 0;
    if (stage < kOfferStage) {
        OnClickBtnClaimNow();
        return;
    }
    if (labelMyBonusCoinTips_) labelMyBonusCoinTips_->SetText(Text::Thousands(_myBonus));
    if (labelVip5BonusCoin_) labelVip5BonusCoin_->SetText(Text::Thousands(_vip5BonusCoin));
    if (tipsUI_) tipsUI_->SetActive(true);
}

void FreeBonusOnline::OnClickBtnBuyNow() {
    if (const auto& open = RewardHooks::Get().openShop) open("online", [] {});
}

void FreeBonusOnline::OnClickBtnCloseTipsUI() {
    if (tipsUI_) tipsUI_->SetActive(false);
}

void FreeBonusOnline::OnClickBtnClose() {
    gameObject()->SetActive(false);
}

void FreeBonusOnline::ShowLoading(bool shown) {
    if (loadingUI_) loadingUI_->SetActive(shown);
}

void FreeBonusOnline::OnClickBtnClaimNow() {
    WebServiceClient* web = WebServiceClient::Instance();
    if (web == nullptr) return;
    ShowLoading(true);
    web->GetIdleCoinBonus([self = Engine::ComponentRef<FreeBonusOnline>(this)](
                              bool ok, const std::optional<std::string>& text) {
        if (FreeBonusOnline* panel = self.get()) panel->OnClaimReply(ok, text);
    });
}

void FreeBonusOnline::OnClaimReply(bool ok, const std::optional<std::string>& text) {
    const auto data = ok ? ReplyData(text) : std::nullopt;
    const auto claim = data ? ReadClaim(*data) : std::nullopt;
    if (!claim || !claim->paid) {
        // Nothing was paid: the overlay goes so the player can try again.
        Engine::Log::Warning("online bonus claim failed");
        ShowLoading(false);
        return;
    }
    // From here on the claim is paid, so the local figures and the overlay are reset even when
    // there is no data store to update.
    _myBonus = 0;
    _myBonusDuration = 0;
    ShowLoading(false);
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (agent == nullptr) return;
    // Read before SetUserChip, because the usage message reports the balance from before the
    // claim.
    const std::int64_t before = agent->getUserChip();
    agent->SetUserLastClaimTime(DateTime::UtcNow());
    if (WebServiceClient* web = WebServiceClient::Instance())
        web->SendUserAnalysisToServer("claimFree OK, chips " + std::to_string(before));
    // The reply carries the new balance itself, so it replaces the stored one instead of being
    // added to it.
    agent->SetUserChip(claim->chips);
    if (const auto& fly = RewardHooks::Get().sendFreeChips) fly();
    Reload();
    // Shows zero on the player's label and on the rows (0 seconds times any speed) until the view
    // requested next brings fresh values.
    InitVipBonus(0, 0);
    UpdateOnlineConfigs();
    Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kClaimAchievement, 1);
    if (tipsUI_) tipsUI_->SetActive(false);
}

// Without lobby data the interval counts as 0 minutes.
void FreeBonusOnline::Reload() {
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    const auto lobby = agent ? agent->GetLobbyData() : std::nullopt;
    countdown_.Reload(DateTime::UtcNow(), lobby ? lobby->freeChipsConf.intervalMin : 0);
}
