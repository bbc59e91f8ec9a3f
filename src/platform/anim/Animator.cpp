/*
 * Runs a state machine whose states each name a clip, with one player shared by them all. Settings
 * or code fill the tables of parameters, states and transitions. OnEnable joins the frame list and
 * enters the default state once. In each step Animate advances the current clip, collects its
 * events and then looks for a transition to take. Enter is the one place where the state changes,
 * whether a transition, Play or Rebind asks for it.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/ClipData.h"
#include "platform/engine/Log.h"

namespace Anim {

// Bad entries are logged and skipped, so one mistake does not lose the rest of the data. States
// are read before "default" because AddState makes the first one the default, which the key then
// overrides.
void Animator::ApplySettings(const nlohmann::ordered_json& s) {
    if (!s.is_object()) return;
    const std::string where = gameObject() ? gameObject()->path() : std::string("?");
    auto wrong = [&](const std::string& what) { Engine::Log::Warning("Animator: " + what + " on " + where); };
    const nlohmann::ordered_json parameters = s.value("parameters", nlohmann::ordered_json::object());
    for (const auto& [name, value] : parameters.items()) {
        if (value.is_boolean())
            AddParameter(name, value.get<bool>());
        else
            wrong("parameter \"" + name + "\" is not a bool");
    }
    const nlohmann::ordered_json states = s.value("states", nlohmann::ordered_json::array());
    for (const auto& st : states) {
        if (!st.is_object() || !st.contains("name") || !st["name"].is_string()) {
            wrong("a state needs a \"name\"");
            continue;
        }
        State state{st["name"].get<std::string>(), nullptr, 1};
        // A state without "clip" is kept with a null clip; it can serve as a resting or a
        // pass-through state.
        if (st.contains("clip")) state.clip = ClipFromData(st["clip"], where);
        if (st.contains("speed")) {
            if (st["speed"].is_number() && st["speed"].get<float>() >= 0)
                state.speed = st["speed"].get<float>();
            else
                wrong("state \"" + state.name + "\": \"speed\" is a number, 0 or more");
        }
        AddState(std::move(state));
    }
    const nlohmann::ordered_json transitions = s.value("transitions", nlohmann::ordered_json::array());
    for (const auto& t : transitions) {
        // A missing "to" reads as a null value, which is not a string, so this one test covers
        // both the absent key and the wrong type.
        if (!t.is_object() || !t.value("to", nlohmann::ordered_json()).is_string()) {
            wrong("a transition needs \"to\"");
            continue;
        }
        // Without "from" the transition applies to any state, and without "atEnd" it does not wait
        // for the clip.
        Transition tr{
            t.value("from", std::string("*")), t["to"].get<std::string>(), {}, t.value("atEnd", false)};
        const nlohmann::ordered_json when = t.value("when", nlohmann::ordered_json::object());
        for (const auto& [name, value] : when.items()) {
            if (value.is_boolean())
                tr.when.emplace_back(name, value.get<bool>());
            else
                wrong("transition condition \"" + name + "\" is not a bool");
        }
        AddTransition(std::move(tr));
    }
    // The name is not checked against the states here. If none has it, OnEnable enters nothing and
    // tries again the next time it runs.
    if (const auto d = s.find("default"); d != s.end() && d->is_string())
        default_state_ = d->get<std::string>();
    if (const auto v = s.find("speed"); v != s.end()) {
        if (!v->is_number() || !SetSpeed(v->get<float>())) wrong("\"speed\" is a number, 0 or more");
    }
}

const Engine::FieldTable& Animator::Fields() {
    static const auto table = Engine::FieldTable::Make<Animator>({
        Engine::JsonSetting("parameters", &Animator::settings_data_, &Animator::ApplySettings),
        Engine::JsonSetting("states", &Animator::settings_data_, &Animator::ApplySettings),
        Engine::JsonSetting("transitions", &Animator::settings_data_, &Animator::ApplySettings),
        Engine::JsonSetting("default", &Animator::settings_data_, &Animator::ApplySettings),
        Engine::JsonSetting("speed", &Animator::settings_data_, &Animator::ApplySettings),
    });
    return table;
}

void Animator::OnEnable() {
    if (!listed_) {
        AnimationSystem::Add(*this, *this);
        listed_ = true;
    }
    // The flag outlasts disabling, so enabling again resumes the state reached earlier. A Play
    // made before the first enabling also sets it, and the default does not override that choice.
    if (!entered_) {
        if (const State* st = FindState(default_state_)) Enter(*st);
    }
}

void Animator::OnDisable() {
    if (listed_) {
        AnimationSystem::Remove(*this);
        listed_ = false;
    }
}

// A state of the same name is overwritten where it stands. Adding a new one may move the vector's
// storage, so a pointer from FindState must not be kept across this call.
void Animator::AddState(State state) {
    if (default_state_.empty()) default_state_ = state.name;
    for (State& s : states_) {
        if (s.name == state.name) {
            s = std::move(state);
            return;
        }
    }
    states_.push_back(std::move(state));
}

// The order of adding is the order of checking, so a transition added earlier wins when several
// hold.
void Animator::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
}

// Stores the value twice: params_ is what SetBool changes, initial_params_ is what Rebind
// restores. The name is moved only in the second call, since the first still needs it.
void Animator::AddParameter(std::string name, bool value) {
    initial_params_.insert_or_assign(name, value);
    params_.insert_or_assign(std::move(name), value);
}

bool Animator::SetBool(std::string_view name, bool value) {
    const auto it = params_.find(name);
    if (it == params_.end()) {
        Engine::Log::Warning("Animator: no parameter \"" + std::string(name) + "\" on " +
                             (gameObject() ? gameObject()->path() : std::string("?")));
        return false;
    }
    it->second = value;
    return true;
}

// An unknown parameter reads as false, the same as one set to false; HasParameter tells them
// apart.
bool Animator::GetBool(std::string_view name) const {
    const auto it = params_.find(name);
    return it != params_.end() && it->second;
}

bool Animator::HasParameter(std::string_view name) const {
    return params_.find(name) != params_.end();
}

const Animator::State* Animator::FindState(std::string_view name) const {
    for (const State& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// Entering the state already current restarts its clip. The name is recorded even without an
// object, though the player is then not started.
bool Animator::Enter(const State& state) {
    current_ = state.name;
    entered_ = true;
    if (gameObject()) player_.Start(state.clip, *gameObject());
    return true;
}

bool Animator::Play(std::string_view name) {
    const State* st = FindState(name);
    if (!st) {
        Engine::Log::Warning("Animator: no state \"" + std::string(name) + "\"");
        return false;
    }
    return Enter(*st);
}

bool Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0) return false;
    speed_ = speed;
    return true;
}

// Clearing the flag first matters when the default state is not found: the next OnEnable then
// tries to enter it again.
void Animator::Rebind() {
    params_ = initial_params_;
    entered_ = false;
    if (const State* st = FindState(default_state_)) Enter(*st);
}

// The two speeds multiply: a 0.02 s frame at speed 2 in a state of speed 0.5 advances 0.02 s.
// Events are collected before the transitions are checked, so those crossed in a state's last
// frame are still delivered.
void Animator::Animate(float dt, std::vector<PendingEvent>& events) {
    const State* state = FindState(current_);
    if (!state) return;
    crossed_.clear();
    player_.Advance(dt * speed_ * state->speed, crossed_);
    for (const ClipEvent* e : crossed_)
        events.push_back({Engine::ObjectRef(gameObject()), *e});
    // A state without a clip counts as ended at once.
    const bool ended = !player_.clip() || player_.finished();
    for (const Transition& t : transitions_) {
        if (t.from != "*" && t.from != current_) continue;
        // While its condition stays true, an any-state transition would otherwise enter its own
        // target again each frame and hold the clip at its start. A transition that names the same
        // state in "from" and "to" is allowed and restarts it.
        if (t.from == "*" && t.to == current_) continue;
        if (t.atEnd && !ended) continue;
        // All conditions must hold, and an empty list holds at once. HasParameter is needed for
        // conditions that expect false: for an unknown name GetBool gives false, which would
        // match.
        bool hold = true;
        for (const auto& [name, value] : t.when)
            hold = hold && GetBool(name) == value && HasParameter(name);
        if (!hold) continue;
        // A target that does not exist is passed over and later transitions still get their turn.
        // After a switch the loop ends, so at most one transition is taken per step.
        if (const State* next = FindState(t.to)) {
            Enter(*next);
            break;
        }
    }
}

}  // namespace Anim
