#pragma once
// The scale of a dialog on a screen narrower than 16:9: min(1, aspect / 1.778).
#include <algorithm>

#include "core/ui/uiRootCtrl.h"

inline constexpr float kWideAspect = 1.778f;

inline float DialogScale() {
    const float aspect = uiRootCtrl::getActiveUIAspect();
    return aspect > 0 ? std::min(1.0f, aspect / kWideAspect) : 1.0f;
}
