/*
 * Flies coins to a balance display and starts its count-up when the first one lands. In the lobby
 * scene, Start takes the end points from LobbyCoinTargets; elsewhere FlyChipsTo supplies points,
 * label and old amount. Both SendFreeChips and FlyChipsTo end in Fly, which builds the plan from
 * the fields as they stand at that moment. The fields persist between calls, so the points set for
 * one flight also serve the next unless they are replaced.
 */
#include "presentation/flights/PayoutCoinsControllerLobby.h"

#include "platform/engine/SceneManager.h"
#include "presentation/countup/CoinCountUp.h"
#include "presentation/effects/FxTemplates.h"
#include "presentation/flights/CoinFlightTargets.h"

namespace {
Engine::ObjectRef TemplateRef(const std::string& path) {
    return FxTemplates::Get(path);
}
// Reads the active scene at the time of the call, so the landing callback goes by the scene at
// landing, not at launch.
bool InLobby() {
    return Engine::SceneManager::activeSceneName() == PayoutCoinsControllerLobby::kLobbyScene;
}
}  // namespace

void PayoutCoinsControllerLobby::Start() {
    if (!InLobby()) return;
    const auto targets = LobbyCoinTargets::Of();
    // Each target is an optional function; where one is not set, the field keeps its value.
    if (targets->coinImage) coinEnd = targets->coinImage();
    if (targets->coinStarPos) _coinStarPos = targets->coinStarPos();
}

Engine::RoutineRef PayoutCoinsControllerLobby::SendFreeChips() {
    return Fly(normalWinCoins);
}

void PayoutCoinsControllerLobby::SetStartPos(Engine::Vector3 pos) {
    // Moves the start object itself, not just the flight's origin. Without a start object the call
    // does nothing.
    if (Engine::GameObject* start = coinStart.get()) start->transform().SetPosition(pos);
}

Engine::RoutineRef PayoutCoinsControllerLobby::FlyChipsTo(std::int64_t lastCoin, Engine::GameObject* from,
                                                          Engine::GameObject* to, UI::UILabel* label) {
    // `from` is both the start of the coins and the place of the star. All five fields must be set
    // before Fly reads them.
    coinStart = from;
    _coinStarPos = from;
    coinEnd = to;
    _myCashLabel = label;
    _lastMyCash = lastCoin;
    return Fly(normalWinCoins);
}

void PayoutCoinsControllerLobby::TweenMyChip() {
    // Uses the label and amount stored now, unlike the landing callback in Fly, which keeps those
    // of its own flight.
    CoinCountUp::TweenMyChip(_myCashLabel.get(), _lastMyCash);
}

Engine::RoutineRef PayoutCoinsControllerLobby::DelayAction(float dTime, std::function<void()> callback) {
    return StartCoroutine(Delay(dTime, std::move(callback)));
}

Engine::Routine PayoutCoinsControllerLobby::Delay(float dTime, std::function<void()> callback) {
    co_await Engine::WaitForSeconds(dTime);
    if (callback) callback();
}

Engine::RoutineRef PayoutCoinsControllerLobby::Fly(int count) {
    CoinFlightPlan plan;
    plan.count = count;
    plan.interval = interval;
    plan.flyTime = flyTime;
    plan.shape = CoinFlightPlan::Shape::ThroughOrigin;
    plan.createdScale = Engine::Vector3{kCreatedScale, kCreatedScale, kCreatedScale};
    plan.baseScale = backScale;
    plan.grow = 0.42f;
    plan.growTime = 0.15f;
    plan.mid = midSize;
    plan.midTime = 0.1f;
    plan.endSize = endSize;
    plan.fixedFlashScale = true;
    plan.coinStart = coinStart;
    plan.coinEnd = coinEnd;
    plan.starAt = _coinStarPos;
    plan.coinPrefab = TemplateRef(coinPrefab);
    plan.starPrefab = TemplateRef(pfxCoinStarPrefab);
    plan.flashPrefab = TemplateRef(pfxCoinAperaturePrefab);
    // The label and its start amount of this flight, whatever a later call sets.
    Engine::Ref<UI::UILabel> label = _myCashLabel;
    // If one flight starts from 1000 and FlyChipsTo sets 2000 before it lands, the first flight
    // still counts up from 1000.
    const std::int64_t lastCash = _lastMyCash;
    plan.onFirstLanding = [label, lastCash] {
        const auto targets = LobbyCoinTargets::Of();
        // In the lobby a registered tweenMyChip takes over the count-up; in every other case this
        // flight's own label is used.
        if (InLobby() && targets->tweenMyChip)
            targets->tweenMyChip();
        else
            CoinCountUp::TweenMyChip(label.get(), lastCash);
    };
    return CoinFlight::Start(this, std::move(plan));
}

const Engine::FieldTable& PayoutCoinsControllerLobby::Fields() {
    using C = PayoutCoinsControllerLobby;
    static const auto table = Engine::FieldTable::Make<C>({
        Engine::Member("normalWinCoins", &C::normalWinCoins),
        Engine::Member("interval", &C::interval),
        Engine::Member("flyTime", &C::flyTime),
        Engine::Member("midSize", &C::midSize),
        Engine::Member("endSize", &C::endSize),
        Engine::Member("coinPrefab", &C::coinPrefab, Engine::FieldType::Template),
        Engine::Member("pfxCoinStarPrefab", &C::pfxCoinStarPrefab, Engine::FieldType::Template),
        Engine::Member("pfxCoinAperaturePrefab", &C::pfxCoinAperaturePrefab, Engine::FieldType::Template),
        Engine::Member("coinStart", &C::coinStart),
    });
    return table;
}
