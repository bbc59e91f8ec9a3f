#pragma once
// A process-wide clock with a pause flag. Its waits count scaled game time only while the
// clock runs, so the coin and star flights can be frozen as a whole; objects that carry a
// PauseTween have their tweens follow the same flag.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/DeferredList.h"
#include "platform/engine/Routine.h"

class GameClock {
  public:
    using Listener = std::function<void(bool)>;
    // Identifies one subscription to OnPaused; 0 is none.
    using ListenerId = Engine::DeferredList<Listener>::Id;

    static bool Paused() { return _paused; }
    // Stores the flag, then tells every listener the stored value (also when it did not change).
    // A listener unsubscribed during the call is not told; one subscribed during it hears from
    // the next write on.
    static void SetPaused(bool paused);

    static ListenerId SubscribeOnPaused(Listener listener);
    static void UnsubscribeOnPaused(ListenerId id);

    // Ends once `time` seconds of game time have passed while the clock ran (to within
    // kTimeTolerance of the time, per second of it, for the float rounding of `time`).
    static Engine::Routine WaitForSeconds(float time);
    static Engine::RoutineRef WaitForSeconds(Engine::Component* component, float time);
    // Waits `time` seconds of game time, then for as long as the clock is paused.
    static Engine::Routine WaitUntilSeconds(float time);
    static Engine::RoutineRef WaitUntilSeconds(Engine::Component* component, float time);

  private:
    static constexpr double kTimeTolerance = 1e-6;

    static inline bool _paused = false;
    static inline Engine::DeferredList<Listener> listeners_;
};
