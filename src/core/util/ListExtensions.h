#pragma once
// Array and list helpers.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Random.h"

class ListExtensions {
  public:
    // Pairs the i-th key with the i-th value up to the shorter length; empty keys are skipped and
    // a repeated key keeps its first value.
    template <class V>
    static std::map<std::string, V> CreateDictionary(const std::vector<std::string>& keys,
                                                     const std::vector<V>& values) {
        std::map<std::string, V> out;
        const std::size_t n = std::min(keys.size(), values.size());
        for (std::size_t i = 0; i < n; ++i)
            if (!keys[i].empty()) out.emplace(keys[i], values[i]);
        return out;
    }

    template <class K>
    static std::int32_t Increment(std::map<K, std::int32_t>& dict, const K& key, std::int32_t amount) {
        return dict[key] += amount;
    }

    template <class T>
    static int IndexOf(const std::vector<T>& list, const T& elem) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == elem) return static_cast<int>(i);
        return -1;
    }

    // A uniformly drawn element, from the engine's random (main thread); none for an empty list.
    template <class T>
    static std::optional<T> GetRandom(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // The index at which `index` (0 to 1) of the running total of `weights` falls; -1 for none.
    static int GetWeightedIndex(float index, const std::vector<float>& weights) {
        if (weights.empty()) return -1;
        float total = 0;
        for (float w : weights)
            total += w;
        float r = total * index;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            r -= weights[i];
            if (r <= 0) return static_cast<int>(i);
        }
        return static_cast<int>(weights.size()) - 1;
    }

    template <class T>
    static std::optional<T> GetWeighted(const std::vector<T>& list, float index,
                                        const std::vector<float>& weights) {
        const int i = GetWeightedIndex(index, weights);
        if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return std::nullopt;
        return list[static_cast<std::size_t>(i)];
    }

    template <class T>
    static std::optional<T> Last(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list.back();
    }

    // `count` elements from `start`; -1 means up to the end. Clamped to the list.
    template <class T>
    static std::vector<T> Sublist(const std::vector<T>& list, std::size_t start, long count) {
        if (start >= list.size()) return {};
        const std::size_t available = list.size() - start;
        const std::size_t n = count < 0 ? available : std::min(available, static_cast<std::size_t>(count));
        return std::vector<T>(list.begin() + static_cast<long>(start),
                              list.begin() + static_cast<long>(start + n));
    }
};

class Extensions {
  public:
    template <class Sequence, class Action>
    static void ForEach(const Sequence& sequence, Action action) {
        for (const auto& element : sequence)
            action(element);
    }
};
