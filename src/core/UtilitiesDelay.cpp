// Delayed actions on the engine's scaled clock.
#include "core/Utilities.h"

Engine::Routine Utilities::DelayAction(float dTime, std::function<void()> action) {
    co_await Engine::WaitForSeconds(dTime);
    if (action) action();
}
