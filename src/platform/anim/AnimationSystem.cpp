/*
 * Holds the process-wide list of players and steps it from one frame hook, which the first Add
 * installs. Tick works in two passes: it animates the players while gathering their events, then
 * delivers those events. Delivery asks the relays on the target first and sends the engine message
 * last.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>
#include <any>

#include "platform/anim/AnimationEventRelay.h"
#include "platform/engine/DeferredList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Anim {
namespace {

// Two views of one component: the reference tells whether it still exists, the raw pointer reaches
// its Animate. The pointer may be used only after the reference has been tested.
struct Entry {
    Engine::ComponentRef<> owner;
    Animated* player;
};

struct State {
    // Players started or stopped by another player's step join or leave as DeferredList walks
    // let them.
    Engine::DeferredList<Entry> players;
    std::vector<PendingEvent> events;
    Engine::HookId hook = 0;
};

State& S() {
    static State state;
    return state;
}

// Asks the engine whether the remembered hook still exists, so a dropped hook is installed again
// and a live one is not doubled, which would step clips twice a frame.
void EnsureHook() {
    State& s = S();
    if (s.hook && Engine::HasFrameHook(s.hook)) return;
    s.hook = Engine::AddFrameHook(Engine::FramePhase::AnimateClips,
                                  [] { AnimationSystem::Tick(Engine::Time::deltaTime()); });
}

// Integers are tested before numbers because is_number() is true for both: 3 arrives as an int,
// 3.5 as a float. A list or an object gives an empty value.
std::any ArgumentOf(const nlohmann::ordered_json& arg) {
    if (arg.is_string()) return arg.get<std::string>();
    if (arg.is_number_integer()) return arg.get<int>();
    if (arg.is_number()) return arg.get<float>();
    if (arg.is_boolean()) return arg.get<bool>();
    return {};
}

}  // namespace

void AnimationSystem::Add(Engine::Component& owner, Animated& player) {
    EnsureHook();
    S().players.Add({Engine::ComponentRef<>(&owner), &player});
}

void AnimationSystem::Remove(Animated& player) {
    S().players.RemoveIf([&](const Entry& e) { return e.player == &player; });
}

void AnimationSystem::Tick(float dt) {
    State& s = S();
    // A Tick called from inside a player's step returns at once; going on would clear the events
    // being gathered.
    if (s.players.walking()) return;
    s.events.clear();
    s.players.ForEach([&](Entry& e) {
        if (!e.owner) return;
        // The try sits inside the walk, so one failing player does not keep the rest from
        // advancing.
        try {
            e.player->Animate(dt, s.events);
        } catch (const std::exception& ex) {
            Engine::Log::Exception(std::string("Animation failed: ") + ex.what(), "");
        }
    });
    s.players.RemoveIf([](const Entry& e) { return !e.owner; });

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
        // A handler may destroy the target, after which neither the remaining relays nor
        // SendMessage may touch it.
        if (!alive) return;
    }
    if (event.argument.is_null()) {
        target.SendMessage(event.function);
    } else {
        target.SendMessage(event.function, ArgumentOf(event.argument));
    }
}

}  // namespace Anim
