#include "platform/ease/Ease.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace Tween {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The toolkit's bounce: its own breakpoints and first-arc factor.
float ToolkitBounce(float v) {
    if (v < 0.363636f) return 7.5685f * v * v;
    if (v < 0.727272f) {
        v -= 0.545454f;
        return 7.5625f * v * v + 0.75f;
    }
    if (v < 0.909090f) {
        v -= 0.818181f;
        return 7.5625f * v * v + 0.9375f;
    }
    v -= 0.9545454f;
    return 7.5625f * v * v + 0.984375f;
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // The end points are exact for every curve, so a tween lands on its target value.
    if (t == 0.f || t == 1.f) return t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart:
            return std::pow(t, 4.f);
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * std::pow(t, 4.f) : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case Ease::InQuint:
            return std::pow(t, 5.f);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * std::pow(t, 5.f) : 1 - std::pow(-2 * t + 2, 5.f) / 2;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.f) + kBack * std::pow(t - 1, 2.f);
        case Ease::InOutBack: {
            constexpr float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            return 1 - OutElastic(1 - t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return t < 0.5f ? (1 - OutElastic(1 - 2 * t)) / 2 : (1 + OutElastic(2 * t - 1)) / 2;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Spring:
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
                   (1 + 1.2f * (1 - t));
        case Ease::ToolkitEaseIn:
            return 1 - std::sin(0.5f * kPi * (1 - t));
        case Ease::ToolkitEaseOut:
            return std::sin(0.5f * kPi * t);
        case Ease::ToolkitEaseInOut:
            return std::clamp(t - std::sin(t * 2 * kPi) / (2 * kPi), 0.f, 1.f);
        case Ease::ToolkitBounceIn:
            return 1 - ToolkitBounce(1 - t);
        case Ease::ToolkitBounceOut:
            return ToolkitBounce(t);
    }
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    struct Entry {
        const char* name;
        Ease ease;
    };
    static constexpr Entry kNames[] = {
        {"linear", Ease::Linear},
        {"inquad", Ease::InQuad},
        {"outquad", Ease::OutQuad},
        {"inoutquad", Ease::InOutQuad},
        {"incubic", Ease::InCubic},
        {"outcubic", Ease::OutCubic},
        {"inoutcubic", Ease::InOutCubic},
        {"inquart", Ease::InQuart},
        {"outquart", Ease::OutQuart},
        {"inoutquart", Ease::InOutQuart},
        {"inquint", Ease::InQuint},
        {"outquint", Ease::OutQuint},
        {"inoutquint", Ease::InOutQuint},
        {"insine", Ease::InSine},
        {"outsine", Ease::OutSine},
        {"inoutsine", Ease::InOutSine},
        {"inexpo", Ease::InExpo},
        {"outexpo", Ease::OutExpo},
        {"inoutexpo", Ease::InOutExpo},
        {"incirc", Ease::InCirc},
        {"outcirc", Ease::OutCirc},
        {"inoutcirc", Ease::InOutCirc},
        {"inback", Ease::InBack},
        {"outback", Ease::OutBack},
        {"inoutback", Ease::InOutBack},
        {"inelastic", Ease::InElastic},
        {"outelastic", Ease::OutElastic},
        {"inoutelastic", Ease::InOutElastic},
        {"inbounce", Ease::InBounce},
        {"outbounce", Ease::OutBounce},
        {"inoutbounce", Ease::InOutBounce},
        {"spring", Ease::Spring},
        {"toolkiteasein", Ease::ToolkitEaseIn},
        {"toolkiteaseout", Ease::ToolkitEaseOut},
        {"toolkiteaseinout", Ease::ToolkitEaseInOut},
        {"toolkitbouncein", Ease::ToolkitBounceIn},
        {"toolkitbounceout", Ease::ToolkitBounceOut},
    };
    std::string key;
    for (const char c : name)
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key.rfind("ease", 0) == 0) key.erase(0, 4);
    for (const auto& entry : kNames) {
        if (key == entry.name) return entry.ease;
    }
    return std::nullopt;
}

}  // namespace Tween
