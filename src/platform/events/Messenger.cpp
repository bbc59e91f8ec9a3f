#include "platform/events/Messenger.h"

#include <atomic>
#include <map>
#include <mutex>
#include <unordered_set>

#include "platform/engine/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace Events {
namespace {

// The listeners live in the engine context, so Engine::Reset starts every run with an empty bus.
struct Bus {
    std::mutex mutex;
    std::map<std::string, std::vector<std::shared_ptr<Messenger::Entry>>, std::less<>> listeners;
};

// Held for the length of one call: a Reset meanwhile leaves the call its own bus.
class BusRef {
  public:
    BusRef() : bus_(Engine::Context::Current().Service<Bus>()) {}
    Bus* operator->() const { return bus_.get(); }

  private:
    std::shared_ptr<Bus> bus_;
};

// Ids are never reused, not even across contexts, so a stale id removes nothing of a new run.
std::atomic<ListenerId> next_id{1};
// The scene manager's leave listeners outlive the contexts: the bus's is added once.
bool leave_listened = false;  // main thread only: owners are components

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
    const BusRef bus;
    std::lock_guard lock(bus->mutex);
    return !*removed;
}

ListenerId Messenger::Add(std::string_view event, const std::type_info& signature,
                          std::shared_ptr<Callable> callable) {
    const BusRef bus;
    std::lock_guard lock(bus->mutex);
    const ListenerId id = next_id++;
    auto it = bus->listeners.find(event);
    if (it == bus->listeners.end())
        it = bus->listeners.emplace(std::string(event), std::vector<std::shared_ptr<Entry>>{}).first;
    it->second.push_back(std::make_shared<Entry>(
        Entry{id, std::type_index(signature), std::move(callable), std::make_shared<bool>(false)}));
    return id;
}

void Messenger::RemoveListener(std::string_view event, ListenerId id) {
    const BusRef bus;
    std::lock_guard lock(bus->mutex);
    auto it = bus->listeners.find(event);
    if (it == bus->listeners.end()) return;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->id == id) {
            *(*e)->removed = true;  // a broadcast already under way skips it too
            list.erase(e);
            break;
        }
    }
    if (list.empty()) bus->listeners.erase(it);
}

void Messenger::Cleanup() {
    const BusRef bus;
    std::lock_guard lock(bus->mutex);
    for (auto& [name, list] : bus->listeners) {
        for (auto& e : list)
            *e->removed = true;
    }
    bus->listeners.clear();
}

void Messenger::SetOwner(ListenerId id, const Engine::Object& owner) {
    if (!leave_listened) {
        leave_listened = true;
        Engine::SceneManager::AddSceneLeaveListener(
            [](const std::string&) { RemoveListenersOfLeavingScene(); }, Engine::LeaveStep::Listeners);
    }
    const BusRef bus;
    std::lock_guard lock(bus->mutex);
    for (auto& [name, list] : bus->listeners) {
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
    const BusRef bus;
    std::lock_guard lock(bus->mutex);
    std::size_t removed = 0;
    for (auto it = bus->listeners.begin(); it != bus->listeners.end();) {
        removed += std::erase_if(it->second, [&](const std::shared_ptr<Entry>& e) {
            if (!e->owner || !gone.contains(e->owner)) return false;
            *e->removed = true;  // a broadcast already under way skips it too
            return true;
        });
        it = it->second.empty() ? bus->listeners.erase(it) : std::next(it);
    }
    return removed;
}

bool Messenger::HasListener(std::string_view event) {
    return ListenerCount(event) > 0;
}

std::size_t Messenger::ListenerCount(std::string_view event) {
    const BusRef bus;
    std::lock_guard lock(bus->mutex);
    auto it = bus->listeners.find(event);
    return it == bus->listeners.end() ? 0 : it->second.size();
}

std::vector<std::shared_ptr<Messenger::Entry>> Messenger::Snapshot(std::string_view event) {
    const BusRef bus;
    std::lock_guard lock(bus->mutex);
    auto it = bus->listeners.find(event);
    if (it == bus->listeners.end()) return {};
    return it->second;
}

void Messenger::ReportMismatch(std::string_view event) {
    Engine::Log::Error(std::string("event listener type mismatch: ") + std::string(event));
}

}  // namespace Events
