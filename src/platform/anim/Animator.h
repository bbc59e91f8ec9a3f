#pragma once
// A state machine of clips: states play a clip at a speed, bool parameters steer the
// transitions between them, and a transition may wait for its state's clip to end.
//
// Data:
//   {"parameters": {"Open": false},
//    "states": [{"name": "Idle", "clip": "Anim/Idle", "speed": 1}, {"name": "Open", "clip": {...}}],
//    "default": "Idle",                      (the first state when absent)
//    "transitions": [{"from": "Idle", "to": "Open", "when": {"Open": true}},
//                    {"from": "Open", "to": "Idle", "atEnd": true},
//                    {"from": "*", "to": "Idle", "when": {"Reset": true}}],
//    "speed": 1}
// Transitions are checked once per frame after the clip advanced, in data order; the first
// whose conditions hold (and whose clip has ended, with "atEnd") switches state.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace Anim {

class Animator : public Engine::Component, public Animated {
  public:
    struct State {
        std::string name;
        std::shared_ptr<const Clip> clip;
        float speed = 1;
    };
    struct Transition {
        std::string from;  // "*": any state
        std::string to;
        std::vector<std::pair<std::string, bool>> when;
        bool atEnd = false;
    };

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void OnEnable() override;
    void OnDisable() override;

    void AddState(State state);
    void AddTransition(Transition transition);
    void AddParameter(std::string name, bool value);

    // False (logged, nothing changes) for a parameter the animator does not have.
    bool SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Enters the state from its start; false for an unknown state.
    bool Play(std::string_view state);
    const std::string& currentState() const { return current_; }
    float stateTime() const { return player_.time(); }

    float speed() const { return speed_; }
    bool SetSpeed(float speed);

    // Binds the tracks again to the objects now below (after children were replaced) and
    // restarts the default state; parameters go back to their data values.
    void Rebind();

    void Animate(float dt, std::vector<PendingEvent>& events) override;

  private:
    const State* FindState(std::string_view name) const;
    bool Enter(const State& state);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool, std::less<>> params_;
    std::map<std::string, bool, std::less<>> initial_params_;
    std::string default_state_;
    std::string current_;
    float speed_ = 1;
    bool listed_ = false;
    bool entered_ = false;
    ClipPlayer player_;
    std::vector<const ClipEvent*> crossed_;

  private:
    // Reads settings given as data (the field table hands them over by name).
    void ApplySettings(const nlohmann::ordered_json& settings);
    nlohmann::ordered_json settings_data_;  // those settings as given, for writing back and copies
};
REGISTER_COMPONENT(Animator);

}  // namespace Anim
