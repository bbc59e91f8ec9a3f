#pragma once
// Clips played by name on an object (one at a time): "has clip", play, stop, is playing.
// Data fields: "clips" (resource paths or inline clips), "clip" (the default clip's name),
// "playAutomatically" (plays the default clip when enabled), "speed".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace Anim {

class Animation : public Engine::Component, public Animated {
  public:
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void OnEnable() override;
    void OnDisable() override;

    // Adds a clip under `name` (its own name when empty); a name already held is replaced.
    void AddClip(std::shared_ptr<const Clip> clip, std::string name = {});
    bool HasClip(std::string_view name) const { return GetClip(name) != nullptr; }
    const Clip* GetClip(std::string_view name) const;
    int clipCount() const { return static_cast<int>(clips_.size()); }

    // Plays the default clip or the named one from its start, stopping the one playing.
    // False (nothing changes) for an unknown name.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    // Stops the named clip when it is the one playing.
    void Stop(std::string_view name);
    bool isPlaying() const { return player_.playing(); }
    bool IsPlaying(std::string_view name) const;
    // The name of the clip playing (or that played last), "" for none.
    const std::string& currentClip() const { return current_; }
    float time() const { return player_.time(); }

    float speed() const { return speed_; }
    // A negative or non-finite speed is refused.
    bool SetSpeed(float speed);

    void Animate(float dt, std::vector<PendingEvent>& events) override;

  private:
    struct Named {
        std::string name;
        std::shared_ptr<const Clip> clip;
    };
    std::vector<Named> clips_;
    std::string default_clip_;
    std::string current_;
    bool play_automatically_ = true;
    float speed_ = 1;
    bool listed_ = false;
    ClipPlayer player_;
    std::vector<const ClipEvent*> crossed_;

  private:
    // Reads settings given as data (the field table hands them over by name).
    void ApplySettings(const nlohmann::ordered_json& settings);
    nlohmann::ordered_json settings_data_;  // those settings as given, for writing back and copies
};
REGISTER_COMPONENT(Animation);

}  // namespace Anim
