/*
 * Computes curve points whose height is relative to the start-to-end distance, so longer flights
 * arch higher in proportion.
 */
#include "presentation/paths/CurvedPath.h"

namespace CurvedPath {

Engine::Vector3 InnerPoint(Engine::Vector3 start, Engine::Vector3 end, float x, Engine::Vector3 direction,
                           float h) {
    const float d = Engine::Vector3::Distance(start, end);
    // From (0,0,0) to (10,0,0) with x = 0.5, h = 0.1 and kUp, this gives (5,1,0).
    return start + (end - start) * x + direction * (d * h);
}

std::array<Engine::Vector3, 4> Arch(Engine::Vector3 start, Engine::Vector3 end, float x1, float h1, float x2,
                                    float h2) {
    return {start, InnerPoint(start, end, x1, kUp, h1), InnerPoint(start, end, x2, kUp, h2), end};
}

}  // namespace CurvedPath
