#pragma once
// Key-frame curves. A float curve is cubic Hermite between keys, with the tangents the keys
// give (slope per second): values may overshoot the keys (no clamping), times outside the keys
// hold the end values. A stepped track holds each key's value until the next key.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Anim {

struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
  public:
    Curve() = default;
    // Keys sorted by time (a stable sort: equal times keep their order, the later key wins).
    explicit Curve(std::vector<Key> keys);
    // A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    bool empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    // From [[time, value], [time, value, inTangent, outTangent], ...] or {"keys": [...]}.
    // A key of two numbers gets tangents that make the segment a straight line on both sides
    // ("linear") unless `smooth`, which gives flat tangents. None, with `error` set, on bad data.
    static std::optional<Curve> FromJson(const nlohmann::ordered_json& data, std::string* error = nullptr);

  private:
    std::vector<Key> keys_;
};

template <class T>
struct Step {
    float time = 0;
    T value{};
};

template <class T>
class SteppedTrack {
  public:
    SteppedTrack() = default;
    explicit SteppedTrack(std::vector<Step<T>> steps);
    // The value of the last key at or before `time` (the first key's before it); none if empty.
    const T* At(float time) const;
    const std::vector<Step<T>>& steps() const { return steps_; }
    float endTime() const { return steps_.empty() ? 0 : steps_.back().time; }

  private:
    std::vector<Step<T>> steps_;
};

}  // namespace Anim
