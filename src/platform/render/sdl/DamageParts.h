#pragma once
// The parts of a frame to draw again, from the boxes of what changed in it: boxes that touch, or
// whose joint box wastes little, become one part, and the rest stay apart, so a ticker at the top
// and a count-up at the bottom are two small parts instead of one over the whole frame.
#include <SDL.h>

#include <vector>

namespace Render {

// At most this many parts: past it the two whose joint box wastes least are joined.
inline constexpr int kMaxDamageParts = 8;

// The parts covering every box given (boxes without area are left out); they may overlap.
std::vector<SDL_Rect> MergeDamage(const std::vector<SDL_Rect>& boxes, int maxParts = kMaxDamageParts);

// The pixels the parts cover, counting overlaps twice (what drawing them costs).
long long DamageArea(const std::vector<SDL_Rect>& parts);

}  // namespace Render
