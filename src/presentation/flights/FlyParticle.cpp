/*
 * Answers an energy refresh message by flying one effect along an arch, showing a second at its
 * end and then running the sender's callback. Awake subscribes and OnDestroy unsubscribes, with
 * listener_ holding the subscription between them. Messages go through AddEnergy, which starts the
 * Fly coroutine; both effects are copies of cached templates under _fxCamera.
 */
#include "presentation/flights/FlyParticle.h"

#include "core/runtime/GameMessageType.h"
#include "platform/engine/Engine.h"
#include "platform/tween/ObjectTweens.h"
#include "presentation/effects/FxTemplates.h"
#include "presentation/paths/CurvedPath.h"

namespace {
Engine::Vector3 WorldOf(const Engine::ObjectRef& ref) {
    return ref ? ref->transform().position() : Engine::Vector3::zero();
}

// Returns the copy still hidden, so the caller decides when it appears; null when there is no
// template or no copy. The world position is set after parenting, so the parent's own position
// does not shift it.
Engine::GameObject* MakeAt(const std::string& path, Engine::GameObject* parent, Engine::Vector3 world) {
    const Engine::GameObject* prefab = FxTemplates::Get(path);
    if (!prefab) return nullptr;
    Engine::GameObject* o = Engine::Instantiate(prefab, parent);
    if (!o) return nullptr;
    o->SetActive(false);
    o->transform().SetPosition(world);
    return o;
}
}  // namespace

void FlyParticle::Awake() {
    // The listener captures a reference instead of this, so a message that arrives once the
    // component is gone does nothing.
    Engine::Ref<FlyParticle> self(this);
    listener_ = Events::Messenger::AddListener<std::function<void()>>(
        GameMessageType::REFRESH_MYENERGY_ANIMATION, [self](std::function<void()> callback) {
            if (auto* p = self.get()) p->AddEnergy(std::move(callback));
        });
}

void FlyParticle::OnDestroy() {
    if (listener_) Events::Messenger::RemoveListener(GameMessageType::REFRESH_MYENERGY_ANIMATION, listener_);
    // Zero stands for no subscription, so a repeated call would not remove the listener twice.
    listener_ = 0;
}

Engine::RoutineRef FlyParticle::AddEnergy(std::function<void()> callback) {
    return StartCoroutine(Fly(std::move(callback)));
}

Engine::Routine FlyParticle::Fly(std::function<void()> callback) {
    const Engine::Vector3 camera = WorldOf(_fxCamera);
    const Engine::Vector3 s = WorldOf(_starBegin) + camera;
    // The camera's position is added to both ends: with the end point at x 2 and the camera at x
    // 10, the flight ends at x 12. An unset reference adds zero.
    const Engine::Vector3 e = WorldOf(_starEnd) + camera;
    if (Engine::GameObject* star = MakeAt(pfxUpStarPlanPrefab, _fxCamera.get(), s)) {
        star->SetActive(true);
        const auto path = CurvedPath::Arch(s, e, _startX, startCurve, _endX, endCurve);
        Tween::Path(star, {path.begin(), path.end()}, flyTime).SetEase(Tween::Ease::Linear);
    }
    // Waited whether or not the star was made, so a template that does not load neither hurries
    // nor blocks the callback.
    co_await Engine::WaitForSeconds(flyTime);
    // Uses the end computed before the wait, so the shine appears where the flight was aimed even
    // if _starEnd or the camera has moved since.
    if (Engine::GameObject* shine = MakeAt(pfxShinePrefab, _fxCamera.get(), e)) shine->SetActive(true);
    if (callback) callback();
}

const Engine::FieldTable& FlyParticle::Fields() {
    using C = FlyParticle;
    // Built on the first call and kept as a function-local static, so later calls return the same
    // table.
    static const auto table = Engine::FieldTable::Make<C>({
        Engine::Member("particlePrefeb", &C::particlePrefeb, Engine::FieldType::Template),
        Engine::Member("cameraGO", &C::cameraGO),
        Engine::Member("Ascale", &C::Ascale),
        Engine::Member("Aposition", &C::Aposition),
        Engine::Member("particlePrefebB", &C::particlePrefebB, Engine::FieldType::Template),
        Engine::Member("cameraGOB", &C::cameraGOB),
        Engine::Member("Bscale", &C::Bscale),
        Engine::Member("interval", &C::interval),
        Engine::Member("_starBegin", &C::_starBegin),
        Engine::Member("_starEnd", &C::_starEnd),
        Engine::Member("endCurve", &C::endCurve),
        Engine::Member("flyTime", &C::flyTime),
        Engine::Member("pfxShinePrefab", &C::pfxShinePrefab, Engine::FieldType::Template),
        Engine::Member("pfxUpStarPlanPrefab", &C::pfxUpStarPlanPrefab, Engine::FieldType::Template),
        Engine::Member("startCurve", &C::startCurve),
        Engine::Member("_startX", &C::_startX),
        Engine::Member("_endX", &C::_endX),
        Engine::Member("_fxCamera", &C::_fxCamera),
    });
    return table;
}
