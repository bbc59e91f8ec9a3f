/*
 * Runs the daily bonus scene from the display of the amounts to the return to the lobby. Awake
 * collects the widgets and copies the server's amounts, then Start works out today's index and
 * dims the other days. A claim looks up the amount from both, disables the button, stamps the day
 * and passes the amount on to be credited; the lobby loads after a delay.
 */
#include "lobby/rewards/DailyBonus.h"

#include "core/store/DataStoreAgent.h"
#include "core/web/WebServiceClient.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/tweens/Tweens.h"
#include "presentation/tweens/TweenExt.h"

void DailyBonus::Awake() {
    RegisterMessage("OnClickGetIt", &DailyBonus::OnClickGetIt);
    Engine::GameObject* root = gameObject();
    for (int i = 1; i <= Daily::kDays; ++i) {
        const std::string day = "Days/Day" + std::to_string(i);
        // A widget that is not found still takes its place in the list, so index i means the same
        // day in all four lists; users test the entry for null.
        dayBonus_.push_back(Widget<UI::UILabel>(root, day + "/amount"));
        daysGO_.push_back(Widget<UI::UISprite>(root, day + "/tile"));
        guangBG_.push_back(Widget<UI::UISprite>(root, day + "/glow"));
        collected_.push_back(root->FindChild(day + "/collected"));
    }
    btnGet_ = Widget<UI::UIButton>(root, "btnGet");
    bigCheer_ = root->FindChild("bigCheer");

    const DataStoreAgent* agent = DataStoreAgent::Instance();
    const std::vector<std::int32_t> list = agent ? agent->daily7Bonus : std::vector<std::int32_t>{};
    // Without a server list the labels keep their template text and _daily7Bonus stays empty,
    // which makes AmountOf pay from the built-in table.
    if (list.empty()) return;
    for (std::size_t i = 0; i < dayBonus_.size(); ++i) {
        if (i >= list.size()) {
            Engine::Log::Error("seven-day amounts: the server listed " + std::to_string(list.size()) +
                               " days");
            return;
        }
        if (dayBonus_[i]) dayBonus_[i]->SetText(Text::Thousands(list[i]));
        _daily7Bonus.push_back(list[i]);
    }
}

void DailyBonus::Start() {
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    // Despite its name this holds a day index from 0 to 6, not an amount: a stored streak of 8
    // gives 8 % 7 = 1, the second day.
    dailyBonusBet = Daily::DayIndex(agent ? agent->LoginStreakDay : std::nullopt);
    for (std::size_t i = 0; i < daysGO_.size(); ++i) {
        const bool today = static_cast<std::int32_t>(i) == dailyBonusBet;
        if (daysGO_[i]) daysGO_[i]->SetAlpha(today ? 1.0f : 0.5f);
        if (today || !guangBG_[i]) continue;
        guangBG_[i]->spriteName = ziguang;
        if (auto* spin = guangBG_[i]->gameObject()->GetComponent<UI::TweenRotation>())
            spin->SetEnabled(false);
    }
}

void DailyBonus::OnClickGetIt() {
    // The first claim disables the button below, so a further click message ends here and does not
    // credit the amount again.
    if (btnGet_ && !btnGet_->isEnabled()) return;
    const std::int32_t amount = Daily::AmountOf(dailyBonusBet, _daily7Bonus);
    const auto day = static_cast<std::size_t>(std::clamp(dailyBonusBet, 0, Daily::kDays - 1));
    if (btnGet_) btnGet_->SetIsEnabled(false);
    if (Engine::GameObject* stamp = collected_[day]) {
        stamp->SetActive(true);
        TweenExt::ScaleTo(stamp, {1, 1, 1}, kStampSeconds, 0, Tween::Ease::OutCubic);
    }
    if (WebServiceClient* web = WebServiceClient::Instance())
        web->SendUserAnalysisToServer("clkBtn7Day " + std::to_string(dailyBonusBet));
    OnEndBonusWheel(amount);
}

void DailyBonus::OnEndBonusWheel(std::int32_t bet) {
    // The chips are credited at once, before the cheer and the wait, so the payment does not
    // depend on the scene change that follows.
    if (DataStoreAgent* agent = DataStoreAgent::Instance()) agent->modifyUserChip(bet, true);
    paid = bet;
    if (bigCheer_) bigCheer_->SetActive(true);
    StartCoroutine(GoToLobby());
}

Engine::Routine DailyBonus::GoToLobby() {
    co_await Engine::WaitForSeconds(Daily::kLobbyDelaySeconds);
    Engine::SceneManager::LoadScene("Lobby");
}
