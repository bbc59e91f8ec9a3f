#pragma once
// Fits the frame (640 high, 1136 wide for 16:9) into a window of any size keeping its aspect: the picture
// is scaled by one factor and centred, with bars on the two free sides. Drawing and hit testing
// both go through this one mapping, so a click lands where its button is drawn.
#include "platform/engine/Math.h"

namespace Render {

struct Letterbox {
    float designWidth = 1136, designHeight = 640;
    int windowWidth = 1136, windowHeight = 640;

    float scale() const;
    // Offsets of the drawn design area inside the window, in window pixels.
    float offsetX() const;
    float offsetY() const;

    // A design point (origin bottom left, y up) to window pixels (origin top left, y down).
    Engine::Vector2 ToWindow(Engine::Vector2 design) const;
    // The inverse: window pixels to design points.
    Engine::Vector2 ToDesign(Engine::Vector2 window) const;
};

}  // namespace Render
