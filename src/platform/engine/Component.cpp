/*
 * Implements the parts of a component that need its owner, the World or the routine scheduler.
 * Enabling and disabling go through World, which keeps the live state, and coroutines are handed
 * to the scheduler with this component as their owner. Messages sent from here go to the owning
 * object, while Deliver runs the matching handler on this component.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/detail/RoutineScheduler.h"
#include "platform/engine/detail/World.h"

namespace Engine {

namespace {
// Gives name() something lasting to return a reference to when there is no owner.
const std::string kNoName;
}

// Members not listed take their defaults, so the copy has no owner, has not awoken and holds no
// update slot. Copied message handlers work on the copy, because they receive the target component
// as a parameter.
Component::Component(const Component& other)
    : Object(other),
      class_name_(other.class_name_),
      clone_(other.clone_),
      messages_(other.messages_),
      settings_(other.settings_),
      enabled_(other.enabled_),
      fixed_update_(other.fixed_update_) {}

void Component::Configure(const nlohmann::ordered_json& settings) {
    if (const FieldTable* table = fieldTable())
        ApplyFields(*this, *table, settings, {"settings", owner_ ? owner_->path() : std::string()});
}

Component::~Component() = default;

// Needs an owner; unlike name(), it has no fallback for a detached component.
Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::name() const {
    return owner_ ? owner_->name() : kNoName;
}

bool Component::IsDestroying() const {
    return destroying_ || destroyed_ || (owner_ && owner_->IsDestroying());
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || destroyed_) return;
    World& world = World::Get();
    if (enabled) {
        // Before Awake has run only the flag is recorded, so OnEnable cannot come ahead of Awake.
        if (owner_->activeInHierarchy() && awoken_) world.MakeLive(*this);
    } else {
        world.MakeDead(*this);
    }
}

RoutineRef Component::StartCoroutine(Routine routine) {
    // An empty routine yields an empty ref without a log entry, unlike the refusal below.
    if (!routine.valid()) return {};
    if (!owner_ || !owner_->activeInHierarchy() || destroying_ || destroyed_) {
        Log::Error("Coroutine couldn't be started because the game object '" + name() +
                   "' is inactive or being destroyed");
        return {};
    }
    return RoutineRef(detail::RoutineScheduler::Get().Start(this, std::move(routine)));
}

void Component::StopCoroutine(const RoutineRef& routine) {
    // A ref to another component's routine is ignored, as is an empty one.
    if (routine.state_ && routine.state_->owner == this) routine.Stop();
}

void Component::StopAllCoroutines() {
    detail::RoutineScheduler::Get().StopOwner(*this);
}

bool Component::HasMessage(std::string_view message) const {
    for (const auto& m : messages_) {
        if (m.name == message) return true;
    }
    return false;
}

void Component::SendMessage(std::string_view message) const {
    if (owner_) owner_->SendMessage(message);
}

void Component::SendMessage(std::string_view message, std::any argument) const {
    if (owner_) owner_->SendMessage(message, std::move(argument));
}

// The first handler registered under the name decides the result; later ones with the same name
// are not tried. A method without a parameter is still called when an argument is sent, and the
// argument is ignored.
bool Component::Deliver(std::string_view message, const std::any* argument) {
    for (const auto& m : messages_) {
        if (m.name != message) continue;
        if (m.takes_argument && !argument) {
            Log::Error("SendMessage " + std::string(message) + ": the method on '" + name() +
                       "' needs an argument");
            return false;
        }
        // Starts as true so that only a handler's own false, such as a double sent to an int
        // method, is reported as a type mismatch.
        bool ok = true;
        World::Guard("SendMessage", *this, [&] { ok = m.invoke(*this, argument); });
        if (!ok) {
            Log::Error("SendMessage " + std::string(message) + ": argument of type " +
                       std::string(argument ? argument->type().name() : "none") +
                       " does not fit the method on '" + name() + "'");
        }
        return ok;
    }
    return false;
}

}  // namespace Engine
