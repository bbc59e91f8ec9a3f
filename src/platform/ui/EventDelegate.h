#pragma once
// A callback that a widget runs on an event: a function set by code, or a method named in the
// template ({"target": "Root/Screen", "method": "DoSpin"}, or just "DoSpin") that reaches the
// target's components as an engine message. With no target, the message goes to the widget's
// object and then up its parents until a component answers.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"

namespace UI {

struct EventDelegate {
    std::function<void()> callback;
    std::string target;  // object path from a scene root; empty: the sender and its parents
    std::string method;
    bool oneShot = false;  // removed after its first run

    // Runs every delegate in order; one-shot ones are removed. Delegates added by a callback
    // run from the next event on.
    static void Execute(std::vector<EventDelegate>& list, Engine::GameObject* sender);
    static void Add(std::vector<EventDelegate>& list, std::function<void()> callback, bool oneShot = false);
    // Replaces the list with this one callback.
    static void Set(std::vector<EventDelegate>& list, std::function<void()> callback);
    // Reads a "method", an object {"target", "method"} or a list of these.
    static std::vector<EventDelegate> FromJson(const nlohmann::json& value);
};

}  // namespace UI
