#pragma once
// The frame loop's write access to the clock. Not for game code.
namespace Engine {

struct TimeControl {
    // Starts a new frame of `dt` real seconds; a negative or non-finite step counts as 0.
    static void Advance(double dt);
    static void Reset();
};

}  // namespace Engine
