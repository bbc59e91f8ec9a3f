#pragma once
// Small helpers on texts, object positions and colours.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class StringExtensions {
  public:
    // Index of the first character not among `chars`; the length when all are.
    static std::size_t IndexNotOf(std::string_view text, std::string_view chars);
    // "25%" gives 0.25; a plain number above 1 is taken as percent; unreadable text gives 0.
    static float ParsePercent(const std::string& text);
    static std::string Repeat(std::string_view text, int n);
    // The characters in a random order (engine random numbers).
    static std::string Shuffle(std::string text);
};

class TransformExtensions {
  public:
    static void SetLocalPositionX(Engine::GameObject* o, float v);
    static void SetLocalPositionY(Engine::GameObject* o, float v);
    static void SetLocalPositionZ(Engine::GameObject* o, float v);
    static void SetPositionX(Engine::GameObject* o, float v);
    static void SetPositionY(Engine::GameObject* o, float v);
    static void SetPositionZ(Engine::GameObject* o, float v);
    // Moves the object under `parent`, keeping its local scale.
    static void ParentScaled(Engine::GameObject* o, Engine::GameObject* parent);
    // The sum of the local positions of the object and its ancestors; with `countScale`,
    // divided by the product of the local scales of those whose x scale is above 0.5.
    static Engine::Vector3 GetTotalOffset(const Engine::GameObject* o, bool countScale);
};

class ColorExtensions {
  public:
    // Red, green and blue moved towards 1 by `pct`; alpha kept.
    static Engine::Color Lighten(Engine::Color c, float pct);
    static Engine::Color WithAlpha(Engine::Color c, float a);
};
