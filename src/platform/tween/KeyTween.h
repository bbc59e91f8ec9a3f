#pragma once
// The key-and-value-table tween style: a tween described by a table of named settings.
//
//   KeyTween::ScaleTo(dialog, KeyTween::Hash("scale", Vector3{0.01f, 0.01f, 0.01f}, "time", 0.25f,
//                                            "oncomplete", "OnHideAnimFinished"));
//
// Keys: "time" (seconds, default 1) or "speed" (units per second), "delay" (0), "easetype"
// (a curve name, default "easeOutExpo"), "looptype" ("none", "loop", "pingPong"),
// "ignoretimescale" (false: game time), "islocal" (move in local space, default false),
// "oncomplete" (a message name), "oncompletetarget" (the object that gets it, default the
// tweened one), "oncompleteparams" (its argument), "onstart"/"onstarttarget"/"onstartparams"
// the same at the start, and per operation: "scale", "position", "path", "alpha"/"amount",
// "rotation", "x"/"y"/"z" (one axis of the target), "includechildren" (fades, default true).
// Unknown keys are ignored. A value of the wrong type is logged and the key ignored.
//
// When a tween starts (after its delay) it replaces the running tween of the same kind
// (scale, move, fade, rotate) on the same object, so a later tween of a property takes over.
// Completion is sent as an engine message by name, once, after the end value is set.
#include <any>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace KeyTween {

inline constexpr Tween::Ease kDefaultEase = Tween::Ease::OutExpo;

using Value = std::variant<double, bool, std::string, Engine::Vector3, std::vector<Engine::Vector3>,
                           Engine::ObjectRef, std::any>;

class Args {
  public:
    void Set(std::string key, Value value);
    bool Has(std::string_view key) const;

    // Readers that answer `fallback` for a missing key, and log a key of the wrong type.
    float Float(std::string_view key, float fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string Text(std::string_view key, const std::string& fallback) const;
    Engine::Vector3 Vector(std::string_view key, Engine::Vector3 fallback) const;
    std::vector<Engine::Vector3> Points(std::string_view key) const;
    Engine::GameObject* Object(std::string_view key) const;
    // Any value as an engine message argument (a number comes as a float).
    std::any Param(std::string_view key) const;

  private:
    const Value* Find(std::string_view key) const;
    std::map<std::string, Value, std::less<>> values_;
};

namespace detail {
template <class V>
Value ToValue(V&& v) {
    using T = std::decay_t<V>;
    if constexpr (std::is_same_v<T, bool>) {
        return Value(v);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Value(static_cast<double>(v));
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return Value(std::string(std::string_view(v)));
    } else if constexpr (std::is_same_v<T, Engine::Vector3> ||
                         std::is_same_v<T, std::vector<Engine::Vector3>>) {
        return Value(std::forward<V>(v));
    } else if constexpr (std::is_convertible_v<T, Engine::GameObject*>) {
        return Value(Engine::ObjectRef(static_cast<Engine::GameObject*>(v)));
    } else if constexpr (std::is_same_v<T, Engine::ObjectRef>) {
        return Value(v);
    } else {
        return Value(std::any(std::forward<V>(v)));
    }
}
inline void Fill(Args&) {}
template <class K, class V, class... Rest>
void Fill(Args& args, K&& key, V&& value, Rest&&... rest) {
    args.Set(std::string(std::string_view(key)), ToValue(std::forward<V>(value)));
    Fill(args, std::forward<Rest>(rest)...);
}
}  // namespace detail

// Hash("key1", value1, "key2", value2, ...): the table, keys compared in lower case.
template <class... A>
Args Hash(A&&... pairs) {
    static_assert(sizeof...(A) % 2 == 0, "Hash takes key and value pairs");
    Args args;
    detail::Fill(args, std::forward<A>(pairs)...);
    return args;
}

Tween::Handle ScaleTo(Engine::GameObject* object, const Args& args);
Tween::Handle ScaleTo(Engine::GameObject* object, Engine::Vector3 scale, float time);
Tween::Handle MoveTo(Engine::GameObject* object, const Args& args);
Tween::Handle MoveTo(Engine::GameObject* object, Engine::Vector3 position, float time);
Tween::Handle MoveBy(Engine::GameObject* object, const Args& args);  // "amount": an offset
Tween::Handle FadeTo(Engine::GameObject* object, const Args& args);
Tween::Handle FadeTo(Engine::GameObject* object, float alpha, float time);
Tween::Handle RotateTo(Engine::GameObject* object, const Args& args);

// Stops every key-table tween of the object (and, with `includeChildren`, of its children).
int Stop(Engine::GameObject* object, bool includeChildren = false);
int Pause(Engine::GameObject* object);
int Resume(Engine::GameObject* object);
int Count(Engine::GameObject* object);

}  // namespace KeyTween
