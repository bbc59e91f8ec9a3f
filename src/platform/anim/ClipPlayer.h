#pragma once
// Plays one clip on an object tree: binds its tracks once at Start, then each Advance moves
// the time, samples every track and reports each event crossed exactly once (a frame that
// jumps over several keys or loops reports all of them, in time order).
#include <memory>
#include <vector>

#include "platform/anim/Binding.h"
#include "platform/anim/Clip.h"

namespace Anim {

class ClipPlayer {
  public:
    // Binds the clip's tracks below `root` and samples time 0. Tracks whose object or property
    // is missing are skipped (logged once per Start).
    void Start(std::shared_ptr<const Clip> clip, Engine::GameObject& root);
    void Stop() { playing_ = false; }

    bool playing() const { return playing_; }
    const Clip* clip() const { return clip_.get(); }
    const std::shared_ptr<const Clip>& sharedClip() const { return clip_; }
    float time() const { return time_; }
    // True once a clip that does not loop has reached its end.
    bool finished() const { return finished_; }

    // Moves on by `dt` seconds (>= 0), samples, appends the events crossed. Returns true in
    // the step that reaches the end of a clip that does not loop.
    bool Advance(float dt, std::vector<const ClipEvent*>& events);
    // Writes every track's value at the current time.
    void Sample() const;

  private:
    void Collect(float from, float to, bool include_from, std::vector<const ClipEvent*>& events) const;

    struct Bound {
        const FloatTrack* track;
        FloatSetter set;
    };
    struct BoundText {
        const TextTrack* track;
        TextSetter set;
    };
    struct BoundBool {
        const BoolTrack* track;
        BoolSetter set;
    };
    std::shared_ptr<const Clip> clip_;
    std::vector<Bound> floats_;
    std::vector<BoundText> texts_;
    std::vector<BoundBool> bools_;
    float time_ = 0;
    bool playing_ = false;
    bool begun_ = false;  // events at time 0 have been reported
    bool finished_ = false;
};

}  // namespace Anim
