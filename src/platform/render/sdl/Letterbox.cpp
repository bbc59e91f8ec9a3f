/*
 * Nothing is cached: scale and offsets are worked out from the four sizes on each call, so both
 * mappings follow a resize at once.
 */
#include "platform/render/sdl/Letterbox.h"

#include <algorithm>

namespace Render {

float Letterbox::scale() const {
    // The fallback of 1 keeps ToDesign from dividing by zero. Otherwise the tighter side decides:
    // a 1136 by 1280 window gives min(1, 2) = 1.
    if (designWidth <= 0 || designHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return 1;
    return std::min(windowWidth / designWidth, windowHeight / designHeight);
}

float Letterbox::offsetX() const {
    return (windowWidth - designWidth * scale()) / 2;
}
float Letterbox::offsetY() const {
    return (windowHeight - designHeight * scale()) / 2;
}

Engine::Vector2 Letterbox::ToWindow(Engine::Vector2 design) const {
    const float s = scale();
    return {offsetX() + design.x * s, offsetY() + (designHeight - design.y) * s};
}

Engine::Vector2 Letterbox::ToDesign(Engine::Vector2 window) const {
    const float s = scale();
    return {(window.x - offsetX()) / s, designHeight - (window.y - offsetY()) / s};
}

}  // namespace Render
