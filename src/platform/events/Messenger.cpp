#include "platform/events/Messenger.h"

#include <map>
#include <mutex>
#include <unordered_set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace Events {
namespace {

struct Bus {
    std::mutex mutex;
    std::map<std::string, std::vector<std::shared_ptr<Messenger::Entry>>, std::less<>> listeners;
    ListenerId next_id = 1;
    bool leave_listened = false;  // main thread only: owners are components
};

Bus& TheBus() {
    static Bus bus;
    return bus;
}

void RemoveListenersOfLeavingScene() {
    std::vector<const Engine::Object*> owners;
    for (Engine::GameObject* o : Engine::SceneManager::ObjectsGoingWithScene()) {
        owners.push_back(o);
        for (const auto& c : o->components())
            owners.push_back(c.get());
    }
    Messenger::RemoveOwnedBy(owners);
}

}  // namespace

bool Messenger::Entry::alive() const {
    std::lock_guard lock(TheBus().mutex);
    return !*removed;
}

ListenerId Messenger::Add(std::string_view event, const std::type_info& signature,
                          std::shared_ptr<Callable> callable) {
    Bus& bus = TheBus();
    std::lock_guard lock(bus.mutex);
    const ListenerId id = bus.next_id++;
    auto it = bus.listeners.find(event);
    if (it == bus.listeners.end())
        it = bus.listeners.emplace(std::string(event), std::vector<std::shared_ptr<Entry>>{}).first;
    it->second.push_back(std::make_shared<Entry>(
        Entry{id, std::type_index(signature), std::move(callable), std::make_shared<bool>(false)}));
    return id;
}

void Messenger::RemoveListener(std::string_view event, ListenerId id) {
    Bus& bus = TheBus();
    std::lock_guard lock(bus.mutex);
    auto it = bus.listeners.find(event);
    if (it == bus.listeners.end()) return;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->id == id) {
            *(*e)->removed = true;  // a broadcast already under way skips it too
            list.erase(e);
            break;
        }
    }
    if (list.empty()) bus.listeners.erase(it);
}

void Messenger::Cleanup() {
    Bus& bus = TheBus();
    std::lock_guard lock(bus.mutex);
    for (auto& [name, list] : bus.listeners) {
        for (auto& e : list)
            *e->removed = true;
    }
    bus.listeners.clear();
}

void Messenger::SetOwner(ListenerId id, const Engine::Object& owner) {
    Bus& bus = TheBus();
    if (!bus.leave_listened) {
        bus.leave_listened = true;
        Engine::SceneManager::AddSceneLeaveListener(
            [](const std::string&) { RemoveListenersOfLeavingScene(); }, Engine::LeaveStep::Listeners);
    }
    std::lock_guard lock(bus.mutex);
    for (auto& [name, list] : bus.listeners) {
        for (auto& e : list) {
            if (e->id == id) {
                e->owner = &owner;
                return;
            }
        }
    }
}

std::size_t Messenger::RemoveOwnedBy(const std::vector<const Engine::Object*>& owners) {
    const std::unordered_set<const Engine::Object*> gone(owners.begin(), owners.end());
    Bus& bus = TheBus();
    std::lock_guard lock(bus.mutex);
    std::size_t removed = 0;
    for (auto it = bus.listeners.begin(); it != bus.listeners.end();) {
        removed += std::erase_if(it->second, [&](const std::shared_ptr<Entry>& e) {
            if (!e->owner || !gone.contains(e->owner)) return false;
            *e->removed = true;  // a broadcast already under way skips it too
            return true;
        });
        it = it->second.empty() ? bus.listeners.erase(it) : std::next(it);
    }
    return removed;
}

bool Messenger::HasListener(std::string_view event) {
    return ListenerCount(event) > 0;
}

std::size_t Messenger::ListenerCount(std::string_view event) {
    Bus& bus = TheBus();
    std::lock_guard lock(bus.mutex);
    auto it = bus.listeners.find(event);
    return it == bus.listeners.end() ? 0 : it->second.size();
}

std::vector<std::shared_ptr<Messenger::Entry>> Messenger::Snapshot(std::string_view event) {
    Bus& bus = TheBus();
    std::lock_guard lock(bus.mutex);
    auto it = bus.listeners.find(event);
    if (it == bus.listeners.end()) return {};
    return it->second;
}

void Messenger::ReportMismatch(std::string_view event) {
    Engine::Log::Error(std::string("event listener type mismatch: ") + std::string(event));
}

}  // namespace Events
