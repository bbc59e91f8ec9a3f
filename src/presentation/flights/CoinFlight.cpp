/*
 * Plays a plan's coins as a staggered flight from a start point to an end point. Start moves the
 * plan into a shared Run, and FlyCoins launches one FlyOneCoin routine per coin on the same owner.
 * Each of those waits for its flash, creates and tweens its coin, reports the landing, waits for
 * the star and destroys the coin.
 */
#include "presentation/flights/CoinFlight.h"

#include <vector>

#include "core/runtime/GameMessageType.h"
#include "core/util/Utilities.h"
#include "platform/engine/Engine.h"
#include "platform/events/Messenger.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/ObjectTweens.h"
#include "presentation/clock/GameClock.h"
#include "presentation/paths/CurvedPath.h"
#include "presentation/tweens/PauseTween.h"

// Each routine of the flight holds this by shared_ptr, because FlyCoins can end while coins are
// still in the air and reading the plan.
struct CoinFlight::Run {
    CoinFlightPlan plan;
    bool firstLanded = false;
    bool lastLanded = false;
};

namespace {

void SetSortingOrder(Engine::GameObject* coin, int order) {
    for (Render::SpriteRenderer* r : Render::SpriteRenderersOf(*coin, true, true))
        r->sortingOrder = order;
}

void RaiseSound(CoinFlightPlan::SoundEvent kind, const char* name) {
    if (kind == CoinFlightPlan::SoundEvent::WheelSound)
        Events::Messenger::Broadcast<std::string>(GameMessageType::GAME_MSG_PLAY_WHEEL_GAME_SOUND, name);
    else
        Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND, name, false);
}

// The inner points of SCurve use opposite directions, while both of Arch use up. ThroughOrigin
// ignores the curve values and gives three points instead of four. SCurve breaks out to the final
// return, so the function returns a path for any shape value.
std::vector<Engine::Vector3> PathOf(const CoinFlightPlan& plan, Engine::Vector3 p0, Engine::Vector3 p3) {
    using CurvedPath::InnerPoint;
    switch (plan.shape) {
        case CoinFlightPlan::Shape::ThroughOrigin:
            return {p0, Engine::Vector3::zero(), p3};
        case CoinFlightPlan::Shape::Arch:
            return {p0, InnerPoint(p0, p3, 0.37f, CurvedPath::kUp, plan.curve1),
                    InnerPoint(p0, p3, 0.7f, CurvedPath::kUp, plan.curve2), p3};
        case CoinFlightPlan::Shape::SCurve:
            break;
    }
    return {p0, InnerPoint(p0, p3, 0.27f, CurvedPath::kRight, plan.curve1),
            InnerPoint(p0, p3, 0.68f, CurvedPath::kLeft, plan.curve2), p3};
}

// Three scale tweens; each later one ends the earlier when it begins.
void StartScaleTrack(Engine::GameObject* coin, const CoinFlightPlan& plan, Engine::Vector3 base) {
    // Holds the tween that now drives the scale, shared by both start callbacks. With flyTime 0.6
    // and the default times, shrink begins at 0.44 s while mid runs until 0.5 s; without the kill
    // both would write the same scale.
    auto previous = std::make_shared<Tween::Handle>();
    auto take_over = [previous](Tween::Handle self) {
        return [previous, self] {
            previous->Kill();
            *previous = self;
        };
    };
    Tween::Handle grow = Tween::Scale(coin, base * plan.grow, plan.growTime).SetEase(Tween::Ease::OutExpo);
    *previous = grow;
    Tween::Handle mid = Tween::Scale(coin, base * plan.mid, plan.midTime)
                            .SetEase(Tween::Ease::InQuad)
                            .SetDelay(plan.growTime);
    mid.OnStart(take_over(mid));
    // Delay and duration add up to flyTime: for 1.68 s the shrink starts at 1.232 s and lasts
    // 0.448 s, ending with the path.
    Tween::Handle shrink = Tween::Scale(coin, base * plan.endSize, plan.flyTime * 4.0f / 15.0f)
                               .SetEase(Tween::Ease::OutQuad)
                               .SetDelay(plan.flyTime * 11.0f / 15.0f);
    shrink.OnStart(take_over(shrink));
}

}  // namespace

Engine::RoutineRef CoinFlight::Start(Engine::Component* owner, CoinFlightPlan plan) {
    // Nothing is started here, so neither landing action runs for a flight without coins.
    if (!owner || plan.count <= 0) return {};
    auto run = std::make_shared<Run>();
    run->plan = std::move(plan);
    return owner->StartCoroutine(FlyCoins(owner, std::move(run)));
}

ENGINE_STATIC_ROUTINE Engine::Routine CoinFlight::FlyCoins(Engine::Component* owner,
                                                           std::shared_ptr<Run> run) {
    for (int which = 1; which <= run->plan.count; ++which) {
        // Not awaited, so the next launch depends on the interval alone and not on this coin's
        // flight.
        owner->StartCoroutine(FlyOneCoin(run, which));
        auto wait = GameClock::WaitForSeconds(run->plan.interval);
        co_await wait;
    }
}

ENGINE_STATIC_ROUTINE Engine::Routine CoinFlight::FlyOneCoin(std::shared_ptr<Run> run, int which) {
    // The reference stays valid across the waits because the coroutine keeps its own shared_ptr to
    // the Run.
    const CoinFlightPlan& plan = run->plan;
    if (which == 1) RaiseSound(plan.sounds, kLaunchSound);

    Engine::GameObject* flashParent = plan.flashAt ? plan.flashAt.get() : plan.coinStart.get();
    {
        auto flash = plan.fixedFlashScale
                         ? Utilities::PlayEffectCoroutineTest(flashParent, plan.flashPrefab.get(), false,
                                                              plan.flashScale, Engine::Vector3::zero(), true)
                         : Utilities::PlayEffectCoroutine(flashParent, plan.flashPrefab.get(), false,
                                                          plan.flashScale, Engine::Vector3::zero(), true);
        // The coin is created only after the flash routine ends, so the scene objects are looked
        // up again below.
        co_await flash;
    }

    Engine::GameObject* start = plan.coinStart.get();
    Engine::GameObject* end = plan.coinEnd.get();
    if (!start || !end || !plan.coinPrefab) co_return;  // a point or the coin went with its scene
    Engine::GameObject* parent = plan.coinParent ? plan.coinParent.get() : start;
    Engine::GameObject* coin = Engine::Instantiate(plan.coinPrefab.get(), parent);
    if (!coin) co_return;
    // The coin may be destroyed during the waits below, so later steps go through this reference
    // rather than the raw pointer.
    Engine::ObjectRef coinRef(coin);
    coin->SetActive(true);
    // Earlier coins are drawn above later ones: with count 5 and orderBase 51, the first coin gets
    // 55 and the fifth 51.
    SetSortingOrder(coin, plan.count - which + plan.orderBase);
    if (parent == start)
        coin->transform().SetLocalPosition(Engine::Vector3::zero());
    else
        coin->transform().SetPosition(start->transform().position());
    if (plan.createdScale) coin->transform().SetLocalScale(*plan.createdScale);
    // Read after createdScale is applied, so without a baseScale the created scale becomes the
    // base of the scale track.
    const Engine::Vector3 base = plan.baseScale.value_or(coin->transform().localScale());
    coin->AddComponent<PauseTween>();

    const Engine::Vector3 p0 = start->transform().position();
    const Engine::Vector3 p3 = end->transform().position();
    Tween::Path(coin, PathOf(plan, p0, p3), plan.flyTime).SetEase(Tween::Ease::InOutSine);
    StartScaleTrack(coin, plan, base);

    {
        // Wakes 0.1 s before the path ends, so the landing sound and actions come just ahead of
        // the coin's arrival: at 1.58 s of a 1.68 s flight.
        auto flying = GameClock::WaitForSeconds(plan.flyTime - 0.1f);
        co_await flying;
    }

    if (Engine::GameObject* c = coinRef.get()) SetSortingOrder(c, 0);
    // A single coin takes this branch, so onLastLanding does not run for it. First before last
    // rests on the staggered launches; nothing here checks that the first has landed.
    if (which == 1) {
        if (!run->firstLanded) {
            run->firstLanded = true;
            RaiseSound(plan.sounds, kLandSound);
            if (plan.onFirstLanding) plan.onFirstLanding();
        }
    } else if (which == plan.count && !run->lastLanded) {
        run->lastLanded = true;
        if (plan.onLastLanding) plan.onLastLanding();
    }

    {
        auto star = Utilities::PlayEffectCoroutine(plan.starAt.get(), plan.starPrefab.get(), false, 1,
                                                   Engine::Vector3::zero(), true);
        co_await star;
    }
    Engine::Destroy(coinRef.get());
}
