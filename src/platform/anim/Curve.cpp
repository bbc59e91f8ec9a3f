/*
 * Evaluates key-frame curves and stepped tracks, and reads curves from JSON. Both constructors
 * sort by time, because the lookups are binary searches for the first key after the given time.
 * FromJson turns keys without tangents into straight segments by computing slopes, so Evaluate
 * needs just one formula for straight and smooth curves.
 */
#include "platform/anim/Curve.h"

#include <algorithm>
#include <cmath>

namespace Anim {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // From (0, 0) to (2, 10) the slope is 5. When the times are equal or reversed it is 0, which
    // avoids dividing by zero.
    const float slope = t1 > t0 ? (v1 - v0) / (t1 - t0) : 0;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    // Written as a negation so that a NaN time also lands here and gives the first value instead
    // of reaching the search.
    if (!(t > keys_.front().time)) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The segment [a, b) holding t.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), t,
                                        [](float time, const Key& k) { return time < k.time; });
    // The two tests above put `t` strictly between the first and last key times, so `after` is
    // neither begin nor end. As a.time <= t < b.time, the span is greater than 0 even when other
    // keys share a time.
    const Key& a = *(after - 1);
    const Key& b = *after;
    const float span = b.time - a.time;
    const float s = (t - a.time) / span;
    if (s == 0) return a.value;
    // An infinite tangent would turn the sum below into infinity or NaN, so it marks a segment
    // that holds its first value.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // a step
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second, and `span` scales them to the segment. For the line from (0,
    // 0) to (2, 10) at t = 0.5, s is 0.25 and the terms are 0 + 1.40625 + 1.5625 - 0.46875 = 2.5,
    // exactly on the line.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

std::optional<Curve> Curve::FromJson(const nlohmann::ordered_json& data, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<Curve> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Accepts a bare list or an object with "keys"; only the object form can carry "smooth".
    const nlohmann::ordered_json& list = data.is_object() && data.contains("keys") ? data["keys"] : data;
    const bool smooth = data.is_object() && data.value("smooth", false);
    if (!list.is_array() || list.empty()) return fail("a curve needs a list of keys");
    std::vector<Key> keys;
    std::vector<bool> given;
    for (const auto& k : list) {
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            return fail("a key is [time, value] or [time, value, inTangent, outTangent]");
        for (const auto& n : k) {
            if (!n.is_number() || !std::isfinite(n.get<double>())) return fail("a key holds numbers only");
        }
        Key key{k[0].get<float>(), k[1].get<float>(), 0, 0};
        if (k.size() == 4) {
            key.inTangent = k[2].get<float>();
            key.outTangent = k[3].get<float>();
        }
        keys.push_back(key);
        given.push_back(k.size() == 4);
    }
    // Equal times are allowed and make a jump: with [1, 5] followed by [1, 9] the curve nears 5
    // before time 1 and is 9 from there on. Going back is refused here because the slopes below
    // are taken between neighbours in list order.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].time < keys[i - 1].time) return fail("key times must not go back");
    }
    // With `smooth`, tangents that were not given stay 0, so the curve levels out at those keys.
    if (!smooth) {
        // Straight segments: each tangent not given is the slope towards its neighbour.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (given[i]) continue;
            auto slope = [&](std::size_t a, std::size_t b) {
                const float dt = keys[b].time - keys[a].time;
                return dt > 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
            };
            // For the keys [0, 0], [0.5, 10], [1, 10] the middle one gets 20 coming in and 0 going
            // out. The outer sides of the first and last key have no neighbour and get 0; Evaluate
            // does not use them.
            keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0;
            keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : 0;
        }
    }
    return Curve(std::move(keys));
}

template <class T>
SteppedTrack<T>::SteppedTrack(std::vector<Step<T>> steps) : steps_(std::move(steps)) {
    std::stable_sort(steps_.begin(), steps_.end(),
                     [](const Step<T>& a, const Step<T>& b) { return a.time < b.time; });
}

// With steps at 0 and 0.25, time 0.1 gives the first value and 0.25 already the second. The
// pointer leads into the track's own storage, so it is valid only while the track lives unchanged.
template <class T>
const T* SteppedTrack<T>::At(float time) const {
    if (steps_.empty()) return nullptr;
    const auto after = std::upper_bound(steps_.begin(), steps_.end(), time,
                                        [](float t, const Step<T>& s) { return t < s.time; });
    return after == steps_.begin() ? &steps_.front().value : &(after - 1)->value;
}

// The member templates are defined in this source file, so another value type needs its own line
// here or it will not link.
template class SteppedTrack<std::string>;
template class SteppedTrack<bool>;

}  // namespace Anim
