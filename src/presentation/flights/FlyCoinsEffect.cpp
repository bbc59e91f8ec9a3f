/*
 * Fills a CoinFlightPlan from this component's settings and runs it on one shared instance. The
 * longer FlyChipsTo stores the start, end and parent and then calls the shorter one, which reuses
 * the stored points, so the longer one has to come first.
 */
#include "presentation/flights/FlyCoinsEffect.h"

#include "core/runtime/GameSingleton.h"
#include "core/ui/PulseScale.h"
#include "presentation/countup/CoinCountUp.h"
#include "presentation/effects/FxTemplates.h"

FlyCoinsEffect* FlyCoinsEffect::Instance() {
    // Fetched ahead of the first flight, so that building the templates does not fall into its
    // start; later calls find them in the cache.
    FxTemplates::Get(kCoinTemplate);
    FxTemplates::Get(kStarTemplate);
    FxTemplates::Get(kFlashTemplate);
    return GameSingleton::GetInstance<FlyCoinsEffect>(kName);
}

Engine::RoutineRef FlyCoinsEffect::FlyChipsTo(std::int64_t lastCoin, Engine::GameObject* from,
                                              Engine::GameObject* to, UI::UILabel* label, int coinsCount) {
    _coinParent = Engine::GameObject::Find(kCoinParent);
    _coinStarPos = from;
    _coinEndPos = to;
    _myCoinImage = to;
    _myCashLabel = label;
    _lastMyCash = lastCoin;
    _coinsCount = coinsCount;
    return FlyChipsTo(lastCoin, label, coinsCount);
}

Engine::RoutineRef FlyCoinsEffect::FlyChipsTo(std::int64_t lastCoin, UI::UILabel* label, int coinsCount) {
    _myCashLabel = label;
    _lastMyCash = lastCoin;
    _coinsCount = coinsCount;
    CoinFlightPlan plan;
    plan.count = coinsCount;
    plan.interval = interval;
    plan.flyTime = flyTime;
    plan.shape = CoinFlightPlan::Shape::Arch;
    plan.curve1 = f1;
    plan.curve2 = f2;
    plan.orderBase = 51;
    plan.createdScale = Engine::Vector3{0.3f, 0.3f, 0.3f};
    // Both scales are 0.3 and grow and mid are 1, so a coin keeps its size until the shrink, which
    // ends at 0.3 * 0.7 = 0.21 by default.
    plan.baseScale = plan.createdScale;
    plan.grow = 1;
    plan.mid = 1;
    plan.endSize = endSize;
    plan.flashScale = 0.5f;
    plan.sounds = CoinFlightPlan::SoundEvent::WheelSound;
    plan.coinStart = _coinStarPos;
    plan.coinParent = _coinParent;
    plan.coinEnd = _coinEndPos;
    plan.starAt = _coinEndPos;
    plan.flashAt = _coinStarPos;
    plan.coinPrefab = FxTemplates::Get(kCoinTemplate);
    plan.starPrefab = FxTemplates::Get(kStarTemplate);
    plan.flashPrefab = FxTemplates::Get(kFlashTemplate);
    // The callbacks capture these references and lastCoin by value, so a later call that
    // overwrites the members does not redirect a flight already under way.
    Engine::ObjectRef icon = _myCoinImage;
    Engine::Ref<UI::UILabel> flightLabel = label;
    plan.onFirstLanding = [icon, flightLabel, lastCoin] {
        if (Engine::GameObject* o = icon.get())
            if (auto* pulse = o->GetComponent<PulseScale>()) pulse->Pulse();
        CoinCountUp::TweenMyChip(flightLabel.get(), lastCoin);
    };
    plan.onLastLanding = [icon] {
        if (Engine::GameObject* o = icon.get())
            if (auto* pulse = o->GetComponent<PulseScale>()) pulse->StopPulse(false);
    };
    return CoinFlight::Start(this, std::move(plan));
}

void FlyCoinsEffect::TweenMyChip() {
    // Uses the label and amount of the latest FlyChipsTo call, unlike the landing callback, which
    // keeps its own.
    CoinCountUp::TweenMyChip(_myCashLabel.get(), _lastMyCash);
}
