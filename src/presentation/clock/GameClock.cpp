#include "presentation/clock/GameClock.h"

#include <algorithm>

#include "platform/engine/Time.h"

void GameClock::SetPaused(bool paused) {
    _paused = paused;
    listeners_.ForEach([](Listener& listener) { listener(_paused); });
}

GameClock::ListenerId GameClock::SubscribeOnPaused(Listener listener) {
    return listeners_.Add(std::move(listener));
}

void GameClock::UnsubscribeOnPaused(ListenerId id) {
    listeners_.Remove(id);
}

ENGINE_STATIC_ROUTINE Engine::Routine GameClock::WaitForSeconds(float time) {
    // A float time is a little off its decimal value (0.1f is 0.1000000015): a wait of 0.1 s
    // on a 1/30 s clock must end after three frames, not four.
    const double due = static_cast<double>(time) - kTimeTolerance * std::max(1.0, static_cast<double>(time));
    double counted = 0;
    double last = Engine::Time::timeAsDouble();
    // `last` moves on in every frame, so paused frames are never counted.
    while (counted < due) {
        const double now = Engine::Time::timeAsDouble();
        if (!_paused) counted += now - last;
        last = now;
        // Ends in the frame in which the count reaches the time, not one frame later.
        if (counted >= due) break;
        co_await Engine::WaitForEndOfFrame();
    }
}

Engine::RoutineRef GameClock::WaitForSeconds(Engine::Component* component, float time) {
    if (!component) return {};
    return component->StartCoroutine(WaitForSeconds(time));
}

ENGINE_STATIC_ROUTINE Engine::Routine GameClock::WaitUntilSeconds(float time) {
    co_await Engine::WaitForSeconds(time);
    while (_paused)
        co_await Engine::WaitForEndOfFrame();
}

Engine::RoutineRef GameClock::WaitUntilSeconds(Engine::Component* component, float time) {
    if (!component) return {};
    return component->StartCoroutine(WaitUntilSeconds(time));
}
