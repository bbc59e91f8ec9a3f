#pragma once
// The four-point curved paths the flights follow: start, two inner control points pushed off
// the straight line, end. An inner point sits at a fraction x of the way and is raised along a
// direction by h times the start-to-end distance.
#include <array>

#include "platform/engine/Math.h"

namespace CurvedPath {

inline constexpr Engine::Vector3 kUp{0, 1, 0};
inline constexpr Engine::Vector3 kRight{1, 0, 0};
inline constexpr Engine::Vector3 kLeft{-1, 0, 0};

// start + (end - start) * x + direction * (|end - start| * h)
Engine::Vector3 InnerPoint(Engine::Vector3 start, Engine::Vector3 end, float x, Engine::Vector3 direction,
                           float h);

// S, C1, C2, E with both inner points raised upwards.
std::array<Engine::Vector3, 4> Arch(Engine::Vector3 start, Engine::Vector3 end, float x1, float h1, float x2,
                                    float h2);

}  // namespace CurvedPath
