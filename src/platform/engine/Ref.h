#pragma once
// Weak handles to engine objects. Objects and components can be destroyed under a callback
// (a dialog closed by its own button, a reel torn down with its scene), so code that keeps one
// beyond the current call keeps a Ref: it answers null once the target is gone instead of
// dangling.
#include <memory>

namespace Engine {

// Base of everything a Ref can point at: carries the liveness flag that Refs share.
class Object {
  public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    Object(const Object&) : Object() {}  // a copy is a new object with its own flag
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { *alive_ = false; }

    const std::shared_ptr<bool>& liveness() const { return alive_; }

  private:
    std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? target->liveness() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The target, or nullptr once it has been destroyed (or for an empty Ref).
    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool IsAlive() const { return get() != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

class GameObject;
class Component;
using ObjectRef = Ref<GameObject>;
template <class T = Component>
using ComponentRef = Ref<T>;

}  // namespace Engine
