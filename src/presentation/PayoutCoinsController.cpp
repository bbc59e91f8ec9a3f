/*
 * Flies coins from the win label to the balance icon when a bonus payout is announced. Awake
 * subscribes to the payout message; OnBonusPayout then finds the end points if needed, turns the
 * win-to-bet ratio into a number of coins and hands a CoinFlightPlan to CoinFlight. Send starts a
 * flight of the normal size without a message, and InitData lets a caller supply the end points.
 * OnDestroy ends the subscription.
 */
#include "presentation/PayoutCoinsController.h"

#include "core/runtime/Dispatcher.h"
#include "core/runtime/GameMessageType.h"
#include "core/ui/PulseScale.h"
#include "platform/engine/Context.h"
#include "platform/ui/UIRoot.h"
#include "presentation/FxTemplates.h"

// OnBonusPayout uses the result directly, so the current context must provide this service before
// the first payout message arrives.
std::shared_ptr<MachineWinThresholds> MachineWinThresholds::Of() {
    return Engine::Context::Current().Service<MachineWinThresholds>();
}

// Builds the plan from values alone and touches no controller, which lets controllers of unrelated
// classes share it. The path shape is always SCurve, with startCurve and endCurve as its two curve
// values.
CoinFlightPlan MachineCoinPlan(int count, float interval, float flyTime, float startCurve, float endCurve,
                               float endSize, Engine::ObjectRef coinStart, Engine::ObjectRef coinEnd,
                               Engine::ObjectRef starAt, Engine::ObjectRef coinImage,
                               Engine::ObjectRef coinPrefab, Engine::ObjectRef starPrefab,
                               Engine::ObjectRef flashPrefab) {
    CoinFlightPlan plan;
    plan.count = count;
    plan.interval = interval;
    plan.flyTime = flyTime;
    plan.shape = CoinFlightPlan::Shape::SCurve;
    plan.curve1 = startCurve;
    plan.curve2 = endCurve;
    plan.endSize = endSize;
    plan.coinStart = coinStart;
    plan.coinEnd = coinEnd;
    plan.starAt = starAt;
    plan.coinPrefab = coinPrefab;
    plan.starPrefab = starPrefab;
    plan.flashPrefab = flashPrefab;
    // The icon is captured as a reference and resolved only when the coin lands, because it may be
    // gone by then; the pulse is skipped in that case, but the balance refresh is still sent.
    plan.onFirstLanding = [coinImage] {
        if (Engine::GameObject* icon = coinImage.get())
            if (auto* pulse = icon->GetComponent<PulseScale>()) pulse->Pulse();
        // The broadcast is queued on the main dispatcher instead of running inside the landing
        // callback; without a dispatcher it is dropped.
        if (Dispatcher* d = Dispatcher::main())
            d->dispatchAsync([] { Events::Messenger::Broadcast(GameMessageType::REFRESH_MYCASH_ANIMATION); });
    };
    plan.onLastLanding = [coinImage] {
        if (Engine::GameObject* icon = coinImage.get())
            if (auto* pulse = icon->GetComponent<PulseScale>()) pulse->StopPulse(false);
    };
    return plan;
}

void PayoutCoinsController::Awake() {
    // The handler captures a Ref and checks it on each message, so it does not rely on a bare this
    // pointer.
    Engine::Ref<PayoutCoinsController> self(this);
    listener_ = Events::Messenger::AddListener<int, int>(GameMessageType::GAME_MSG_BONUS_PAYOUT_COIN,
                                                         [self](int win, int bet) {
                                                             if (auto* c = self.get())
                                                                 c->OnBonusPayout(win, bet);
                                                         });
}

void PayoutCoinsController::OnDestroy() {
    if (listener_) Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_BONUS_PAYOUT_COIN, listener_);
    // A cleared handle makes a second call do nothing.
    listener_ = 0;
}

// The division drops the remainder, so a threshold counts only when fully reached: with _big at 5,
// a win of 499 on a bet of 100 gives 4 and stays normal, while 500 gives 5. Mega is tested first
// because such a ratio would normally pass the big test as well. A bet of zero or less returns
// normal before the division.
int PayoutCoinsController::CoinCount(std::int64_t totalWinCoin, std::int64_t totalBet,
                                     const Zeph::Data::ConfigDataWins& wins, int normal, int big, int mega) {
    if (totalBet <= 0) return normal;
    const std::int64_t ratio = totalWinCoin / totalBet;
    if (ratio >= wins._mega) return mega;
    if (ratio >= wins._big) return big;
    return normal;
}

// Templates are fetched even when there is no UI root. Points that can't be found keep their
// earlier values.
void PayoutCoinsController::FindPoints() {
    coinPrefab = FxTemplates::Get(CoinTemplates::kCoin);
    pfxCoinStarPrefab = FxTemplates::Get(CoinTemplates::kStar);
    pfxCoinAperaturePrefab = FxTemplates::Get(CoinTemplates::kFlash);
    UI::UIRoot* root = UI::UIRoot::Current();
    if (!root) return;
    Engine::GameObject* rootGo = root->gameObject();
    if (Engine::GameObject* info = rootGo->FindChild("mainCamera/Bottom/MyInfo")) {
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
    // _myInfoGO marks a finished search, so while MyInfo is not found each payout searches again.
    // InitData does not set it, so a payout after InitData can still replace the points given
    // there.
    if (!_myInfoGO) FindPoints();
    _winCoins = CoinCount(totalWinCoin, totalBet, MachineWinThresholds::Of()->Get(), normalWinCoins,
                          bigWinCoins, megaWinCoins);
    FlyCoins(_winCoins);
}

Engine::RoutineRef PayoutCoinsController::Send() {
    return FlyCoins(normalWinCoins);
}

void PayoutCoinsController::InitData(Engine::GameObject* startPosTransform,
                                     Engine::GameObject* coinImageTransform,
                                     Engine::GameObject* payoutCoinImage) {
    // The star effect shares the coins' start object here, whereas FindPoints uses CoinStarPos.
    coinStart = startPosTransform;
    _coinStarPosTrans = startPosTransform;
    coinEnd = coinImageTransform;
    _myCoinImage = payoutCoinImage;
}

Engine::RoutineRef PayoutCoinsController::FlyCoins(std::int64_t count) {
    // Nothing is started for zero or fewer coins, and the caller gets an empty RoutineRef.
    if (count <= 0) return {};
    return CoinFlight::Start(
        this, MachineCoinPlan(static_cast<int>(count), interval, flyTime, startCurve, endCurve, endSize,
                              coinStart, coinEnd, _coinStarPosTrans, _myCoinImage, coinPrefab,
                              pfxCoinStarPrefab, pfxCoinAperaturePrefab));
}

const Engine::FieldTable& PayoutCoinsController::Fields() {
    using C = PayoutCoinsController;
    // The three prefab references are not listed, since FindPoints fills them from FxTemplates.
    static const auto table = Engine::FieldTable::Make<C>({
        Engine::Member("normalWinCoins", &C::normalWinCoins),
        Engine::Member("bigWinCoins", &C::bigWinCoins),
        Engine::Member("megaWinCoins", &C::megaWinCoins),
        Engine::Member("interval", &C::interval),
        Engine::Member("flyTime", &C::flyTime),
        Engine::Member("startCurve", &C::startCurve),
        Engine::Member("endCurve", &C::endCurve),
        Engine::Member("endSize", &C::endSize),
        Engine::Member("coinStart", &C::coinStart),
        Engine::Member("coinEnd", &C::coinEnd),
        Engine::Member("_coinStarPosTrans", &C::_coinStarPosTrans),
        Engine::Member("_myCoinImage", &C::_myCoinImage),
    });
    return table;
}
