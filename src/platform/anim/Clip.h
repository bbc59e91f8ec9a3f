#pragma once
// An animation clip as data: float tracks (curves), stepped text tracks (pictures) and stepped
// bool tracks (active flags) on properties of the animated object or of a child by path, and
// events that call a handler by name at a time.
//
// Data:
//   {"name": "Show", "length": 1, "wrap": "once" | "loop" | "clampForever",
//    "tracks": [{"path": "Panel", "property": "position.x", "keys": [[0, 0], [0.5, 10, 0, 0]]},
//               {"property": "picture", "steps": [[0, "coin_a"], [0.25, "coin_b"]]},
//               {"path": "Glow", "property": "active", "steps": [[0, false], [0.5, true]]}],
//    "events": [{"time": 0.5, "function": "OnMiddleAnim"}, {"time": 1, "function": "OnEnd", "arg": 3}]}
// "length" defaults to the last key or event time.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/Curve.h"

namespace Anim {

enum class WrapMode { Once, Loop, ClampForever };

struct FloatTrack {
    std::string path;      // child path below the animated object, "" for itself
    std::string property;  // "position.x", "SpriteRenderer.color.a", ...
    Curve curve;
};
struct TextTrack {
    std::string path, property;
    SteppedTrack<std::string> steps;
};
struct BoolTrack {
    std::string path, property;
    SteppedTrack<bool> steps;
};

struct ClipEvent {
    float time = 0;
    std::string function;
    nlohmann::ordered_json argument;  // null: the handler takes no argument
};

struct Clip {
    std::string name;
    float length = 0;
    WrapMode wrap = WrapMode::Once;
    std::vector<FloatTrack> floats;
    std::vector<TextTrack> texts;
    std::vector<BoolTrack> bools;
    std::vector<ClipEvent> events;  // sorted by time

    // None, with `error` naming what is wrong, on bad data.
    static std::optional<Clip> FromJson(const nlohmann::ordered_json& data, std::string* error = nullptr);
    // A clip stored as a resource ("Anim/DialogShow"); null (logged) when missing or bad. A clip
    // without a name takes the path's last part.
    static std::shared_ptr<const Clip> Load(std::string_view path);
};

}  // namespace Anim
