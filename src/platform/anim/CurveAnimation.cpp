/*
 * Animates an object's local scale and z rotation from two curves over a fixed duration.
 * ResetAndPlay remembers the starting transform and rewinds, Animate moves the clock, and Apply
 * computes the pose from that remembered base. OnEnable and OnDisable add the component to
 * AnimationSystem and remove it, with `listed_` keeping the two calls paired. At the end it loops,
 * or stops and optionally destroys its object.
 */
#include "platform/anim/CurveAnimation.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Anim {

// Each key is handled on its own: an absent one leaves its setting unchanged, and a bad one is
// logged and keeps the previous value without affecting the others.
void CurveAnimation::ApplySettings(const nlohmann::ordered_json& s) {
    if (!s.is_object()) return;
    const std::string where = gameObject() ? gameObject()->path() : std::string("?");
    auto wrong = [&](const char* key, const std::string& why = {}) {
        Engine::Log::Warning(std::string("CurveAnimation: bad \"") + key + "\" on " + where +
                             (why.empty() ? "" : ": " + why));
    };
    if (const auto d = s.find("duration"); d != s.end()) {
        if (!d->is_number() || !SetDuration(d->get<float>())) wrong("duration");
    }
    for (const char* key : {"loop", "playOnEnable", "destroyOnEnd"}) {
        if (const auto b = s.find(key); b != s.end()) {
            if (!b->is_boolean()) {
                wrong(key);
                continue;
            }
            // Comparing as string_view compares the text; comparing the char pointers would
            // compare addresses. The last branch stands for "destroyOnEnd".
            const std::string_view k(key);
            (k == "loop" ? loop_ : k == "playOnEnable" ? play_on_enable_ : destroy_on_end_) = b->get<bool>();
        }
    }
    for (const char* key : {"scale", "rotation"}) {
        if (const auto c = s.find(key); c != s.end()) {
            std::string error;
            if (auto curve = Curve::FromJson(*c, &error))
                (std::string_view(key) == "scale" ? scale_ : rotation_) = std::move(*curve);
            else
                wrong(key, error);
        }
    }
}

// All entries share one data member and one apply method, so a new setting needs an entry here and
// its handling in ApplySettings.
const Engine::FieldTable& CurveAnimation::Fields() {
    static const auto table = Engine::FieldTable::Make<CurveAnimation>({
        Engine::JsonSetting("duration", &CurveAnimation::settings_data_, &CurveAnimation::ApplySettings),
        Engine::JsonSetting("loop", &CurveAnimation::settings_data_, &CurveAnimation::ApplySettings),
        Engine::JsonSetting("playOnEnable", &CurveAnimation::settings_data_, &CurveAnimation::ApplySettings),
        Engine::JsonSetting("destroyOnEnd", &CurveAnimation::settings_data_, &CurveAnimation::ApplySettings),
        Engine::JsonSetting("scale", &CurveAnimation::settings_data_, &CurveAnimation::ApplySettings),
        Engine::JsonSetting("rotation", &CurveAnimation::settings_data_, &CurveAnimation::ApplySettings),
    });
    return table;
}

// Keeps `duration_` above 0, which Apply needs for its division and Animate for fmod. A refused
// value leaves the old duration in place.
bool CurveAnimation::SetDuration(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return false;
    duration_ = seconds;
    return true;
}

void CurveAnimation::OnEnable() {
    if (!listed_) {
        AnimationSystem::Add(*this, *this);
        listed_ = true;
    }
    // Disabling leaves `playing_` and `elapsed_` alone, so a run that was interrupted carries on
    // from where it was, and only a stopped one starts again.
    if (play_on_enable_ && !playing_) ResetAndPlay();
}

void CurveAnimation::OnDisable() {
    if (listed_) {
        AnimationSystem::Remove(*this);
        listed_ = false;
    }
}

void CurveAnimation::ResetAndPlay() {
    if (!gameObject()) return;
    // The base is taken on the first play only. Taking it again after a run that ended at scale 2
    // would make the next run end at 4.
    if (!base_scale_) {
        base_scale_ = transform().localScale();
        base_euler_ = transform().localEulerAngles();
    }
    elapsed_ = 0;
    playing_ = true;
    Apply();
}

void CurveAnimation::Apply() {
    if (!base_scale_) return;
    // Curve times are fractions of the duration: 0.5 s into a 2 s run evaluates at 0.25. The scale
    // curve multiplies the base, while the rotation curve adds degrees to its z angle. An empty
    // curve leaves its property untouched.
    const float f = elapsed_ / duration_;
    if (!scale_.empty()) transform().SetLocalScale(*base_scale_ * scale_.Evaluate(f));
    if (!rotation_.empty()) {
        Engine::Vector3 e = base_euler_;
        e.z += rotation_.Evaluate(f);
        transform().SetLocalEulerAngles(e);
    }
}

void CurveAnimation::Animate(float dt, std::vector<PendingEvent>& /*events*/) {
    if (!playing_ || !(dt > 0)) return;
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        if (loop_) {
            // Carries the excess into the next round: with duration 2, going from 1.9 by 0.3 gives
            // 0.2, so the loop does not drift.
            elapsed_ = std::fmod(elapsed_, duration_);
        } else {
            // Set to exactly the duration so that the Apply below shows the pose at fraction 1,
            // however far the frame overshot.
            elapsed_ = duration_;
            playing_ = false;
        }
    }
    Apply();
    // Comes after Apply, so the end pose is written before the object is destroyed. A looping run
    // never gets here with `playing_` false.
    if (!playing_ && destroy_on_end_) Engine::Destroy(gameObject());
}

}  // namespace Anim
