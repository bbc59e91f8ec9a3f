// Delayed actions on the engine's scaled clock.
#include "core/util/Utilities.h"

// clang 14 cannot emit the function-type check of -fsanitize=function (part of UBSan) for a
// coroutine that is not a non-static member: the split coroutine parts land in other sections.
#if defined(__clang__)
#define MARZELLE_COROUTINE_NO_FUNCTION_CHECK __attribute__((no_sanitize("function")))
#else
#define MARZELLE_COROUTINE_NO_FUNCTION_CHECK
#endif

MARZELLE_COROUTINE_NO_FUNCTION_CHECK
Engine::Routine Utilities::DelayAction(float dTime, std::function<void()> action) {
    co_await Engine::WaitForSeconds(dTime);
    if (action) action();
}
