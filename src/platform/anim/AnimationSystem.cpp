#include "platform/anim/AnimationSystem.h"

#include <algorithm>
#include <any>

#include "platform/anim/AnimationEventRelay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Anim {
namespace {

struct Entry {
    Engine::ComponentRef<> owner;
    Animated* player;
};

struct State {
    std::vector<Entry> players;
    std::vector<Entry> added;  // during a walk
    std::vector<PendingEvent> events;
    bool walking = false;
    bool removed = false;
    Engine::HookId hook = 0;
};

State& S() {
    static State state;
    return state;
}

void EnsureHook() {
    State& s = S();
    if (s.hook && Engine::HasFrameHook(s.hook)) return;
    s.hook = Engine::AddFrameHook(Engine::FramePhase::AnimateClips,
                                  [] { AnimationSystem::Tick(Engine::Time::deltaTime()); });
}

std::any ArgumentOf(const nlohmann::ordered_json& arg) {
    if (arg.is_string()) return arg.get<std::string>();
    if (arg.is_number_integer()) return arg.get<int>();
    if (arg.is_number()) return arg.get<float>();
    if (arg.is_boolean()) return arg.get<bool>();
    return {};
}

}  // namespace

void AnimationSystem::Add(Engine::Component& owner, Animated& player) {
    State& s = S();
    EnsureHook();
    (s.walking ? s.added : s.players).push_back({Engine::ComponentRef<>(&owner), &player});
}

void AnimationSystem::Remove(Animated& player) {
    State& s = S();
    for (Entry& e : s.players) {
        if (e.player == &player) {
            e.player = nullptr;
            s.removed = true;
        }
    }
    std::erase_if(s.added, [&](const Entry& e) { return e.player == &player; });
    if (!s.walking && s.removed) {
        std::erase_if(s.players, [](const Entry& e) { return e.player == nullptr; });
        s.removed = false;
    }
}

void AnimationSystem::Tick(float dt) {
    State& s = S();
    if (s.walking) return;
    s.walking = true;
    s.events.clear();
    for (std::size_t i = 0; i < s.players.size(); ++i) {
        const Entry e = s.players[i];
        if (!e.player || !e.owner) continue;
        try {
            e.player->Animate(dt, s.events);
        } catch (const std::exception& ex) {
            Engine::Log::Exception(std::string("Animation failed: ") + ex.what(), "");
        }
    }
    s.walking = false;
    std::erase_if(s.players, [](const Entry& e) { return e.player == nullptr || !e.owner; });
    s.removed = false;
    for (Entry& e : s.added)
        s.players.push_back(e);
    s.added.clear();

    // Handlers may start clips (and so add events): walk a moved-out copy.
    std::vector<PendingEvent> due;
    due.swap(s.events);
    for (const PendingEvent& p : due) {
        if (Engine::GameObject* target = p.target.get()) DeliverEvent(*target, p.event);
    }
    due.clear();
    if (s.events.empty()) s.events.swap(due);  // keep the capacity
}

void DeliverEvent(Engine::GameObject& target, const ClipEvent& event) {
    Engine::ObjectRef alive(&target);
    for (AnimationEventRelay* relay : target.GetComponents<AnimationEventRelay>()) {
        try {
            relay->Relay(event.function);
        } catch (const std::exception& ex) {
            Engine::Log::Exception("Animation event " + event.function + " failed: " + ex.what(),
                                   target.path());
        }
        if (!alive) return;
    }
    if (event.argument.is_null()) {
        target.SendMessage(event.function);
    } else {
        target.SendMessage(event.function, ArgumentOf(event.argument));
    }
}

}  // namespace Anim
