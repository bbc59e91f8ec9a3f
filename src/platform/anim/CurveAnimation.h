#pragma once
// The effects' own curve animation: one play of `duration` seconds that scales the object
// uniformly (a factor of the scale it had when the play began) and turns it about z (degrees
// added to its start angle) along key-frame curves sampled at the elapsed fraction 0..1.
// Advanced in the AnimateClips phase on scaled time. ResetAndPlay puts it back to its first
// key and plays it again from the start, which effects use each time they are shown.
// Data fields: "duration" (s, > 0), "loop", "playOnEnable", "destroyOnEnd" (the object goes
// when a play that does not loop ends: effects that remove themselves), "scale" and "rotation"
// (curves as Curve::FromJson reads them, over times 0..1).
#include <optional>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Curve.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace Anim {

class CurveAnimation : public Engine::Component, public Animated {
  public:
    CurveAnimation() = default;
    // Copies are re-made from their settings, never share a play.
    CurveAnimation(const CurveAnimation&) = delete;

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void OnEnable() override;
    void OnDisable() override;

    // Back to the start (first key applied to the current base) and playing.
    void ResetAndPlay();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    float elapsed() const { return elapsed_; }
    float duration() const { return duration_; }

    void SetScaleCurve(Curve curve) { scale_ = std::move(curve); }
    void SetRotationCurve(Curve curve) { rotation_ = std::move(curve); }
    // A non-positive or non-finite duration is refused.
    bool SetDuration(float seconds);
    void SetLoop(bool loop) { loop_ = loop; }

    void Animate(float dt, std::vector<PendingEvent>& events) override;

  private:
    void Apply();

    Curve scale_;
    Curve rotation_;
    float duration_ = 1;
    bool loop_ = false;
    bool play_on_enable_ = true;
    bool destroy_on_end_ = false;
    bool playing_ = false;
    bool listed_ = false;
    float elapsed_ = 0;
    // Base values taken when a play begins, so a replay never compounds the scale.
    std::optional<Engine::Vector3> base_scale_;
    Engine::Vector3 base_euler_{};

  private:
    // Reads settings given as data (the field table hands them over by name).
    void ApplySettings(const nlohmann::ordered_json& settings);
    nlohmann::ordered_json settings_data_;  // those settings as given, for writing back and copies
};
REGISTER_COMPONENT(CurveAnimation);

}  // namespace Anim
