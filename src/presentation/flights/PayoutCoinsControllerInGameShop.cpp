/*
 * Gives the purchase flight its start point and templates, and leaves the plan and landing effects
 * to MachineCoinFlight. Start makes the component's own object the start point, and InitStartPos
 * can replace it afterwards.
 */
#include "presentation/flights/PayoutCoinsControllerInGameShop.h"

#include "presentation/effects/FxTemplates.h"

void PayoutCoinsControllerInGameShop::Start() {
    // Replaces only coinStart; the star position given to InitData stays as it was.
    coinStart = gameObject();
}

Engine::GameObject* PayoutCoinsControllerInGameShop::InitStartPos(Engine::GameObject* startPosTransform) {
    Engine::GameObject* previous = coinStart.get();
    coinStart = startPosTransform;
    // The caller can pass this back later to restore the old start; it is null if there was none.
    return previous;
}

Engine::RoutineRef PayoutCoinsControllerInGameShop::DelayAction(float dTime, std::function<void()> callback) {
    return StartCoroutine(Delay(dTime, std::move(callback)));
}

Engine::Routine PayoutCoinsControllerInGameShop::Delay(float dTime, std::function<void()> callback) {
    co_await Engine::WaitForSeconds(dTime);
    if (callback) callback();
}

// The names are resolved for each flight, so a changed name takes effect from the next one.
MachineCoinFlight::Templates PayoutCoinsControllerInGameShop::FlightTemplates() {
    return {FxTemplates::Get(coinPrefab), FxTemplates::Get(pfxCoinStarPrefab),
            FxTemplates::Get(pfxCoinAperaturePrefab)};
}

const Engine::FieldTable& PayoutCoinsControllerInGameShop::Fields() {
    using C = PayoutCoinsControllerInGameShop;
    static const auto table = Engine::FieldTable::Make<C>(
        {
            Engine::Member("coinPrefab", &C::coinPrefab, Engine::FieldType::Template),
            Engine::Member("pfxCoinStarPrefab", &C::pfxCoinStarPrefab, Engine::FieldType::Template),
            Engine::Member("pfxCoinAperaturePrefab", &C::pfxCoinAperaturePrefab, Engine::FieldType::Template),
        },
        &MachineCoinFlight::Fields());
    return table;
}
