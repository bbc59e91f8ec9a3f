/*
 * Converts colours between float channels and their hexadecimal or JSON forms. Text goes through
 * ParseHexColor, which ColorFromJson also uses for string values, and input of the wrong shape is
 * reported by an empty optional or false.
 */
#include "platform/engine/Color.h"

#include <cstdio>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1 and keeps that value when only six digits are given.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // In "ff8000" the pair at i = 2 is "80": 8 * 16 + 0 = 128, and 128 / 255 gives about 0.502
        // for green.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string ToHex(const Color& color) {
    auto byte = [](float v) {
        const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
        // Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, written "80".
        return static_cast<unsigned>(clamped * 255.f + 0.5f);
    };
    char buffer[7];
    std::snprintf(buffer, sizeof buffer, "%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
    return buffer;
}

bool ColorFromJson(const nlohmann::ordered_json& v, Color& out) {
    if (v.is_string()) {
        const auto c = ParseHexColor(v.get<std::string>());
        if (c) out = *c;
        return c.has_value();
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
    for (const auto& c : v) {
        if (!c.is_number()) return false;
    }
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.f};
    return true;
}

nlohmann::ordered_json ColorToJson(const Color& c) {
    return nlohmann::ordered_json::array({c.r, c.g, c.b, c.a});
}

}  // namespace Engine
