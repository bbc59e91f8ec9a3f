/*
 * Runs tweens from one pool of slots: a Handle packs a slot's index and generation and is looked
 * up again on use, so one that outlived its tween does nothing. Each update walks the live slots
 * in creation order; Advance counts the delay, Begin reads the start values, Apply writes the
 * eased value and Finish reports completion. Tweens put in a sequence are passed over by that walk
 * and placed by RunSequence from the sequence's own time. Ending a tween only marks its slot;
 * Sweep recycles it later, because callbacks may start and kill tweens while slots are in use.
 */
#include "platform/tween/Tween.h"

#include <unordered_set>

#include "platform/tween/TweenDriver.h"

#include "platform/engine/DeferredList.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <utility>

namespace Tween {

namespace {

enum class Kind { Value, Path, Call, Sequence };

// One entry of a sequence's timeline, placed at a fixed number of seconds from the sequence's
// start.
struct Item {
    double at = 0;
    std::uint64_t child = 0;  // a tween, or 0 for a callback
    std::function<void()> callback;
    // Used for callbacks only: it stops one from running again on later updates, when its time is
    // still in the past.
    bool fired = false;
};

using Point = std::array<float, 3>;

// One pooled tween. It is live while used and not ended; an ended slot keeps its contents until
// Sweep, so code further up the stack can still read it. The generation goes up with each reuse,
// which makes handles to the former tween fail.
struct Slot {
    std::uint32_t generation = 1;
    bool used = false;
    Kind kind = Kind::Value;

    // Settings.
    double duration = 0;  // or the speed, when speed based, until the tween starts
    double delay = 0;
    Ease ease = kDefaultEase;
    // A negative count repeats without end; SetLoops turns 0 into 1.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool speedBased = false;
    bool relative = false;
    bool autoKill = true;
    bool from = false;
    const void* target = nullptr;
    std::shared_ptr<const bool> link;  // the linked object's liveness, when linked
    const Engine::Object* linked = nullptr;
    std::function<void()> onStart, onUpdate, onComplete, onKill, onRewind, call;

    // State.
    bool started = false;
    bool paused = false;
    bool backwards = false;
    // Completed means the end was reached, ended means the tween is dead. Without auto kill a
    // tween can be completed and still live, ready to be played backwards or rewound.
    bool completed = false;
    bool ended = false;
    double delayElapsed = 0;
    double elapsed = 0;
    // The id of the sequence that drives this tween, or 0 for one that Update advances itself.
    std::uint64_t parent = 0;
    std::uint64_t bornIn = 0;  // the update during which it was made, if any

    // Values.
    int dimensions = 1;
    std::function<Values()> getter;
    std::function<void(const Values&)> setter;
    // Settled in Begin. Until then end may still be an offset (relative) or the value to come
    // from, and start matters only when there is no getter.
    Values start{}, end{}, change{};

    // Path: the points (the start first) and the curve length up to each sample.
    std::vector<Point> points;
    std::vector<float> lengths;

    // Sequence.
    std::vector<Item> items;
};

constexpr int kSamplesPerSegment = 16;

// Within this many seconds of a delay's or a tween's end counts as there: frame steps of a
// float clock add up to a hair below round figures.
constexpr double kTimeEpsilon = 1e-5;

// The curve runs from p1 (t = 0) to p2 (t = 1); p0 and p3 only shape the tangents there.
Point CatmullRom(const Point& p0, const Point& p1, const Point& p2, const Point& p3, float t) {
    Point out{};
    const float t2 = t * t;
    const float t3 = t2 * t;
    for (int i = 0; i < 3; ++i) {
        out[i] =
            0.5f * ((2 * p1[i]) + (-p0[i] + p2[i]) * t + (2 * p0[i] - 5 * p1[i] + 4 * p2[i] - p3[i]) * t2 +
                    (-p0[i] + 3 * p1[i] - 3 * p2[i] + p3[i]) * t3);
    }
    return out;
}

// The curve's point for a segment index and a fraction within it; the end points repeat so
// that the curve passes through the first and the last point.
Point CurvePoint(const std::vector<Point>& p, std::size_t segment, float t) {
    // The list must not be empty, or this wraps around. With three points, segment 1 uses the
    // indices 0, 1, 2 and 2.
    const std::size_t last = p.size() - 1;
    const Point& p0 = p[segment == 0 ? 0 : segment - 1];
    const Point& p1 = p[segment];
    const Point& p2 = p[std::min(segment + 1, last)];
    const Point& p3 = p[std::min(segment + 2, last)];
    return CatmullRom(p0, p1, p2, p3, t);
}

float Distance(const Point& a, const Point& b) {
    const float dx = a[0] - b[0];
    const float dy = a[1] - b[1];
    const float dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Adds up straight steps between samples, so that PathPointAt can turn a share of the length into
// a curve position. Three points make two segments and 2 * 16 + 1 = 33 entries, the first being 0.
// A single point leaves just that 0.
void BuildPathLengths(Slot& s) {
    s.lengths.assign(1, 0.f);
    if (s.points.size() < 2) return;
    Point previous = s.points[0];
    for (std::size_t seg = 0; seg + 1 < s.points.size(); ++seg) {
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            const Point p = CurvePoint(s.points, seg, static_cast<float>(k) / kSamplesPerSegment);
            s.lengths.push_back(s.lengths.back() + Distance(previous, p));
            previous = p;
        }
    }
}

// Gives the point at a share of the curve's length, not of its parameter, so unevenly spaced
// points don't change the speed. An eased value below 0 or above 1 is held at the end points.
Point PathPointAt(const Slot& s, float fraction) {
    if (s.points.size() < 2 || fraction <= 0) return s.points.front();
    if (fraction >= 1) return s.points.back();
    const float total = s.lengths.back();
    const float target = total * fraction;
    const auto it = std::lower_bound(s.lengths.begin(), s.lengths.end(), target);
    // At least 1, because the entry before it is read as the lower bound of the step.
    const auto index = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - s.lengths.begin()));
    const float a = s.lengths[index - 1];
    const float b = s.lengths[index];
    const float local = b > a ? (target - a) / (b - a) : 0.f;
    // Entry 0 is the start, so entry n closes step n - 1. Index 20 is step 19: segment 1, three
    // whole samples in, plus the local share of the fourth.
    const std::size_t seg = (index - 1) / kSamplesPerSegment;
    const float t = (static_cast<float>((index - 1) % kSamplesPerSegment) + local) / kSamplesPerSegment;
    return CurvePoint(s.points, seg, t);
}

// The playing time without the delay. A sequence counts once whatever its loop count; an endless
// tween gives infinity, which no elapsed time reaches, so it never finishes by itself.
double Total(const Slot& s) {
    if (s.kind == Kind::Sequence) return s.duration;
    if (s.loops < 0) return std::numeric_limits<double>::infinity();
    return s.duration * std::max(1, s.loops);
}

}  // namespace

// The one tween runner of the process (main thread only, like everything it moves).
class Runner {
  public:
    // The index is stored plus one, so a low half of 0 names no slot. Slot 0 in generation 1
    // becomes 0x100000001.
    static Handle MakeHandle(std::uint32_t generation, std::size_t index) {
        return Handle((static_cast<std::uint64_t>(generation) << 32) | (index + 1));
    }

    static Runner& Get() {
        static Runner runner;
        return runner;
    }

    Slot* Find(std::uint64_t id) {
        const auto index = static_cast<std::size_t>(id & 0xffffffffu);
        if (index == 0 || index > slots_.size()) return nullptr;
        Slot& s = slots_[index - 1];
        // An ended slot counts as gone at once, even before Sweep. Callers use this to learn
        // whether a callback killed the tween they were working on.
        if (!s.used || s.ended || s.generation != static_cast<std::uint32_t>(id >> 32)) return nullptr;
        return &s;
    }

    Handle New(Kind kind) {
        std::size_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            slots_.emplace_back();
            index = slots_.size() - 1;
        }
        Slot& s = slots_[index];
        const std::uint32_t generation = s.generation;
        // Clears every setting of the former user, but the generation must be carried over or old
        // handles would match again.
        s = Slot{};
        s.generation = generation;
        s.used = true;
        s.kind = kind;
        // Frames count from 1 during updates, so 0 never equals the current one and a tween made
        // outside an update moves in the next.
        s.bornIn = updating_ ? frame_ : 0;
        order_.Add(index);
        EnsureDriver();
        return Handle((static_cast<std::uint64_t>(generation) << 32) | (index + 1));
    }

    void End(Slot& s) {
        if (s.ended) return;
        // Marked before the children and onKill are handled, so a callback that kills this tween
        // again returns at once and onKill fires only once.
        s.ended = true;
        dirty_ = true;
        // A sequence takes its children with it, finished ones too, since Finish leaves those
        // alive.
        for (const Item& item : s.items) {
            if (Slot* child = Find(item.child)) End(*child);
        }
        Fire(s.onKill);
    }

    void Fire(const std::function<void()>& callback) {
        if (!callback) return;
        const auto copy = callback;  // the callback may replace its own slot's callbacks
        copy();
    }

    // Fixes the values a tween runs between. This happens after the delay, not at creation, so it
    // picks up whatever earlier tweens have written by then. The start callback comes last and may
    // kill the tween, so callers check for that afterwards.
    void Begin(Slot& s) {
        s.started = true;
        if (s.kind == Kind::Value || s.kind == Kind::Path) {
            Values current = s.getter ? s.getter() : s.start;
            if (s.kind == Kind::Path) {
                const Point first{current[0], current[1], current[2]};
                std::vector<Point> points{first};
                for (std::size_t i = 0; i < s.points.size(); ++i) {
                    // A first waypoint equal to the current position is dropped, since a doubled
                    // point would add a segment of no length.
                    if (i == 0 && Distance(s.points[0], first) < 1e-6f) continue;
                    points.push_back(s.points[i]);
                }
                s.points = std::move(points);
                BuildPathLengths(s);
                // Until now duration held the speed: a curve 10 units long at speed 5 takes 2
                // seconds. A speed of 0 gives duration 0, which jumps to the end.
                if (s.speedBased) s.duration = s.duration > 0 ? s.lengths.back() / s.duration : 0;
            } else {
                Values target = s.end;
                if (s.relative) {
                    for (int i = 0; i < s.dimensions; ++i)
                        target[static_cast<std::size_t>(i)] += current[i];
                }
                // Swapped after the relative offset is added, so a relative From tween starts at
                // current plus offset and ends at the current value.
                if (s.from) std::swap(current, target);
                s.start = current;
                s.end = target;
                float distance = 0;
                for (int i = 0; i < 4; ++i) {
                    const auto k = static_cast<std::size_t>(i);
                    // Unused dimensions get no change, so they add nothing to the distance that a
                    // speed is divided into.
                    s.change[k] = i < s.dimensions ? s.end[k] - s.start[k] : 0.f;
                    distance += s.change[k] * s.change[k];
                }
                if (s.speedBased) s.duration = s.duration > 0 ? std::sqrt(distance) / s.duration : 0;
            }
        }
        Fire(s.onStart);
    }

    // Puts the tween's value at `position` seconds (after its delay).
    void Apply(Slot& s, double position) {
        if (s.kind == Kind::Call || s.kind == Kind::Sequence || !s.setter) return;
        int cycle = 0;
        double fraction = 1;
        const double total = Total(s);
        if (s.duration > 0) {
            // The last cycle is kept at its full end here. Three loops of 1 second at position 3
            // would otherwise give cycle 3, fraction 0, and snap back to the start.
            if (position >= total) {
                cycle = std::max(1, s.loops) - 1;
                fraction = 1;
            } else {
                // With a duration of 1, position 2.5 is cycle 2, fraction 0.5. A zero duration
                // skips all this and leaves fraction at 1, the end value.
                cycle = static_cast<int>(std::floor(position / s.duration));
                fraction = (position - cycle * s.duration) / s.duration;
            }
        }
        // Odd cycles run back, so two yoyo loops finish on the start value rather than the end.
        if (s.loopType == LoopType::Yoyo && cycle % 2 == 1) fraction = 1 - fraction;
        const float eased = Evaluate(s.ease, static_cast<float>(fraction));
        if (s.kind == Kind::Path) {
            const Point p = PathPointAt(s, eased);
            s.setter(Values{p[0], p[1], p[2], 0});
            return;
        }
        // Incremental loops start each cycle where the last one stopped: from 0 to 10, cycle 2 at
        // eased 0.5 gives 20 + 5 = 25.
        const int step = s.loopType == LoopType::Incremental ? cycle : 0;
        Values v{};
        for (std::size_t i = 0; i < 4; ++i) {
            const float base = s.start[i] + s.change[i] * static_cast<float>(step);
            // The ends are written as given, so a tween lands exactly on its end value.
            if (eased == 1.f && step == 0) {
                v[i] = s.end[i];
            } else if (eased == 0.f) {
                v[i] = base;
            } else {
                v[i] = base + s.change[i] * eased;
            }
        }
        s.setter(v);
    }

    void Finish(Slot& s) {
        if (s.completed) return;
        // Set before the callbacks, so one that completes the tween again doesn't fire them twice.
        s.completed = true;
        Fire(s.call);
        Fire(s.onComplete);
        // A child stays alive at its end, because its sequence owns it and ends it along with
        // itself.
        if (s.autoKill && s.parent == 0) End(s);
    }

    // Advances one top-level tween.
    void Advance(Slot& s, double dt) {
        // Must come before anything that calls the getter or setter, as these may point into the
        // destroyed object.
        if (s.link && !*s.link) {
            End(s);
            return;
        }
        if (!s.started) {
            s.delayElapsed += dt;
            if (s.delayElapsed < s.delay - kTimeEpsilon) return;
            // Time past the delay goes into the tween: a 0.5 second delay reached at 0.52 starts
            // it 0.02 in. The clamp covers a delay accepted slightly early through the epsilon.
            dt = std::max(0.0, s.delayElapsed - s.delay);
            Begin(s);
            if (s.ended) return;
        }
        if (s.kind == Kind::Sequence) {
            s.elapsed = std::min(s.elapsed + dt, s.duration);
            if (s.elapsed >= s.duration - kTimeEpsilon) s.elapsed = s.duration;
            RunSequence(s);
            if (!s.ended && s.elapsed >= s.duration) Finish(s);
            return;
        }
        if (s.backwards) {
            s.elapsed = std::max(0.0, s.elapsed - dt);
            Apply(s, s.elapsed);
            if (s.elapsed <= 0) {
                // Back at the start the tween pauses instead of completing, so it stays available
                // until it is played or killed.
                s.paused = true;
                Fire(s.onRewind);
            }
            return;
        }
        if (s.completed) return;  // kept at its end (no auto kill) until played again
        const double total = Total(s);
        // A delayed call has duration 0, so its total is 0 and it finishes in the same step in
        // which its delay ends.
        s.elapsed = std::min(s.elapsed + dt, total);
        if (s.elapsed >= total - kTimeEpsilon) s.elapsed = total;
        Apply(s, s.elapsed);
        if (s.ended) return;
        Fire(s.onUpdate);
        if (!s.ended && s.elapsed >= total) Finish(s);
    }

    // Places every due item from the sequence's elapsed time instead of adding up frame steps, so
    // one large step, as in Complete, also brings skipped items to their ends. Items run in the
    // order they were added, not by time.
    void RunSequence(Slot& seq) {
        for (std::size_t i = 0; i < seq.items.size(); ++i) {
            if (seq.ended) return;
            const Item item = seq.items[i];
            const double local = seq.elapsed - item.at;
            if (local < 0) continue;
            if (item.child == 0) {
                if (!seq.items[i].fired) {
                    seq.items[i].fired = true;
                    Fire(item.callback);
                }
                continue;
            }
            Slot* child = Find(item.child);
            if (!child || child->completed) continue;
            if (child->link && !*child->link) {
                End(*child);
                continue;
            }
            // A child at 1.0 with a delay of 0.5 is 0.25 seconds in when the sequence stands at
            // 1.75.
            double inside = local - child->delay;
            if (inside < -kTimeEpsilon) continue;
            inside = std::max(0.0, inside);
            if (!child->started) {
                Begin(*child);
                // Looked up again after each call that can run callbacks, since any of them may
                // have killed the child.
                if ((child = Find(item.child)) == nullptr) continue;
            }
            const double total = Total(*child);
            child->elapsed = inside >= total - kTimeEpsilon ? total : inside;
            Apply(*child, child->elapsed);
            if ((child = Find(item.child)) == nullptr) continue;
            Fire(child->onUpdate);
            if ((child = Find(item.child)) != nullptr && child->elapsed >= total) Finish(*child);
        }
    }

    // Tweens move in the order they were made, whatever slots they reuse, so that a later tween
    // of a property always sees the earlier one's value of this frame.
    void Update(double dt, double unscaledDt) {
        updating_ = true;
        ++frame_;
        // Callbacks may start and kill tweens: a new one moves from the next update on.
        order_.ForEach([&](std::size_t index) {
            Slot& s = slots_[index];
            // Children are left to their sequence; advancing them here too would move them twice.
            // Tweens born in this update wait for the next.
            if (!s.used || s.ended || s.paused || s.parent != 0 || s.bornIn == frame_) return;
            Advance(s, s.ignoreTimeScale ? unscaledDt : dt);
        });
        updating_ = false;
        Sweep();
    }

    void Sweep() {
        if (!dirty_) return;
        dirty_ = false;
        // The order list must be cleaned before the slots are reset: the test reads the ended
        // flag, which the reset clears.
        order_.RemoveIf([this](std::size_t i) { return slots_[i].used && slots_[i].ended; });
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            Slot& s = slots_[i];
            if (s.used && s.ended) {
                // Raising the generation is what invalidates the handles still held to this slot.
                const std::uint32_t generation = s.generation + 1;
                s = Slot{};
                s.generation = generation;
                free_.push_back(i);
            }
        }
    }

    // Visits children of sequences as well, unlike the Kill functions, which leave those to their
    // sequence.
    template <class F>
    int ForTarget(const void* target, F f) {
        int n = 0;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            Slot& s = slots_[i];
            if (s.used && !s.ended && s.target == target) {
                f(s);
                ++n;
            }
        }
        return n;
    }

    int Active() {
        int n = 0;
        for (const Slot& s : slots_)
            n += s.used && !s.ended && s.parent == 0;
        return n;
    }

    std::deque<Slot>& Slots() { return slots_; }

    // Swept at the next update: a caller up the stack may still hold a slot.
    void Clear() {
        for (Slot& s : slots_) {
            if (s.used && !s.ended) s.ended = true;
        }
        dirty_ = true;
    }

  private:
    std::deque<Slot> slots_;  // a deque: callbacks may add tweens while references are held
    std::vector<std::size_t> free_;
    Engine::DeferredList<std::size_t> order_;  // live slots in the order their tweens were made
    bool dirty_ = false;
    bool updating_ = false;
    std::uint64_t frame_ = 0;
};

namespace {
Slot* Lookup(std::uint64_t id) {
    return Runner::Get().Find(id);
}
}  // namespace

// ---- Handle -------------------------------------------------------------------------------

bool Handle::IsActive() const {
    return Lookup(id_) != nullptr;
}
bool Handle::IsPlaying() const {
    const Slot* s = Lookup(id_);
    // A tween waiting out its delay counts as playing; one kept at its end does not, unless it
    // runs backwards.
    return s && !s->paused && !(s->completed && !s->backwards);
}
bool Handle::IsStarted() const {
    const Slot* s = Lookup(id_);
    return s && s->started;
}
float Handle::Elapsed() const {
    const Slot* s = Lookup(id_);
    return s ? static_cast<float>(s->elapsed) : 0.f;
}

// A setter on a dead tween does nothing and still returns the handle, so chains need no checks.
#define MARZELLE_TWEEN_SET(statement) \
    if (Slot* s = Lookup(id_)) {      \
        statement;                    \
    }                                 \
    return *this

Handle& Handle::SetEase(Ease ease) {
    MARZELLE_TWEEN_SET(s->ease = ease);
}
Handle& Handle::SetDelay(float seconds) {
    // Ignored once started, as for speed, relative and From: Begin has already used these
    // settings.
    MARZELLE_TWEEN_SET(if (!s->started) s->delay = std::max(0.f, seconds));
}
Handle& Handle::SetLoops(int loops, LoopType type) {
    MARZELLE_TWEEN_SET(s->loops = loops == 0 ? 1 : loops; s->loopType = type);
}
Handle& Handle::SetUpdate(bool ignoreTimeScale) {
    MARZELLE_TWEEN_SET(s->ignoreTimeScale = ignoreTimeScale);
}
Handle& Handle::SetSpeedBased(bool speedBased) {
    MARZELLE_TWEEN_SET(if (!s->started) s->speedBased = speedBased);
}
Handle& Handle::SetTarget(const void* target) {
    MARZELLE_TWEEN_SET(s->target = target);
}
Handle& Handle::SetLink(const Engine::Object& object) {
    // The shared flag tells whether the object lives. The raw pointer is only compared, in
    // KillOwned, and never followed.
    MARZELLE_TWEEN_SET(s->link = object.liveness(); s->linked = &object);
}
Handle& Handle::SetRelative(bool relative) {
    MARZELLE_TWEEN_SET(if (!s->started) s->relative = relative);
}
Handle& Handle::SetAutoKill(bool autoKill) {
    MARZELLE_TWEEN_SET(s->autoKill = autoKill);
}
Handle& Handle::From() {
    MARZELLE_TWEEN_SET(if (!s->started) s->from = true);
}
Handle& Handle::OnStart(std::function<void()> callback) {
    MARZELLE_TWEEN_SET(s->onStart = std::move(callback));
}
Handle& Handle::OnUpdate(std::function<void()> callback) {
    MARZELLE_TWEEN_SET(s->onUpdate = std::move(callback));
}
Handle& Handle::OnComplete(std::function<void()> callback) {
    MARZELLE_TWEEN_SET(s->onComplete = std::move(callback));
}
Handle& Handle::OnKill(std::function<void()> callback) {
    MARZELLE_TWEEN_SET(s->onKill = std::move(callback));
}
Handle& Handle::OnRewind(std::function<void()> callback) {
    MARZELLE_TWEEN_SET(s->onRewind = std::move(callback));
}
#undef MARZELLE_TWEEN_SET

// With complete set, the completion callbacks run before onKill. Completing usually kills the
// tween through auto kill, hence the second lookup.
void Handle::Kill(bool complete) {
    Slot* s = Lookup(id_);
    if (!s) return;
    if (complete) {
        Complete();
        if ((s = Lookup(id_)) == nullptr) return;
    }
    Runner::Get().End(*s);
}

void Handle::Complete() {
    Slot* s = Lookup(id_);
    if (!s || s->completed) return;
    auto& runner = Runner::Get();
    if (s->link && !*s->link) return runner.End(*s);  // nothing left to write into
    // Completing skips any delay left, but the start values must be read first or there is no end
    // value to write.
    if (!s->started) {
        runner.Begin(*s);
        if ((s = Lookup(id_)) == nullptr) return;
    }
    if (s->kind == Kind::Sequence) {
        s->elapsed = s->duration;
        runner.RunSequence(*s);
    } else if (std::isfinite(Total(*s))) {
        s->elapsed = Total(*s);
        runner.Apply(*s, s->elapsed);
    }
    if ((s = Lookup(id_)) != nullptr) runner.Finish(*s);
}

void Handle::Pause() {
    if (Slot* s = Lookup(id_)) s->paused = true;
}
void Handle::Play() {
    if (Slot* s = Lookup(id_)) s->paused = false;
}
void Handle::PlayForward() {
    if (Slot* s = Lookup(id_)) {
        s->paused = false;
        // Only a tween that was running backwards is reopened, so one already completed forwards
        // stays completed.
        if (s->backwards) {
            s->backwards = false;
            s->completed = false;
        }
    }
}
// Runs back from the current time. A finished tween can do so only with auto kill off, since
// otherwise its slot is already gone.
void Handle::PlayBackwards() {
    if (Slot* s = Lookup(id_)) {
        if (s->kind == Kind::Sequence || s->kind == Kind::Call) return;  // timelines only run forwards
        s->paused = false;
        s->backwards = true;
        s->completed = false;
    }
}
void Handle::Rewind() {
    Slot* s = Lookup(id_);
    if (!s) return;
    if (s->link && !*s->link) return Runner::Get().End(*s);
    s->paused = true;
    s->backwards = false;
    s->completed = false;
    s->elapsed = 0;
    // Before Begin the start values are unknown, so nothing is written.
    if (s->started) Runner::Get().Apply(*s, 0);
}

// ---- Sequence -----------------------------------------------------------------------------

Sequence::Sequence() : handle_(Runner::Get().New(Kind::Sequence)) {}

namespace {
// An endless child counts for one cycle, so that the sequence itself keeps a finite length.
double ChildLength(const Slot& child) {
    const double total = Total(child);
    return child.delay + (std::isfinite(total) ? total : child.duration);
}
}  // namespace

// The child's length is measured now, so its delay, duration and loops must be set before it is
// added. A dead, already owned or self-referring child, or a started sequence, leaves everything
// unchanged.
Sequence& Sequence::Insert(float at, Handle tween) {
    Slot* seq = Lookup(handle_.Id());
    Slot* child = Lookup(tween.Id());
    if (!seq || !child || child == seq || child->parent != 0 || seq->started) return *this;
    child->parent = handle_.Id();
    const double start = std::max(0.f, at);
    seq->items.push_back({start, tween.Id(), {}, false});
    // In a 1 second sequence, a 1 second child inserted at 0.5 with a delay of 0.25 stretches it
    // to 1.75.
    seq->duration = std::max(seq->duration, start + ChildLength(*child));
    return *this;
}

Sequence& Sequence::Append(Handle tween) {
    const Slot* seq = Lookup(handle_.Id());
    return seq ? Insert(static_cast<float>(seq->duration), tween) : *this;
}

Sequence& Sequence::Join(Handle tween) {
    const Slot* seq = Lookup(handle_.Id());
    if (!seq) return *this;
    // Starts with the item added last, callbacks included. An interval is not an item, so joining
    // after one still goes back to the item before it.
    const float at = seq->items.empty() ? 0.f : static_cast<float>(seq->items.back().at);
    return Insert(at, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the length grows. A later Append starts after the gap, and a trailing interval
    // postpones the completion.
    if (Slot* seq = Lookup(handle_.Id()); seq && !seq->started) seq->duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    const Slot* seq = Lookup(handle_.Id());
    return seq ? InsertCallback(static_cast<float>(seq->duration), std::move(callback)) : *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (Slot* seq = Lookup(handle_.Id()); seq && !seq->started) {
        const double start = std::max(0.f, at);
        seq->items.push_back({start, 0, std::move(callback), false});
        seq->duration = std::max(seq->duration, start);
    }
    return *this;
}

float Sequence::Duration() const {
    const Slot* seq = Lookup(handle_.Id());
    return seq ? static_cast<float>(seq->duration) : 0.f;
}

// ---- starting tweens ------------------------------------------------------------------------

Handle ToValues(std::function<Values()> getter, std::function<void(const Values&)> setter, const Values& end,
                int dimensions, float duration) {
    Handle h = Runner::Get().New(Kind::Value);
    Slot* s = Lookup(h.Id());
    s->getter = std::move(getter);
    s->setter = std::move(setter);
    s->end = end;
    s->dimensions = std::clamp(dimensions, 1, 4);
    s->duration = std::max(0.f, duration);
    return h;
}

Handle To(FloatGetter getter, FloatSetter setter, float end, float duration) {
    return ToValues(
        [g = std::move(getter)] {
            return Values{g(), 0, 0, 0};
        },
        [f = std::move(setter)](const Values& v) { f(v[0]); }, Values{end, 0, 0, 0}, 1, duration);
}

Handle Float(float from, float to, float duration, FloatSetter setter) {
    Handle h = ToValues(
        nullptr, [f = std::move(setter)](const Values& v) { f(v[0]); }, Values{to, 0, 0, 0}, 1, duration);
    // With no getter, Begin takes this as the current value.
    Lookup(h.Id())->start = Values{from, 0, 0, 0};
    return h;
}

Handle PathTo(std::function<Values()> getter, std::function<void(const Values&)> setter,
              std::vector<std::array<float, 3>> waypoints, float duration) {
    Handle h = Runner::Get().New(Kind::Path);
    Slot* s = Lookup(h.Id());
    s->getter = std::move(getter);
    s->setter = std::move(setter);
    s->points = std::move(waypoints);
    s->dimensions = 3;
    s->duration = std::max(0.f, duration);
    return h;
}

// Even with no delay the callback runs in an update, never inside this call.
Handle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    Handle h = Runner::Get().New(Kind::Call);
    Slot* s = Lookup(h.Id());
    s->call = std::move(callback);
    s->delay = std::max(0.f, delay);
    s->ignoreTimeScale = ignoreTimeScale;
    s->ease = Ease::Linear;
    return h;
}

// ---- by target ------------------------------------------------------------------------------

int Kill(const void* target, bool complete) {
    // Handles are collected first because killing runs callbacks that may add or end tweens; one
    // that ended meanwhile is then simply not found, though it still counts in the result.
    std::vector<Handle> found;
    auto& runner = Runner::Get();
    auto& slots = runner.Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        if (s.used && !s.ended && s.target == target && s.parent == 0) {
            found.push_back(Runner::MakeHandle(s.generation, i));
        }
    }
    for (Handle& h : found)
        h.Kill(complete);
    return static_cast<int>(found.size());
}

int Pause(const void* target) {
    return Runner::Get().ForTarget(target, [](Slot& s) { s.paused = true; });
}

int Play(const void* target) {
    return Runner::Get().ForTarget(target, [](Slot& s) { s.paused = false; });
}

bool IsTweening(const void* target) {
    return Runner::Get().ForTarget(target, [](Slot&) {}) > 0;
}

int KillAll(bool complete) {
    std::vector<Handle> found;
    auto& slots = Runner::Get().Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        if (s.used && !s.ended && s.parent == 0) {
            found.push_back(Runner::MakeHandle(s.generation, i));
        }
    }
    for (Handle& h : found)
        h.Kill(complete);
    return static_cast<int>(found.size());
}

// Ends each top-level tween linked to one of the objects or aimed at one of the targets. The
// pointers are only compared, so they are not followed here.
int KillOwned(const std::vector<const Engine::Object*>& objects, const std::vector<const void*>& targets) {
    const std::unordered_set<const Engine::Object*> linked(objects.begin(), objects.end());
    const std::unordered_set<const void*> targeted(targets.begin(), targets.end());
    std::vector<Handle> found;
    auto& slots = Runner::Get().Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        if (!s.used || s.ended || s.parent != 0) continue;
        // The null tests keep tweens without a link or target from matching a null in the lists.
        if ((s.linked && linked.contains(s.linked)) || (s.target && targeted.contains(s.target)))
            found.push_back(Runner::MakeHandle(s.generation, i));
    }
    for (Handle& h : found)
        h.Kill();
    return static_cast<int>(found.size());
}

int ActiveCount() {
    return Runner::Get().Active();
}

void Clear() {
    Runner::Get().Clear();
}

void Update(float dt, float unscaledDt) {
    // A negative step counts as no time, so a clock running back can't undo progress.
    Runner::Get().Update(std::max(0.f, dt), std::max(0.f, unscaledDt));
}

}  // namespace Tween
