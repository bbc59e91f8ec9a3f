/*
 * Turns a JSON object into an EmitterSettings, starting from the struct's defaults and overwriting
 * a field only when its key is present and valid. The helpers at the top test the shape of a
 * value, and the lambdas in FromJson pair that test with the write. A failing key is noted in
 * `bad` and parsing goes on, so with several bad keys the error names the one checked last.
 * Nothing half-read gets out: the filled struct is returned only if `bad` stayed empty.
 */
#include "platform/particles/EmitterSettings.h"

#include <cmath>

namespace Particles {
namespace {
bool Number(const nlohmann::ordered_json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}
bool Pair(const nlohmann::ordered_json& j) {
    return j.is_array() && j.size() == 2 && Number(j[0]) && Number(j[1]);
}
bool ColorValue(const nlohmann::ordered_json& j) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
    for (const auto& c : j) {
        if (!Number(c)) return false;
    }
    return true;
}
Engine::Color ToColor(const nlohmann::ordered_json& j) {
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
            j.size() == 4 ? j[3].get<float>() : 1.0f};
}
}  // namespace

std::optional<EmitterSettings> EmitterSettings::FromJson(const nlohmann::ordered_json& d, std::string* error) {
    EmitterSettings s;
    std::string bad;
    auto has = [&](const char* key) { return d.contains(key); };
    // `lowest` is inclusive, so a rate of 0 passes and -1 is refused. An absent key returns early
    // and is no error.
    auto number = [&](const char* key, float& out, float lowest) {
        if (!has(key)) return;
        if (!Number(d[key]) || d[key].get<float>() < lowest)
            bad = key;
        else
            out = d[key].get<float>();
    };
    // One number fills both ends: "size": 2 gives a = b = 2. With `ordered`, a two-element array
    // must also rise from 0 or more, so [0.5, 1] passes and [1, 0.5] is bad; size goes unordered
    // because it may shrink.
    auto pair = [&](const char* key, float& a, float& b, bool ordered) {
        if (!has(key)) return;
        const auto& j = d[key];
        if (Number(j)) {
            a = b = j.get<float>();
        } else if (Pair(j) &&
                   (!ordered || (j[0].get<float>() <= j[1].get<float>() && j[0].get<float>() >= 0))) {
            a = j[0].get<float>();
            b = j[1].get<float>();
        } else {
            bad = key;
        }
    };
    auto flag = [&](const char* key, bool& out) {
        if (!has(key)) return;
        if (!d[key].is_boolean())
            bad = key;
        else
            out = d[key].get<bool>();
    };
    auto text = [&](const char* key, std::string& out) {
        if (!has(key)) return;
        if (!d[key].is_string())
            bad = key;
        else
            out = d[key].get<std::string>();
    };
    // contains() is false for anything but an object, so without this test an array or a string
    // would pass as all defaults.
    if (!d.is_object()) {
        if (error) *error = "emitter settings are an object";
        return std::nullopt;
    }
    number("duration", s.duration, 0);
    flag("loop", s.loop);
    number("rate", s.rate, 0);
    pair("life", s.lifeMin, s.lifeMax, true);
    pair("speed", s.speedMin, s.speedMax, true);
    number("angle", s.angleDegrees, -1e9f);
    number("spread", s.spreadDegrees, 0);
    pair("size", s.sizeStart, s.sizeEnd, false);
    text("picture", s.picture);
    flag("playOnAwake", s.playOnAwake);
    text("sortingLayer", s.sortingLayer);
    if (has("gravity")) {
        if (Pair(d["gravity"]))
            s.gravity = {d["gravity"][0].get<float>(), d["gravity"][1].get<float>()};
        else
            bad = "gravity";
    }
    if (has("color")) {
        const auto& c = d["color"];
        // The two forms can't be confused: a single colour has 3 or 4 numbers, a start and end
        // pair has exactly 2 arrays. A single colour is used for both ends, so it stays constant
        // over the life.
        if (ColorValue(c))
            s.colorStart = s.colorEnd = ToColor(c);
        else if (c.is_array() && c.size() == 2 && ColorValue(c[0]) && ColorValue(c[1])) {
            s.colorStart = ToColor(c[0]);
            s.colorEnd = ToColor(c[1]);
        } else {
            bad = "color";
        }
    }
    for (const char* key : {"maxParticles", "sortingOrder", "seed"}) {
        if (!has(key)) continue;
        if (!d[key].is_number_integer() ||
            (std::string(key) != "sortingOrder" && d[key].get<long long>() < 0)) {
            bad = key;
            continue;
        }
        if (std::string(key) == "maxParticles")
            s.maxParticles = d[key].get<int>();
        else if (std::string(key) == "sortingOrder")
            s.sortingOrder = d[key].get<int>();
        else
            s.seed = d[key].get<std::uint64_t>();
    }
    if (has("bursts")) {
        if (!d["bursts"].is_array())
            bad = "bursts";
        else {
            for (const auto& b : d["bursts"]) {
                // A missing time or count falls back to a null value, which fails the number
                // tests. The order matters: value() throws on a non-object, and b["count"] and
                // b["time"] are read only once both are known to be there.
                if (!b.is_object() || !Number(b.value("time", nlohmann::ordered_json())) ||
                    !b.value("count", nlohmann::ordered_json()).is_number_integer() || b["count"].get<int>() < 0 ||
                    b["time"].get<float>() < 0) {
                    bad = "bursts";
                    break;
                }
                s.bursts.push_back({b["time"].get<float>(), b["count"].get<int>()});
            }
        }
    }
    if (!bad.empty()) {
        if (error) *error = "bad \"" + bad + "\"";
        return std::nullopt;
    }
    return s;
}

}  // namespace Particles
