#pragma once
// The in-process event bus: listeners keyed by event name, each with a fixed list of zero to
// three argument types. Raising an event calls its listeners at once, on the raising thread.
// A listener whose argument types differ from the raiser's is skipped with an error line: a
// mismatch is a programming fault that must never take the game down.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/engine/Ref.h"

namespace Events {

using ListenerId = std::uint64_t;

class Messenger {
  public:
    // Registers `handler` for `event`; the id removes it again.
    // Listeners are keyed by their plain argument types: a listener taking `const std::string&`
    // hears a Broadcast<std::string>, and text (literals, views) is raised as std::string.
    template <class... Args>
    static ListenerId AddListener(std::string_view event, std::function<void(Args...)> handler) {
        static_assert(sizeof...(Args) <= 3, "events carry at most three arguments");
        if (!handler) return 0;
        using H = Holder<Plain<Args>...>;
        auto holder = std::make_shared<H>(typename H::Fn(std::move(handler)));
        return Add(event, typeid(Signature<Plain<Args>...>), std::move(holder));
    }
    template <class... Args, class F>
    static ListenerId AddListener(std::string_view event, F&& handler) {
        return AddListener<Args...>(event, std::function<void(Args...)>(std::forward<F>(handler)));
    }
    // A listener owned by an object or component of a scene: it is removed when that scene is
    // left, before the owner goes (a listener that keeps `this` never outlives it that way).
    template <class... Args, class F>
    static ListenerId AddListener(std::string_view event, const Engine::Object& owner, F&& handler) {
        const ListenerId id = AddListener<Args...>(event, std::forward<F>(handler));
        if (id) SetOwner(id, owner);
        return id;
    }

    static void RemoveListener(std::string_view event, ListenerId id);

    // Calls every listener of `event` registered with exactly these argument types. Name the
    // types when deduction would pick another one (Broadcast<std::int64_t>("X", 5)).
    template <class... Args>
    static void Broadcast(std::string_view event, Args... args) {
        static_assert(sizeof...(Args) <= 3, "events carry at most three arguments");
        Raise<Plain<Args>...>(event, Plain<Args>(std::move(args))...);
    }

    // Removes every listener of every event.
    static void Cleanup();
    // Removes the listeners owned by any of `owners`; the number removed.
    static std::size_t RemoveOwnedBy(const std::vector<const Engine::Object*>& owners);

    static bool HasListener(std::string_view event);
    static std::size_t ListenerCount(std::string_view event);

  private:
    template <class...>
    struct Signature {};

    // The type a listener is keyed by: references and cv dropped; text becomes std::string.
    template <class T>
    struct PlainOf {
        using type = std::decay_t<T>;
    };
    template <class T>
    requires std::is_convertible_v<std::decay_t<T>, std::string_view> &&
        (!std::is_same_v<std::decay_t<T>, std::nullptr_t>)struct PlainOf<T> {
        using type = std::string;
    };
    template <class T>
    using Plain = typename PlainOf<T>::type;

    template <class... Args>
    static void Raise(std::string_view event, Args... args) {
        const std::type_index signature(typeid(Signature<Args...>));
        for (const auto& entry : Snapshot(event)) {
            if (!entry->alive()) continue;
            if (entry->signature != signature) {
                ReportMismatch(event);
                continue;
            }
            // Each listener gets its own copies, so one cannot change what the next one hears.
            static_cast<Holder<Args...>&>(*entry->callable).fn(args...);
        }
    }

    struct Callable {
        virtual ~Callable() = default;
    };
    template <class... Args>
    struct Holder final : Callable {
        using Fn = std::function<void(Args...)>;
        explicit Holder(Fn f) : fn(std::move(f)) {}
        Fn fn;
    };

  public:
    struct Entry {
        ListenerId id;
        std::type_index signature;
        std::shared_ptr<Callable> callable;
        std::shared_ptr<bool> removed;          // written under the bus lock only
        const Engine::Object* owner = nullptr;  // compared only, never followed
        bool alive() const;
    };

  private:
    static ListenerId Add(std::string_view event, const std::type_info& signature,
                          std::shared_ptr<Callable> callable);
    static void SetOwner(ListenerId id, const Engine::Object& owner);
    static std::vector<std::shared_ptr<Entry>> Snapshot(std::string_view event);
    static void ReportMismatch(std::string_view event);
};

}  // namespace Events
