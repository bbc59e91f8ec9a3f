#pragma once
// Readers for component settings in template files. Each leaves the field unchanged when the
// key is missing or holds the wrong type, so a template only names what differs from the
// defaults, and a bad value is logged once with the component and key.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/Math.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace UI::Settings {

void Read(const nlohmann::ordered_json& s, std::string_view key, float& out);
void Read(const nlohmann::ordered_json& s, std::string_view key, int& out);
void Read(const nlohmann::ordered_json& s, std::string_view key, bool& out);
void Read(const nlohmann::ordered_json& s, std::string_view key, std::string& out);
// [x, y, z] (z optional)
void Read(const nlohmann::ordered_json& s, std::string_view key, Engine::Vector3& out);
// "rrggbb", "rrggbbaa" or [r, g, b, a] with channels 0..1
void Read(const nlohmann::ordered_json& s, std::string_view key, Color& out);
void Read(const nlohmann::ordered_json& s, std::string_view key, Pivot& out);

// An enum from its name among `names` (index = value).
template <class E, std::size_t N>
void ReadEnum(const nlohmann::ordered_json& s, std::string_view key, E& out, const std::string_view (&names)[N]) {
    std::string text;
    Read(s, key, text);
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text) out = static_cast<E>(i);
    }
}

}  // namespace UI::Settings
