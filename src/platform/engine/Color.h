#pragma once
// A colour with straight alpha, each channel 0..1: what widgets, sprite renderers, materials and
// animation tracks share.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Reads "rrggbb" or "rrggbbaa" (hexadecimal, either case); none for anything else.
std::optional<Color> ParseHexColor(std::string_view hex);

// Writes the colour as six lower-case hexadecimal digits (alpha is not written).
std::string ToHex(const Color& color);

// Reads "rrggbb", "rrggbbaa" or [r, g, b(, a)] with channels 0..1; false (and `out` unchanged)
// for anything else.
bool ColorFromJson(const nlohmann::ordered_json& value, Color& out);
// Writes [r, g, b, a].
nlohmann::ordered_json ColorToJson(const Color& color);

}  // namespace Engine
