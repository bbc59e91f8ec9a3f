/*
 * Answers each experience message with a staggered stream of stars along an arched path.
 * OnPlayExpEffect finds the panel, derives the star count and creates a Flight, which
 * FlyStarsRoutine and its FlyOneStar coroutines share through a shared_ptr. The Flight keeps the
 * callback of its own event, so overlapping streams do not mix theirs up. The first star runs that
 * callback and starts the shine just before its tween is due to end.
 */
#include "presentation/flights/UserExpEffects.h"

#include "core/runtime/GameMessageType.h"
#include "core/util/Utilities.h"
#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/UIRoot.h"
#include "presentation/clock/GameClock.h"
#include "presentation/effects/FxTemplates.h"
#include "presentation/paths/CurvedPath.h"

// One event's stars: its own callback, run once by its first star.
struct UserExpEffects::Flight {
    std::int64_t count = 0;
    std::function<void()> callback;
    // Set just before the callback runs, so the callback cannot run twice for one flight.
    bool landed = false;
};

void UserExpEffects::Awake() {
    Engine::Ref<UserExpEffects> self(this);
    listener_ = Events::Messenger::AddListener<int, std::function<void()>>(
        GameMessageType::GAME_MSG_PLAY_EXP_EFFECT, [self](int bet, std::function<void()> action) {
            if (auto* c = self.get()) c->OnPlayExpEffect(bet, std::move(action));
        });
}

void UserExpEffects::OnDestroy() {
    if (listener_) Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_PLAY_EXP_EFFECT, listener_);
    listener_ = 0;
}

int UserExpEffects::getStarCount(std::int64_t betUnit) {
    int stars = 1;
    // Rows must be in ascending order, as the loop stops at the first threshold above the bet. A
    // bet of 60 passes 1, 5 and 20, stops at 100 and gives 3 stars; a bet below 1 keeps the
    // initial 1.
    for (const auto& [threshold, count] : _expStarArray) {
        if (threshold > betUnit) break;
        stars = count;
    }
    return stars;
}

void UserExpEffects::OnPlayExpEffect(int incExp, std::function<void()> action) {
    // While the panel has not been found, the end points keep the values they had, and the search
    // is repeated at the next event.
    if (!_myInfoGO) {
        if (UI::UIRoot* root = UI::UIRoot::Current()) {
            if (Engine::GameObject* info = root->gameObject()->FindChild("mainCamera/Bottom/MyInfo")) {
                _myInfoGO = info;
                _starEnd = info;
                _coinStarPosTrans = info;
            }
        }
    }
    // The copy has to come before the move below, which takes the contents of `action`. FlyStars
    // reuses this copy for flights started without an event.
    _callback = action;
    auto flight = std::make_shared<Flight>();
    flight->count = getStarCount(incExp);
    flight->callback = std::move(action);
    StartCoroutine(FlyStarsRoutine(std::move(flight)));
}

Engine::RoutineRef UserExpEffects::FlyStars(std::int64_t count) {
    auto flight = std::make_shared<Flight>();
    flight->count = count;
    flight->callback = _callback;
    return StartCoroutine(FlyStarsRoutine(std::move(flight)));
}

Engine::Routine UserExpEffects::FlyStarsRoutine(std::shared_ptr<Flight> flight) {
    // Numbering starts at 1, because FlyOneStar recognises the first star by that number. With a
    // count of 0 nothing is launched and the callback does not run.
    for (int which = 1; which <= flight->count; ++which) {
        StartCoroutine(FlyOneStar(flight, which));
        const int n = rng_.Range(1, 5);
        // The pause is a whole multiple of `interval`: with 0.06 and n = 3 it is 0.18 seconds. The
        // stars fly in their own coroutines, so this wait spaces the launches only.
        auto wait = GameClock::WaitForSeconds(interval * static_cast<float>(n));
        co_await wait;
    }
}

Engine::Routine UserExpEffects::FlyOneStar(std::shared_ptr<Flight> flight, int which) {
    Engine::GameObject* begin = _starBegin.get();
    Engine::GameObject* end = _starEnd.get();
    const Engine::GameObject* prefab = FxTemplates::Get(pfxUpStarPlanPrefab);
    // Without both end points and the template no star is made, and the callback further down is
    // not reached.
    if (!begin || !end || !prefab) co_return;
    Engine::GameObject* star = Engine::Instantiate(prefab, begin);
    if (!star) co_return;
    // The star may be destroyed during the wait below, so it is held by a checked reference for
    // the final Destroy.
    Engine::ObjectRef starRef(star);
    for (Render::SpriteRenderer* r : Render::SpriteRenderersOf(*star, false))
        r->sortingOrder = kStarOrder;
    // Must follow the loop above, which may also set the body's renderers; in the reverse order it
    // could overwrite kBodyOrder.
    if (Engine::GameObject* body = star->FindChild("body"))
        for (Render::SpriteRenderer* r : Render::SpriteRenderersOf(*body, false))
            r->sortingOrder = kBodyOrder;
    Engine::Vector3 scale = star->transform().localScale();
    scale.x *= 0.15f;
    scale.y *= 0.15f;
    star->transform().SetLocalScale(scale);
    star->transform().SetLocalPosition(Engine::Vector3::zero());
    star->SetActive(true);

    const Engine::Vector3 c = begin->transform().position();
    const float r = _starBeginRange;
    // Each star starts at a random point in a cube around the start object: with a range of 0.5
    // and c.x = 2, x lies between 1.5 and 2.5.
    const Engine::Vector3 p0{rng_.Range(c.x - r, c.x + r), rng_.Range(c.y - r, c.y + r),
                             rng_.Range(c.z - r, c.z + r)};
    const Engine::Vector3 p3 = end->transform().position();
    const auto path = CurvedPath::Arch(p0, p3, _startX, startCurve, _endX, endCurve);
    Tween::Path(star, {path.begin(), path.end()}, flyTime).SetEase(Tween::Ease::Linear);

    {
        // With a flyTime of 2 the wait is 1.9 seconds, so the star is removed slightly before the
        // tween's full duration.
        auto flying = GameClock::WaitForSeconds(flyTime - 0.1f);
        co_await flying;
    }
    if (which == 1 && !flight->landed) {
        flight->landed = true;
        if (flight->callback) flight->callback();
        if (Engine::GameObject* at = _coinStarPosTrans.get()) {
            // Runs as a separate coroutine, so the star's removal does not wait for the shine.
            StartCoroutine(Utilities::PlayEffectCoroutine(_fxCamera.get(), FxTemplates::Get(pfxShinePrefab),
                                                          false, kShineScale, at->transform().position(),
                                                          false));
        }
    }
    Engine::Destroy(starRef.get());
}

const Engine::FieldTable& UserExpEffects::Fields() {
    using C = UserExpEffects;
    static const auto table = Engine::FieldTable::Make<C>({
        Engine::Member("_starBegin", &C::_starBegin),
        Engine::Member("_starEnd", &C::_starEnd),
        Engine::Member("_coinStarPosTrans", &C::_coinStarPosTrans),
        Engine::Member("_fxCamera", &C::_fxCamera),
        Engine::Member("pfxUpStarPlanPrefab", &C::pfxUpStarPlanPrefab, Engine::FieldType::Template),
        Engine::Member("pfxShinePrefab", &C::pfxShinePrefab, Engine::FieldType::Template),
        Engine::Member("flyTime", &C::flyTime),
        Engine::Member("interval", &C::interval),
        Engine::Member("_starBeginRange", &C::_starBeginRange),
        Engine::Member("_startX", &C::_startX),
        Engine::Member("_endX", &C::_endX),
        Engine::Member("startCurve", &C::startCurve),
        Engine::Member("endCurve", &C::endCurve),
    });
    return table;
}
