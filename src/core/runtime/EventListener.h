#pragma once
// A callback bound to a target and method, comparable the way listener lists need: two
// delegates are equal when they call the same method on the same target (or the same free
// function). And the generic listener record that pairs such a callback with user data.
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

template <class... Args>
class Delegate {
  public:
    Delegate() = default;
    // A free function.
    Delegate(void (*function)(Args...)) : target_(nullptr), invoke_(function) {
        key_.assign(reinterpret_cast<const char*>(&function), sizeof(function));
    }
    // A method of `target`.
    template <class T>
    Delegate(T* target, void (T::*method)(Args...))
        : target_(target),
          invoke_([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }) {
        key_.assign(reinterpret_cast<const char*>(&method), sizeof(method));
    }

    explicit operator bool() const { return static_cast<bool>(invoke_); }
    void operator()(Args... args) const {
        if (invoke_) invoke_(std::forward<Args>(args)...);
    }
    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.target_ == b.target_ && a.key_ == b.key_;
    }
    std::size_t Hash() const {
        return std::hash<const void*>()(target_) * 31 + std::hash<std::string>()(key_);
    }

  private:
    const void* target_ = nullptr;
    std::string key_;  // the function or member pointer's bytes: what identifies the method
    std::function<void(Args...)> invoke_;
};

// User data is any object, compared by identity.
using ListenerUserData = std::shared_ptr<void>;

template <class Callback>
class EventListener {
  public:
    EventListener() = default;
    EventListener(Callback callback, ListenerUserData userData)
        : m_callback(std::move(callback)), m_userData(std::move(userData)) {}

    const Callback& GetCallback() const { return m_callback; }
    void SetCallback(Callback callback) { m_callback = std::move(callback); }
    const ListenerUserData& GetUserData() const { return m_userData; }
    void SetUserData(ListenerUserData userData) { m_userData = std::move(userData); }

    // Same callback, and the very same user data object (or both none).
    friend bool operator==(const EventListener& a, const EventListener& b) {
        return a.m_callback == b.m_callback && a.m_userData.get() == b.m_userData.get();
    }
    std::size_t GetHashCode() const {
        std::size_t hash = 23;
        if (m_callback) hash = hash * 17 + m_callback.Hash();
        if (m_userData) hash = hash * 17 + std::hash<const void*>()(m_userData.get());
        return hash;
    }

  protected:
    Callback m_callback;
    ListenerUserData m_userData;
};
