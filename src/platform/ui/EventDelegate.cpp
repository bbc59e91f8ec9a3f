#include "platform/ui/EventDelegate.h"

#include "platform/engine/Log.h"

namespace UI {

void EventDelegate::Execute(std::vector<EventDelegate>& list, Engine::GameObject* sender) {
    const Engine::ObjectRef senderRef(sender);
    const std::vector<EventDelegate> snapshot = list;
    bool anyOneShot = false;
    for (const auto& d : snapshot) {
        anyOneShot |= d.oneShot;
        if (d.callback) {
            d.callback();
        } else if (!d.method.empty()) {
            if (!d.target.empty()) {
                if (auto* target = Engine::GameObject::Find(d.target)) {
                    target->SendMessage(d.method);
                } else {
                    Engine::Log::Warning("UI event target not found: " + d.target);
                }
            } else {
                for (Engine::GameObject* o = senderRef.get(); o; o = o->parent()) {
                    if (o->SendMessage(d.method) > 0) break;
                }
            }
        }
    }
    if (anyOneShot) {
        // Remove exactly the one-shot delegates that ran (by position in the snapshot).
        std::size_t ran = 0;
        for (auto it = list.begin(); it != list.end() && ran < snapshot.size();) {
            if (it->oneShot) {
                it = list.erase(it);
            } else {
                ++it;
            }
            ++ran;
        }
    }
}

void EventDelegate::Add(std::vector<EventDelegate>& list, std::function<void()> callback, bool oneShot) {
    EventDelegate d;
    d.callback = std::move(callback);
    d.oneShot = oneShot;
    list.push_back(std::move(d));
}

void EventDelegate::Set(std::vector<EventDelegate>& list, std::function<void()> callback) {
    list.clear();
    Add(list, std::move(callback));
}

std::vector<EventDelegate> EventDelegate::FromJson(const nlohmann::json& value) {
    std::vector<EventDelegate> out;
    auto one = [&](const nlohmann::json& v) {
        EventDelegate d;
        if (v.is_string()) {
            d.method = v.get<std::string>();
        } else if (v.is_object()) {
            d.target = v.value("target", std::string());
            d.method = v.value("method", std::string());
            d.oneShot = v.value("oneShot", false);
        }
        if (!d.method.empty()) out.push_back(std::move(d));
    };
    if (value.is_array()) {
        for (const auto& v : value)
            one(v);
    } else {
        one(value);
    }
    return out;
}

}  // namespace UI
