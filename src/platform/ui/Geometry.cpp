/*
 * Turns each of the nine pivots into a fraction of a rectangle's size, measured from its
 * bottom-left corner, and finds a pivot by its name.
 */
#include "platform/ui/Geometry.h"

namespace UI {

Engine::Vector2 PivotFraction(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft:
            return {0, 1};
        case Pivot::Top:
            return {0.5f, 1};
        case Pivot::TopRight:
            return {1, 1};
        case Pivot::Left:
            return {0, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1, 0.5f};
        case Pivot::BottomLeft:
            return {0, 0};
        case Pivot::Bottom:
            return {0.5f, 0};
        case Pivot::BottomRight:
            return {1, 0};
    }
    // Reached only by a value outside the enumerators, such as a cast integer, which then counts
    // as the centre.
    return {0.5f, 0.5f};
}

std::optional<Pivot> PivotFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Pivot> kNames[] = {
        {"TopLeft", Pivot::TopLeft},         {"Top", Pivot::Top},
        {"TopRight", Pivot::TopRight},       {"Left", Pivot::Left},
        {"Center", Pivot::Center},           {"Right", Pivot::Right},
        {"BottomLeft", Pivot::BottomLeft},   {"Bottom", Pivot::Bottom},
        {"BottomRight", Pivot::BottomRight},
    };
    // The match is exact and case-sensitive: "topleft" or an empty name finds nothing and gives
    // nullopt.
    for (const auto& [n, p] : kNames) {
        if (n == name) return p;
    }
    return std::nullopt;
}

}  // namespace UI
