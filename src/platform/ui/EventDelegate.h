#pragma once
// A callback that a widget runs on an event: a function set by code, or a method named in the
// template ({"target": "Root/Screen", "method": "DoSpin"}, or just "DoSpin") that reaches the
// target's components as an engine message. With no target, the message goes to the widget's
// object and then up its parents until a component answers.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/DeferredList.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace UI {

struct EventDelegate {
    // A widget's delegates for one event. A delegate removed while the event runs (by itself or
    // by another delegate) does not run afterwards; one added runs from the next event on.
    using List = Engine::DeferredList<EventDelegate>;

    std::function<void()> callback;
    std::string target;  // object path from a scene root; empty: the sender and its parents
    std::string method;
    bool oneShot = false;  // removed after its first run

    // Runs every delegate in order; a one-shot one is removed as it runs, so one that
    // re-registers (or replaces the whole list) keeps what it registered.
    static void Execute(List& list, Engine::GameObject* sender);
    static List::Id Add(List& list, std::function<void()> callback, bool oneShot = false);
    static bool Remove(List& list, List::Id id);
    // Replaces the list with this one callback.
    static List::Id Set(List& list, std::function<void()> callback);
    // Reads a "method", an object {"target", "method"} or a list of these.
    static List FromJson(const nlohmann::ordered_json& value);
    // The named delegates as data (those set by code are not data).
    static nlohmann::ordered_json ToJson(const List& list);

    // The field of a delegate list in a component's field table.
    template <class T>
    static Engine::Field ListField(std::string name, List T::*member) {
        return Engine::Property<T, Engine::JsonValue>(
            std::move(name), [member](const T& c) { return Engine::JsonValue{ToJson(c.*member)}; },
            [member](T& c, Engine::JsonValue v) { c.*member = FromJson(v.value); });
    }
};

}  // namespace UI
