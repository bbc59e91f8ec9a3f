#pragma once
// Behaviour attached to a GameObject.
//
// Lifecycle, as the frame loop calls it:
//   Awake      once, when the object is (or first becomes) active in the hierarchy; inside
//              AddComponent for an active object, after the whole tree is built for a scene or
//              an Instantiate.
//   OnEnable   each time the component becomes enabled on an active object (right after Awake).
//   Start      once, at the start of the first frame in which it is enabled, before its first
//              Update.
//   Update / LateUpdate   every frame while enabled on an active object.
//   FixedUpdate  each fixed step (Time::fixedDeltaTime of game time), before the physics hooks;
//              only classes that override it are called.
//   OnDisable  when it stops being enabled-and-active (disabled, object deactivated, destroyed).
//   OnDestroy  once, when it is destroyed (only if Awake ran).
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit   app notifications.
// An exception escaping any of these is logged and stops only that call.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {

class FieldTable;
class GameObject;
class Transform;
struct World;

namespace detail {
std::unique_ptr<GameObject> BuildTree(const nlohmann::ordered_json& node);
std::unique_ptr<GameObject> CopyTree(const GameObject& original);
}  // namespace detail

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    // --- lifecycle hooks -------------------------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Settings from a scene or template file ({"type": "X", "settings": {...}}), for a class
    // without a field table; called after the component is created and before its Awake. The
    // default applies them through the class's field table (references aside), when it has one.
    virtual void Configure(const nlohmann::ordered_json& settings);
    // The class's field table (Fields.h); a class with one is loaded, written back, tweened
    // and animated through it, and Configure then only sees what the table does not cover.
    virtual const FieldTable* fieldTable() const { return nullptr; }

    // --- identity ---------------------------------------------------------------------------
    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;
    // The name the component registry knows its class by ("" when it was never registered).
    const std::string& className() const { return class_name_; }

    bool enabled() const { return enabled_; }
    // Enabling calls OnEnable (and later Start) when the object is active; disabling calls
    // OnDisable. Routines keep running either way.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    // True once Destroy has been asked for this component or its object.
    bool IsDestroying() const;

    // --- routines ----------------------------------------------------------------------------
    // Starts the routine on this component and runs it up to its first wait. Refused (logged,
    // empty ref) when the object is inactive or being destroyed.
    RoutineRef StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineRef& routine);
    void StopAllCoroutines();
    // Routines of this component that have not ended.
    int runningRoutines() const { return routine_count_; }

    // --- messages ----------------------------------------------------------------------------
    // Registers a method that SendMessage(name[, arg]) reaches. Registration is per class
    // instance and is copied with the component, so register from the constructor or Awake.
    template <class T>
    void RegisterMessage(std::string message, void (T::*method)());
    template <class T, class A>
    void RegisterMessage(std::string message, void (T::*method)(A));
    bool HasMessage(std::string_view message) const;

    // Shortcuts to the object's methods.
    void SendMessage(std::string_view message) const;
    void SendMessage(std::string_view message, std::any argument) const;
    template <class T>
    T* GetComponent() const;

  protected:
    // A copy carries the settings and enabled flag, never the identity (owner, lifecycle state,
    // routines). Instantiate uses it to clone components whose class is copyable.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

  private:
    friend class GameObject;
    friend struct World;
    friend struct detail::RoutineScheduler;
    friend class ComponentRegistry;
    friend std::unique_ptr<GameObject> detail::BuildTree(const nlohmann::ordered_json&);
    friend std::unique_ptr<GameObject> detail::CopyTree(const GameObject&);

    struct MessageHandler {
        std::string name;
        // Calls the method on `self`; `argument` is null for a message without one. Returns
        // false when the argument's type does not fit the method.
        std::function<bool(Component& self, const std::any* argument)> invoke;
        bool takes_argument;
    };
    bool Deliver(std::string_view message, const std::any* argument);

    GameObject* owner_ = nullptr;
    std::string class_name_;
    std::unique_ptr<Component> (*clone_)(const Component&) = nullptr;
    std::vector<MessageHandler> messages_;
    std::shared_ptr<const nlohmann::ordered_json> settings_;  // as configured from data, for re-creation

    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    bool started_ = false;
    bool destroying_ = false;
    bool destroyed_ = false;     // OnDestroy has run
    bool fixed_update_ = false;  // the class overrides FixedUpdate
    int routine_count_ = 0;
    std::int32_t update_slot_ = -1;  // index in the world's update list, -1 when not there
};

// --- templates -------------------------------------------------------------------------------

namespace detail {
// Whether T (or a base between it and Component) overrides FixedUpdate.
template <class T>
inline constexpr bool OverridesFixedUpdate =
    !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;

template <class A>
bool InvokeWithArgument(const std::any* argument, const std::function<void(A)>& call) {
    using Plain = std::decay_t<A>;
    if (!argument) return false;
    if (const Plain* value = std::any_cast<Plain>(argument)) {
        call(*value);
        return true;
    }
    // Text arrives as a literal, a view or a std::string: accept any of them for text methods.
    if constexpr (std::is_same_v<Plain, std::string>) {
        if (const auto* p = std::any_cast<const char*>(argument)) {
            call(std::string(*p ? *p : ""));
            return true;
        }
        if (const auto* v = std::any_cast<std::string_view>(argument)) {
            call(std::string(*v));
            return true;
        }
    }
    return false;
}
}  // namespace detail

template <class T>
void Component::RegisterMessage(std::string message, void (T::*method)()) {
    static_assert(std::is_base_of_v<Component, T>);
    messages_.push_back({std::move(message),
                         [method](Component& self, const std::any*) {
                             (static_cast<T&>(self).*method)();
                             return true;
                         },
                         false});
}

template <class T, class A>
void Component::RegisterMessage(std::string message, void (T::*method)(A)) {
    static_assert(std::is_base_of_v<Component, T>);
    messages_.push_back({std::move(message),
                         [method](Component& self, const std::any* argument) {
                             T& target = static_cast<T&>(self);
                             return detail::InvokeWithArgument<A>(
                                 argument, std::function<void(A)>([&](A a) { (target.*method)(a); }));
                         },
                         true});
}

}  // namespace Engine
