/*
 * Builds a CoinFlightPlan from the component's settings, its scene points and the templates a
 * derived class supplies, then hands it to CoinFlight::Start and returns the routine handle. The
 * points come from InitData, the field table or a derived class, and have to be in place before
 * FlyCoins reads them. Both landing callbacks work on their own copy of the icon reference, not on
 * the component.
 */
#include "presentation/flights/MachineCoinFlight.h"

#include "core/runtime/Dispatcher.h"
#include "core/runtime/GameMessageType.h"
#include "core/ui/PulseScale.h"
#include "platform/events/Messenger.h"

Engine::RoutineRef MachineCoinFlight::Send() {
    return FlyCoins(normalWinCoins);
}

// One object serves as both coinStart and the plan's starAt until a derived class changes either
// of them.
void MachineCoinFlight::InitData(Engine::GameObject* startPosTransform,
                                 Engine::GameObject* coinImageTransform,
                                 Engine::GameObject* payoutCoinImage) {
    coinStart = startPosTransform;
    _coinStarPosTrans = startPosTransform;
    coinEnd = coinImageTransform;
    _myCoinImage = payoutCoinImage;
}

Engine::RoutineRef MachineCoinFlight::FlyCoins(std::int64_t count) {
    // A count of 0 or less gives back an empty handle, and FlightTemplates is not called.
    if (count <= 0) return {};
    const Templates templates = FlightTemplates();
    CoinFlightPlan plan;
    plan.count = static_cast<int>(count);
    plan.interval = interval;
    plan.flyTime = flyTime;
    plan.shape = CoinFlightPlan::Shape::SCurve;
    plan.curve1 = startCurve;
    plan.curve2 = endCurve;
    plan.endSize = endSize;
    plan.coinStart = coinStart;
    plan.coinEnd = coinEnd;
    plan.starAt = _coinStarPosTrans;
    plan.coinPrefab = templates.coin;
    plan.starPrefab = templates.star;
    plan.flashPrefab = templates.flash;
    // The icon is looked up again at landing; if it is gone by then the pulse is skipped, but the
    // broadcast is still queued.
    plan.onFirstLanding = [coinImage = _myCoinImage] {
        if (Engine::GameObject* icon = coinImage.get())
            if (auto* pulse = icon->GetComponent<PulseScale>()) pulse->Pulse();
        if (Dispatcher* d = Dispatcher::main())
            d->dispatchAsync([] { Events::Messenger::Broadcast(GameMessageType::REFRESH_MYCASH_ANIMATION); });
    };
    plan.onLastLanding = [coinImage = _myCoinImage] {
        if (Engine::GameObject* icon = coinImage.get())
            if (auto* pulse = icon->GetComponent<PulseScale>()) pulse->StopPulse(false);
    };
    return CoinFlight::Start(this, std::move(plan));
}

const Engine::FieldTable& MachineCoinFlight::Fields() {
    // The class itself is abstract: the table is made over a stand-in with its fields.
    struct Probe : MachineCoinFlight {
        Templates FlightTemplates() override { return {}; }
    };
    using C = MachineCoinFlight;
    // Built once, on the first call. Derived classes pass its address as their parent table, so it
    // has to be static.
    static const auto table = Engine::FieldTable::Make<Probe>({
        Engine::Member<C>("normalWinCoins", &C::normalWinCoins),
        Engine::Member<C>("interval", &C::interval),
        Engine::Member<C>("flyTime", &C::flyTime),
        Engine::Member<C>("startCurve", &C::startCurve),
        Engine::Member<C>("endCurve", &C::endCurve),
        Engine::Member<C>("endSize", &C::endSize),
        Engine::Member<C>("coinStart", &C::coinStart),
        Engine::Member<C>("coinEnd", &C::coinEnd),
        Engine::Member<C>("_coinStarPosTrans", &C::_coinStarPosTrans),
        Engine::Member<C>("_myCoinImage", &C::_myCoinImage),
    });
    return table;
}
