#pragma once
// Runs frames until a condition holds, for tests that wait on real exchanges (a server on
// loopback, a worker thread). Each frame steps the game clock by `dt`; the wait gives up after a
// real-time deadline so that a lost answer fails the test instead of hanging it. Network
// time-outs run on their own steady clock, so frames may come as fast as the machine allows.
#include <chrono>
#include <functional>

#include "platform/engine/Engine.h"

namespace TestSupport {

inline bool FramesUntil(const std::function<bool()>& done, double dt = 0.1,
                        std::chrono::milliseconds deadline = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Engine::Frame(dt);
    }
    return true;
}

}  // namespace TestSupport
