/*
 * Plays a clip by moving a clock and writing every bound track's value at the new time. Start
 * resolves tracks to setters and shows the first pose; Advance then collects the events passed,
 * stores the new time and samples. Events are only gathered, not called, so the caller handles
 * them with the new pose already in place. Bound entries and reported events are raw pointers into
 * the clip, which `clip_` keeps alive until the next Start.
 */
#include "platform/anim/ClipPlayer.h"

#include <cmath>

#include "platform/engine/Log.h"

namespace Anim {
namespace {
// A frame longer than this many loops of its clip reports the events of these loops only.
constexpr int kMaxLoopsPerStep = 64;

void Missing(const Engine::GameObject& root, const Clip& clip, const std::string& path,
             const std::string& property) {
    Engine::Log::Warning("Animation: clip " + clip.name + " on " + root.path() + ": no " + property +
                         " at \"" + path + "\"");
}
}  // namespace

// Also serves as a restart: old bindings, time and flags are all reset. Events at time 0 are not
// reported here but by the first Advance. A null clip leaves the player empty and not playing.
void ClipPlayer::Start(std::shared_ptr<const Clip> clip, Engine::GameObject& root) {
    clip_ = std::move(clip);
    floats_.clear();
    texts_.clear();
    bools_.clear();
    time_ = 0;
    begun_ = false;
    finished_ = false;
    playing_ = clip_ != nullptr;
    if (!clip_) return;
    for (const FloatTrack& t : clip_->floats) {
        Engine::GameObject* target = ResolvePath(root, t.path);
        FloatSetter set = target ? BindFloat(*target, t.property) : FloatSetter{};
        if (set)
            floats_.push_back({&t, std::move(set)});
        else
            Missing(root, *clip_, t.path, t.property);
    }
    for (const TextTrack& t : clip_->texts) {
        Engine::GameObject* target = ResolvePath(root, t.path);
        TextSetter set = target ? BindText(*target, t.property) : TextSetter{};
        if (set)
            texts_.push_back({&t, std::move(set)});
        else
            Missing(root, *clip_, t.path, t.property);
    }
    for (const BoolTrack& t : clip_->bools) {
        Engine::GameObject* target = ResolvePath(root, t.path);
        BoolSetter set = target ? BindBool(*target, t.property) : BoolSetter{};
        if (set)
            bools_.push_back({&t, std::move(set)});
        else
            Missing(root, *clip_, t.path, t.property);
    }
    Sample();
}

// Works from `time_` alone and ignores `playing_`, so it can also be called on a stopped player. A
// stepped track without steps writes nothing.
void ClipPlayer::Sample() const {
    for (const Bound& b : floats_)
        b.set(b.track->curve.Evaluate(time_));
    for (const BoundText& b : texts_) {
        if (const std::string* v = b.track->steps.At(time_)) b.set(*v);
    }
    for (const BoundBool& b : bools_) {
        if (const bool* v = b.track->steps.At(time_)) b.set(*v);
    }
}

// Covers the range after `from` up to and including `to`. An event at 0.5 is reported by the step
// from 0.4 to 0.5 and not again by the step that starts at 0.5. `include_from` closes the lower
// end for the start of a clip or loop.
void ClipPlayer::Collect(float from, float to, bool include_from,
                         std::vector<const ClipEvent*>& events) const {
    for (const ClipEvent& e : clip_->events) {
        if (e.time > to) break;
        if (e.time > from || (include_from && e.time == from)) events.push_back(&e);
    }
}

bool ClipPlayer::Advance(float dt, std::vector<const ClipEvent*>& events) {
    if (!playing_ || !clip_) return false;
    // A negative, NaN or infinite `dt` counts as 0; the call still samples and, if it is the
    // first, reports the events at time 0.
    const float step = std::isfinite(dt) && dt > 0 ? dt : 0;
    const float length = clip_->length;
    const bool first = !begun_;
    begun_ = true;
    float target = time_ + step;
    bool reached_end = false;

    if (clip_->wrap == WrapMode::Loop && length > 0) {
        float from = time_;
        bool include_from = first;
        int loops = 0;
        // With length 1, time 0.9 and a step of 1.3 the target is 2.2: the events of (0.9, 1],
        // then [0, 1], then [0, 0.2] are collected, and the time ends at 0.2.
        while (target >= length && loops < kMaxLoopsPerStep) {
            Collect(from, length, include_from, events);
            target -= length;
            from = 0;
            include_from = true;
            loops += 1;
        }
        // Reached only when the loop cap was hit: the remaining whole loops are dropped without
        // their events, but the time still lands at the right place in the loop.
        if (target >= length) target = std::fmod(target, length);
        Collect(from, target, include_from, events);
        time_ = target;
    } else {
        if (finished_) {
            Sample();
            return false;  // held at the end (clampForever): nothing more to report
        }
        // A clip of length 0 ends in its first Advance, even with a step of 0; a looping one comes
        // this way too, since it has no period to wrap by.
        if (target >= length) {
            target = length;
            reached_end = true;
        }
        Collect(time_, target, first, events);
        time_ = target;
        if (reached_end) {
            finished_ = true;
            // Once stops here. ClampForever stays playing, so later calls keep writing the end
            // pose until Stop or Start.
            if (clip_->wrap == WrapMode::Once) playing_ = false;
        }
    }
    Sample();
    return reached_end;
}

}  // namespace Anim
