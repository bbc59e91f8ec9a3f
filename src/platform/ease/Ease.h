#pragma once
// The one set of easing curves, for the tweens and the UI toolkit's tweeners alike. Every curve
// maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between, which is their purpose.
#include <optional>
#include <string_view>

namespace Tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Spring,
    // The UI toolkit's own curves, by its own definitions (its Linear is Linear above).
    ToolkitEaseIn,
    ToolkitEaseOut,
    ToolkitEaseInOut,
    ToolkitBounceIn,
    ToolkitBounceOut,
};

// The eased fraction for a linear fraction t in [0, 1] (t outside is clamped).
float Evaluate(Ease ease, float t);

// Reads a curve's name as the key tables write it ("easeOutExpo", "linear", "easeinoutsine")
// or as the enum reads ("OutExpo"); case does not matter. None for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace Tween
