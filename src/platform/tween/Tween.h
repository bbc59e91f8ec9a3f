#pragma once
// The value-tween library: tweens reached through handles.
//
//   auto h = Tween::To([&] { return x; }, [&](float v) { x = v; }, 10.f, 0.5f)
//                .SetEase(Tween::Ease::OutBack).SetDelay(0.2f).OnComplete([] { ... });
//   Tween::Kill(h);
//
// A handle is a generational index: once its tween has ended (completed or killed) every call
// through it is a no-op and IsActive answers false, so callers may keep handles freely.
// Tweens run on scaled game time unless SetUpdate(true) puts them on real time; they advance
// in Tween::Update, which the engine's frame calls through the driver (see TweenDriver.h).
// The default curve is an ease-out quadratic. Tweens may be started, killed, paused and played
// from inside any callback; a tween started inside an update first moves on the next one.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ease/Ease.h"
#include "platform/engine/Ref.h"

namespace Tween {

inline constexpr Ease kDefaultEase = Ease::OutQuad;

enum class LoopType { Restart, Yoyo, Incremental };

// Up to four animated components (a float, a 2D/3D vector or a colour).
using Values = std::array<float, 4>;

class Sequence;

class Handle {
  public:
    Handle() = default;

    bool IsActive() const;   // started or waiting, not yet ended
    bool IsPlaying() const;  // active and not paused
    bool IsStarted() const;  // active and past its delay
    float Elapsed() const;   // seconds into the tween, after its delay and across loops

    Handle& SetEase(Ease ease);
    Handle& SetDelay(float seconds);
    Handle& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 loops forever
    Handle& SetUpdate(bool ignoreTimeScale);                         // true: real time
    Handle& SetSpeedBased(bool speedBased = true);                   // duration is units per second
    Handle& SetTarget(const void* target);                           // for the by-target calls
    // Ends the tween (OnKill runs) once `object` is destroyed: a setter that writes into an
    // object never runs after the object is gone.
    Handle& SetLink(const Engine::Object& object);
    Handle& SetRelative(bool relative = true);  // end value is an offset
    Handle& SetAutoKill(bool autoKill);         // false: stays at the end, can be played backwards
    Handle& From();                             // swap: jump to the end value and tween to the current one
    Handle& OnStart(std::function<void()> callback);
    Handle& OnUpdate(std::function<void()> callback);
    Handle& OnComplete(std::function<void()> callback);
    Handle& OnKill(std::function<void()> callback);
    Handle& OnRewind(std::function<void()> callback);

    void Kill(bool complete = false);
    void Complete();  // jumps to the end, completion callback included, then ends
    void Pause();
    void Play();
    void PlayForward();
    void PlayBackwards();  // back towards the start; OnRewind when it gets there
    void Rewind();         // to the start value, paused

    std::uint64_t Id() const { return id_; }
    friend bool operator==(const Handle&, const Handle&) = default;

  private:
    friend class Runner;
    friend class Sequence;
    explicit Handle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

// A timeline of tweens and callbacks played as one tween.
class Sequence {
  public:
    Sequence();
    Sequence& Append(Handle tween);  // after everything so far
    Sequence& Join(Handle tween);    // at the start of the last appended item
    Sequence& Insert(float at, Handle tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
    float Duration() const;
    Handle& handle() { return handle_; }
    operator Handle() const { return handle_; }

  private:
    Handle handle_;
};

// ---- starting tweens ---------------------------------------------------------------------

using FloatGetter = std::function<float()>;
using FloatSetter = std::function<void(float)>;

Handle To(FloatGetter getter, FloatSetter setter, float end, float duration);
// A float from one value to another with no getter (count-ups): the setter sees each value.
Handle Float(float from, float to, float duration, FloatSetter setter);
// A tween of `dimensions` components (1..4).
Handle ToValues(std::function<Values()> getter, std::function<void(const Values&)> setter, const Values& end,
                int dimensions, float duration);
// Moves a point through `waypoints` on a Catmull-Rom curve (starting from the getter's value),
// at constant speed along the curve.
Handle PathTo(std::function<Values()> getter, std::function<void(const Values&)> setter,
              std::vector<std::array<float, 3>> waypoints, float duration);
// Calls `callback` once after `delay` seconds, on real time unless told otherwise.
Handle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

// ---- by target and all -------------------------------------------------------------------

int Kill(const void* target, bool complete = false);
int Pause(const void* target);
int Play(const void* target);
bool IsTweening(const void* target);
int KillAll(bool complete = false);
// Ends (OnKill runs) every tween linked to one of `objects` or whose target is one of
// `targets`: leaving a scene ends the tweens of the objects that go with it.
int KillOwned(const std::vector<const Engine::Object*>& objects, const std::vector<const void*>& targets);
int ActiveCount();

// Advances every tween: `dt` of game time, `unscaledDt` of real time. The engine's frame calls
// it through the driver; tests without frames may call it directly.
void Update(float dt, float unscaledDt);
// Drops every tween without running any callback (the world is going away).
void Clear();

}  // namespace Tween
