#pragma once
// Turns SDL's events into the engine's input: the left button and touches become pointer
// press, move and release in design pixels (through the window's letterbox, so a click lands on
// what is drawn under it), the wheel becomes scroll steps, Escape is the back key, and other
// keys reach the developer screens. Closing the window asks the application to quit.
#include "platform/render/sdl/Letterbox.h"

namespace Render {

struct PumpResult {
    bool quit = false;  // the window was closed
    bool resized = false;
    bool exposed = false;        // the window must be drawn again (shown, uncovered, resized)
    bool screenshotKey = false;  // F12
};

PumpResult PumpEvents(const Letterbox& box);

}  // namespace Render
