#include "platform/tween/TweenDriver.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace Tween {
namespace {
Engine::Ref<TweenDriver>& Driver() {
    static Engine::Ref<TweenDriver> driver;
    return driver;
}
bool& Making() {
    static bool making = false;
    return making;
}
}  // namespace

void TweenDriver::OnEnable() {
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
