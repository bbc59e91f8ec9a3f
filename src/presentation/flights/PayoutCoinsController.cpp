/*
 * Turns each bonus payout message into a coin flight sized by the win. Awake subscribes and
 * OnDestroy unsubscribes; between them a message reaches OnBonusPayout, which resolves templates
 * and screen points while `_myInfoGO` is empty, picks the count and calls the inherited FlyCoins.
 * FlightTemplates only returns what FindPoints stored, so the lookup has to come before the
 * flight.
 */
#include "presentation/flights/PayoutCoinsController.h"

#include "core/runtime/GameMessageType.h"
#include "platform/engine/Context.h"
#include "platform/ui/UIRoot.h"
#include "presentation/effects/FxTemplates.h"

std::shared_ptr<MachineWinThresholds> MachineWinThresholds::Of() {
    return Engine::Context::Current().Service<MachineWinThresholds>();
}

void PayoutCoinsController::Awake() {
    // The listener captures a checked reference instead of `this`, so a message arriving after the
    // component is gone does nothing.
    Engine::Ref<PayoutCoinsController> self(this);
    listener_ = Events::Messenger::AddListener<int, int>(GameMessageType::GAME_MSG_BONUS_PAYOUT_COIN,
                                                         [self](int win, int bet) {
                                                             if (auto* c = self.get())
                                                                 c->OnBonusPayout(win, bet);
                                                         });
}

void PayoutCoinsController::OnDestroy() {
    if (listener_) Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_BONUS_PAYOUT_COIN, listener_);
    // Zero stands for "not registered", so a second call would not remove the listener again.
    listener_ = 0;
}

int PayoutCoinsController::CoinCount(std::int64_t totalWinCoin, std::int64_t totalBet,
                                     const Zeph::Data::ConfigDataWins& wins, int normal, int big, int mega) {
    if (totalBet <= 0) return normal;
    // Integer division drops the fraction: a win of 999 on a bet of 100 gives 9, which does not
    // reach a threshold of 10.
    const std::int64_t ratio = totalWinCoin / totalBet;
    // Mega is tested first, since a ratio that reaches it normally reaches big as well.
    if (ratio >= wins._mega) return mega;
    if (ratio >= wins._big) return big;
    return normal;
}

void PayoutCoinsController::FindPoints() {
    coinPrefab = FxTemplates::Get(CoinTemplates::kCoin);
    pfxCoinStarPrefab = FxTemplates::Get(CoinTemplates::kStar);
    pfxCoinAperaturePrefab = FxTemplates::Get(CoinTemplates::kFlash);
    UI::UIRoot* root = UI::UIRoot::Current();
    if (!root) return;
    Engine::GameObject* rootGo = root->gameObject();
    if (Engine::GameObject* info = rootGo->FindChild("mainCamera/Bottom/MyInfo")) {
        // Set only when the panel is found, so a failed lookup is tried again at the next payout.
        _myInfoGO = info;
        if (Engine::GameObject* image = info->FindChild("CoinImage")) {
            coinEnd = image;
            _myCoinImage = image;
        }
        if (Engine::GameObject* star = info->FindChild("CoinStarPos")) _coinStarPosTrans = star;
    }
    if (Engine::GameObject* label = rootGo->FindChild("mainCamera/GameMain/WinInfo/WinLabel"))
        coinStart = label;
}

void PayoutCoinsController::OnBonusPayout(int totalWinCoin, int totalBet) {
    if (!_myInfoGO) FindPoints();
    _winCoins = CoinCount(totalWinCoin, totalBet, MachineWinThresholds::Of()->Get(), normalWinCoins,
                          bigWinCoins, megaWinCoins);
    FlyCoins(_winCoins);
}

const Engine::FieldTable& PayoutCoinsController::Fields() {
    using C = PayoutCoinsController;
    static const auto table = Engine::FieldTable::Make<C>(
        {
            Engine::Member("bigWinCoins", &C::bigWinCoins),
            Engine::Member("megaWinCoins", &C::megaWinCoins),
        },
        &MachineCoinFlight::Fields());
    return table;
}
