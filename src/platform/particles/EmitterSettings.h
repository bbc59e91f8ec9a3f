#pragma once
// What an emitter does, as data:
//   {"duration": 1, "loop": true, "rate": 20, "bursts": [{"time": 0, "count": 30}],
//    "life": [0.5, 1], "speed": [1, 2], "angle": 90, "spread": 360, "gravity": [0, -1],
//    "size": [1, 0], "color": [[1, 1, 1, 1], [1, 1, 1, 0]], "picture": "fx_star",
//    "maxParticles": 200, "seed": 7, "playOnAwake": true,
//    "sortingLayer": "Effects", "sortingOrder": 50}
// Pairs are (min, max) for life and speed, (start, end) over the life for size and colour.
// Units: seconds, world units per second, degrees (angle 0 is +x, counter-clockwise).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"

namespace Particles {

struct Burst {
    float time = 0;
    int count = 0;
};

struct EmitterSettings {
    float duration = 1;  // one emission cycle, s
    bool loop = true;
    float rate = 10;  // particles per second
    std::vector<Burst> bursts;
    float lifeMin = 1, lifeMax = 1;
    float speedMin = 1, speedMax = 1;
    float angleDegrees = 90;
    float spreadDegrees = 360;
    Engine::Vector2 gravity{0, 0};
    float sizeStart = 1, sizeEnd = 1;
    Engine::Color colorStart = Engine::Color::White();
    Engine::Color colorEnd = Engine::Color::White();
    std::string picture;
    int maxParticles = 1000;
    std::uint64_t seed = 1;
    bool playOnAwake = true;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    // Keys not given keep their defaults; none, with `error` naming the key, on a wrong type
    // or value (negative rate, life or count, min above max, ...).
    static std::optional<EmitterSettings> FromJson(const nlohmann::ordered_json& data, std::string* error = nullptr);
};

}  // namespace Particles
