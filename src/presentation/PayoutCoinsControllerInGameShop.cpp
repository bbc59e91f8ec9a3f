/*
 * Flies a fixed number of coins from the shop's buy button to the balance icon. InitData supplies
 * the end points, Start then moves the start to this component's own object, and Send launches the
 * flight through the MachineCoinPlan that PayoutCoinsController also uses. DelayAction is a
 * separate helper that runs a callback later as a coroutine of this component.
 */
#include "presentation/PayoutCoinsControllerInGameShop.h"

#include "presentation/FxTemplates.h"
#include "presentation/PayoutCoinsController.h"

namespace {
// Turns a template path into the object reference that MachineCoinPlan expects.
Engine::ObjectRef TemplateRef(const std::string& path) {
    return FxTemplates::Get(path);
}
}  // namespace

void PayoutCoinsControllerInGameShop::Start() {
    // Replaces only the start: the end, star position and icon from an earlier InitData stay. A
    // different start has to be set after this has run.
    coinStart = gameObject();
}

Engine::RoutineRef PayoutCoinsControllerInGameShop::Send() {
    return FlyCoins(normalWinCoins);
}

void PayoutCoinsControllerInGameShop::InitData(Engine::GameObject* startPosTransform,
                                               Engine::GameObject* coinImageTransform,
                                               Engine::GameObject* payoutCoinImage) {
    coinStart = startPosTransform;
    _coinStarPosTrans = startPosTransform;
    coinEnd = coinImageTransform;
    _myCoinImage = payoutCoinImage;
}

Engine::GameObject* PayoutCoinsControllerInGameShop::InitStartPos(Engine::GameObject* startPosTransform) {
    // Read before the overwrite, so a caller can pass the returned object back in to restore it;
    // null when there was no start.
    Engine::GameObject* previous = coinStart.get();
    coinStart = startPosTransform;
    return previous;
}

Engine::RoutineRef PayoutCoinsControllerInGameShop::DelayAction(float dTime, std::function<void()> callback) {
    return StartCoroutine(Delay(dTime, std::move(callback)));
}

// Both parameters are taken by value so that they live in the coroutine's frame; a reference to
// the caller's callback could dangle by the time the wait ends. An empty callback is skipped.
Engine::Routine PayoutCoinsControllerInGameShop::Delay(float dTime, std::function<void()> callback) {
    co_await Engine::WaitForSeconds(dTime);
    if (callback) callback();
}

Engine::RoutineRef PayoutCoinsControllerInGameShop::FlyCoins(std::int64_t count) {
    if (count <= 0) return {};
    // The template paths are looked up again for each flight, so a changed path takes effect on
    // the next one.
    return CoinFlight::Start(
        this, MachineCoinPlan(static_cast<int>(count), interval, flyTime, startCurve, endCurve, endSize,
                              coinStart, coinEnd, _coinStarPosTrans, _myCoinImage, TemplateRef(coinPrefab),
                              TemplateRef(pfxCoinStarPrefab), TemplateRef(pfxCoinAperaturePrefab)));
}

const Engine::FieldTable& PayoutCoinsControllerInGameShop::Fields() {
    using C = PayoutCoinsControllerInGameShop;
    static const auto table = Engine::FieldTable::Make<C>({
        Engine::Member("normalWinCoins", &C::normalWinCoins),
        Engine::Member("interval", &C::interval),
        Engine::Member("flyTime", &C::flyTime),
        Engine::Member("startCurve", &C::startCurve),
        Engine::Member("endCurve", &C::endCurve),
        Engine::Member("endSize", &C::endSize),
        Engine::Member("coinStart", &C::coinStart),
        Engine::Member("coinEnd", &C::coinEnd),
        Engine::Member("_coinStarPosTrans", &C::_coinStarPosTrans),
        Engine::Member("_myCoinImage", &C::_myCoinImage),
        Engine::Member("coinPrefab", &C::coinPrefab, Engine::FieldType::Template),
        Engine::Member("pfxCoinStarPrefab", &C::pfxCoinStarPrefab, Engine::FieldType::Template),
        Engine::Member("pfxCoinAperaturePrefab", &C::pfxCoinAperaturePrefab, Engine::FieldType::Template),
    });
    return table;
}
