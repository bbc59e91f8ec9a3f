/*
 * Runs lists of event entries and converts them from and to JSON. An entry carries either a
 * callable or a method name, and Execute prefers the callable. A method name goes to the named
 * target, or without one climbs from the sender through its parents. Entries read from JSON hold
 * method names, and those are the ones ToJson writes back.
 */
#include "platform/ui/EventDelegate.h"

#include "platform/engine/Log.h"

namespace UI {

void EventDelegate::Execute(List& list, Engine::GameObject* sender) {
    // Taken before the walk and asked again for each entry, since an earlier callback may destroy
    // the sender.
    const Engine::ObjectRef senderRef(sender);
    list.ForEach([&](List::Id id, EventDelegate& entry) {
        // The entry stays in place during the walk, but a copy keeps the callable alive should
        // the callback assign over the list.
        const EventDelegate d = entry;
        // Removal comes before the call, so the entry is already taken off if its callback
        // executes the same list again.
        if (d.oneShot) list.Remove(id);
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
                // Stops at the first object where SendMessage returns more than 0: with 0 from the
                // sender and 1 from its parent, the grandparent is not asked.
                for (Engine::GameObject* o = senderRef.get(); o; o = o->parent()) {
                    if (o->SendMessage(d.method) > 0) break;
                }
            }
        }
    });
}

EventDelegate::List::Id EventDelegate::Add(List& list, std::function<void()> callback, bool oneShot) {
    EventDelegate d;
    d.callback = std::move(callback);
    d.oneShot = oneShot;
    return list.Add(std::move(d));
}

bool EventDelegate::Remove(List& list, List::Id id) {
    return list.Remove(id);
}

EventDelegate::List::Id EventDelegate::Set(List& list, std::function<void()> callback) {
    list.Clear();
    return Add(list, std::move(callback));
}

EventDelegate::List EventDelegate::FromJson(const nlohmann::ordered_json& value) {
    List out;
    auto one = [&](const nlohmann::ordered_json& v) {
        EventDelegate d;
        if (v.is_string()) {
            d.method = v.get<std::string>();
        } else if (v.is_object()) {
            d.target = v.value("target", std::string());
            d.method = v.value("method", std::string());
            d.oneShot = v.value("oneShot", false);
        }
        // An entry without a method is dropped, so an object holding just a target adds nothing,
        // nor does a null value.
        if (!d.method.empty()) out.Add(std::move(d));
    };
    if (value.is_array()) {
        for (const auto& v : value)
            one(v);
    } else {
        one(value);
    }
    return out;
}

nlohmann::ordered_json EventDelegate::ToJson(const List& list) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    List copy = list;  // walking marks the list; the copy keeps this one untouched
    copy.ForEach([&](EventDelegate& d) {
        // A callable has no JSON form, so entries without a method name are left out.
        if (d.method.empty()) return;
        nlohmann::ordered_json one = {{"method", d.method}};
        if (!d.target.empty()) one["target"] = d.target;
        if (d.oneShot) one["oneShot"] = true;
        out.push_back(std::move(one));
    });
    return out;
}

}  // namespace UI
