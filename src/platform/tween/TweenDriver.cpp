/*
 * Keeps one component alive that passes frame time to the tweens and ends those of a scene being
 * left. EnsureDriver creates it, enabling adds a frame hook and a leave listener, disabling drops
 * the hook alone, and destruction drops the listener and clears the tweens.
 */
#include "platform/tween/TweenDriver.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace Tween {
namespace {
Engine::Ref<TweenDriver>& Driver() {
    static Engine::Ref<TweenDriver> driver;
    return driver;
}
// True while EnsureDriver builds the object, so a nested call returns instead of making a second
// driver.
bool& Making() {
    static bool making = false;
    return making;
}

// The tweens of the objects that go with a scene end when it is left, before those objects do.
void KillTweensOfLeavingScene() {
    // Each object goes into both lists because a tween may be tied to it through SetLink or
    // through SetTarget.
    std::vector<const Engine::Object*> objects;
    std::vector<const void*> targets;
    for (Engine::GameObject* o : Engine::SceneManager::ObjectsGoingWithScene()) {
        objects.push_back(o);
        targets.push_back(o);
        for (const auto& c : o->components()) {
            objects.push_back(c.get());
            targets.push_back(c.get());
        }
    }
    Tween::KillOwned(objects, targets);
}

}  // namespace

void TweenDriver::OnEnable() {
    // The listener stays through a disable, so enabling again must not add another.
    if (!leave_listener_)
        leave_listener_ = Engine::SceneManager::AddSceneLeaveListener(
            [](const std::string&) { KillTweensOfLeavingScene(); }, Engine::LeaveStep::Tweens);
    if (hook_ && Engine::HasFrameHook(hook_)) return;
    hook_ = Engine::AddFrameHook(Engine::FramePhase::AnimateTweens, [] {
        Tween::Update(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime());
    });
}

void TweenDriver::OnDisable() {
    Engine::RemoveFrameHook(hook_);
    hook_ = 0;
}

void TweenDriver::OnDestroy() {
    Engine::SceneManager::RemoveSceneLeaveListener(leave_listener_);
    leave_listener_ = 0;
    // The shared reference is reset only while it still names this driver, so a newer one is kept.
    if (Driver().get() == this) Driver().Reset();
    Tween::Clear();
}

void EnsureDriver() {
    if (Driver() || Making()) return;
    Making() = true;
    auto* object = Engine::GameObject::Create(TweenDriver::kObjectName);
    Engine::DontDestroyOnLoad(object);
    Driver() = Engine::Ref<TweenDriver>(object->AddComponent<TweenDriver>());
    Making() = false;
}

}  // namespace Tween
