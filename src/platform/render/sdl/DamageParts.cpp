#include "platform/render/sdl/DamageParts.h"

#include <limits>

namespace Render {

namespace {

// A joint box may waste this many pixels beyond its two boxes before they stay apart: drawing a
// part has a cost of its own (a pass over the list, a copy to the window).
constexpr long long kJoinSlack = 64 * 64;

long long Area(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}

SDL_Rect Joint(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// What joining costs beyond drawing the two apart; touching boxes always join.
long long Waste(const SDL_Rect& a, const SDL_Rect& b) {
    if (SDL_HasIntersection(&a, &b)) return std::numeric_limits<long long>::min();
    return Area(Joint(a, b)) - Area(a) - Area(b);
}

}  // namespace

std::vector<SDL_Rect> MergeDamage(const std::vector<SDL_Rect>& boxes, int maxParts) {
    std::vector<SDL_Rect> parts;
    // Joins the two parts whose joint box wastes least until no more than `limit` are left.
    const auto reduce = [&parts](std::size_t limit) {
        while (parts.size() > limit) {
            std::size_t bestA = 0, bestB = 1;
            long long best = std::numeric_limits<long long>::max();
            for (std::size_t a = 0; a < parts.size(); ++a)
                for (std::size_t b = a + 1; b < parts.size(); ++b)
                    if (const long long w = Waste(parts[a], parts[b]); w < best) {
                        best = w;
                        bestA = a;
                        bestB = b;
                    }
            parts[bestA] = Joint(parts[bestA], parts[bestB]);
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestB));
        }
    };
    const std::size_t limit = static_cast<std::size_t>(maxParts > 0 ? maxParts : 1);
    for (const SDL_Rect& box : boxes) {
        if (box.w <= 0 || box.h <= 0) continue;
        SDL_Rect grown = box;
        // A joined part may now touch others: keep joining until it stands alone.
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t i = 0; i < parts.size(); ++i)
                if (Waste(parts[i], grown) <= kJoinSlack) {
                    grown = Joint(parts[i], grown);
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
                    joined = true;
                    break;
                }
        }
        parts.push_back(grown);
        // Many small boxes apart from each other: keep the search short.
        if (parts.size() > 2 * limit) reduce(limit);
    }
    reduce(limit);
    return parts;
}

long long DamageArea(const std::vector<SDL_Rect>& parts) {
    long long area = 0;
    for (const SDL_Rect& p : parts)
        area += Area(p);
    return area;
}

}  // namespace Render
