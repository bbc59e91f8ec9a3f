/*
 * Builds a Clip from JSON and checks it on the way. Each track goes to one of three lists: "keys"
 * makes a float curve, the property "active" makes bool steps, and anything else makes text steps.
 * The latest key, step or event time is gathered along the way and becomes the length unless the
 * data gives one. The first error ends the parse, so a caller never receives a partly filled clip.
 * Load adds the resource lookup, the logging and a fallback name.
 */
#include "platform/anim/Clip.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace Anim {
namespace {

// The match is exact, including case; an unknown name gives nullopt, which FromJson reports as an
// error.
std::optional<WrapMode> WrapFromName(const std::string& name) {
    if (name == "once") return WrapMode::Once;
    if (name == "loop") return WrapMode::Loop;
    if (name == "clampForever") return WrapMode::ClampForever;
    return std::nullopt;
}

// `is_value` checks the JSON type before get<T> converts it, so a wrong type ends in `why` rather
// than in an exception. One bad step rejects the whole list.
template <class T, class Check>
std::optional<SteppedTrack<T>> StepsFromJson(const nlohmann::ordered_json& list, Check is_value, std::string& why) {
    // A track without "steps" arrives here as a null value and gets this message too.
    if (!list.is_array() || list.empty()) {
        why = "\"steps\" needs a list of [time, value]";
        return std::nullopt;
    }
    std::vector<Step<T>> steps;
    for (const auto& s : list) {
        if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !is_value(s[1])) {
            why = "a step is [time, value] of the property's type";
            return std::nullopt;
        }
        steps.push_back({s[0].get<float>(), s[1].get<T>()});
    }
    return SteppedTrack<T>(std::move(steps));
}

}  // namespace

std::optional<Clip> Clip::FromJson(const nlohmann::ordered_json& data, std::string* error) {
    std::string why;
    // Reads `why` by reference, so the message must be stored before the call. Curve::FromJson and
    // StepsFromJson write to the same string.
    auto fail = [&]() -> std::optional<Clip> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!data.is_object()) {
        why = "a clip is an object";
        return fail();
    }
    Clip clip;
    clip.name = data.value("name", std::string());
    // Without "wrap" the clip keeps the default Once. A value that is not a string is handled like
    // an unknown name.
    if (const auto w = data.find("wrap"); w != data.end()) {
        const auto mode = w->is_string() ? WrapFromName(w->get<std::string>()) : std::nullopt;
        if (!mode) {
            why = "\"wrap\" is once, loop or clampForever";
            return fail();
        }
        clip.wrap = *mode;
    }
    float last = 0;
    const nlohmann::ordered_json tracks = data.value("tracks", nlohmann::ordered_json::array());
    for (const auto& t : tracks) {
        if (!t.is_object() || !t.contains("property") || !t["property"].is_string()) {
            why = "a track needs a \"property\"";
            return fail();
        }
        const std::string path = t.value("path", std::string());
        const std::string property = t["property"].get<std::string>();
        // "keys" is tested before the property name, so a track that has both "keys" and "steps"
        // becomes a curve and its steps are ignored.
        if (t.contains("keys")) {
            // Curve::FromJson looks for "smooth" next to "keys" in one object, so the track's flag
            // is packed together with its keys. Without the flag the keys are passed on as they
            // are.
            const nlohmann::ordered_json keys = t.contains("smooth")
                                            ? nlohmann::ordered_json{{"keys", t["keys"]}, {"smooth", t["smooth"]}}
                                            : t["keys"];
            auto curve = Curve::FromJson(keys, &why);
            if (!curve) return fail();
            last = std::max(last, curve->endTime());
            clip.floats.push_back({path, property, std::move(*curve)});
        } else if (property == "active") {
            auto steps = StepsFromJson<bool>(
                t.value("steps", nlohmann::ordered_json()), [](const auto& v) { return v.is_boolean(); }, why);
            if (!steps) return fail();
            last = std::max(last, steps->endTime());
            clip.bools.push_back({path, property, std::move(*steps)});
        } else {
            auto steps = StepsFromJson<std::string>(
                t.value("steps", nlohmann::ordered_json()), [](const auto& v) { return v.is_string(); }, why);
            if (!steps) return fail();
            last = std::max(last, steps->endTime());
            clip.texts.push_back({path, property, std::move(*steps)});
        }
    }
    const nlohmann::ordered_json events = data.value("events", nlohmann::ordered_json::array());
    for (const auto& e : events) {
        if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("function") ||
            !e["function"].is_string() || e["function"].get<std::string>().empty()) {
            why = "an event needs a \"time\" and a \"function\"";
            return fail();
        }
        ClipEvent event{e["time"].get<float>(), e["function"].get<std::string>(), {}};
        // Without "arg" the argument stays null, which is how ClipEvent marks a handler that takes
        // none.
        if (e.contains("arg")) event.argument = e["arg"];
        last = std::max(last, event.time);
        clip.events.push_back(std::move(event));
    }
    // ClipPlayer::Collect stops at the first event past its range and so depends on this order.
    // The stable sort keeps events of equal time in the order of the data.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // With keys ending at 0.5 and an event at 1, the length is 1. `last` starts at 0, so the
    // default is never negative.
    clip.length = last;
    if (const auto l = data.find("length"); l != data.end()) {
        if (!l->is_number() || !std::isfinite(l->get<double>()) || l->get<double>() < 0) {
            why = "\"length\" is a number of seconds, 0 or more";
            return fail();
        }
        // A given length wins even when it is shorter than the tracks; ClipPlayer then never
        // reaches the events after it.
        clip.length = l->get<float>();
    }
    return clip;
}

std::shared_ptr<const Clip> Clip::Load(std::string_view path) {
    const auto resource = Engine::Resources::Load(path);
    // A resource that exists but holds no JSON is treated like a missing one.
    if (!resource || !resource->json()) {
        Engine::Log::Error("Animation: no clip at " + std::string(path));
        return nullptr;
    }
    std::string why;
    auto clip = FromJson(*resource->json(), &why);
    if (!clip) {
        Engine::Log::Error("Animation: clip " + std::string(path) + ": " + why);
        return nullptr;
    }
    // "Anim/DialogShow" gives "DialogShow". Without a slash rfind returns npos, and npos + 1 wraps
    // to 0, so the whole path is taken.
    if (clip->name.empty()) clip->name = std::string(path.substr(path.rfind('/') + 1));
    return std::make_shared<const Clip>(std::move(*clip));
}

}  // namespace Anim
