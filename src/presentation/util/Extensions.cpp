/*
 * Stateless helpers for texts, transforms and colours. The position setters share two templates,
 * one for local and one for world space, that read the whole vector, change one axis and write it
 * back; a null object is ignored. The text and colour helpers return new values and leave the
 * caller's own untouched.
 */
#include "presentation/util/Extensions.h"

#include <charconv>
#include <cstdlib>
#include <utility>

#include "platform/engine/Random.h"

std::size_t StringExtensions::IndexNotOf(std::string_view text, std::string_view chars) {
    const auto i = text.find_first_not_of(chars);
    return i == std::string_view::npos ? text.size() : i;
}

float StringExtensions::ParsePercent(const std::string& text) {
    if (const auto percent = text.find('%'); percent != std::string::npos) {
        int whole = 0;
        const char* begin = text.data();
        // Reading stops at the first character that cannot belong to an integer; `whole` stays 0
        // when no number leads the text.
        std::from_chars(begin, begin + percent, whole);
        return static_cast<float>(whole) * 0.01f;
    }
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // The limit is strictly above 1: "1" stays 1 and "0.5" stays 0.5, while "25" becomes 0.25.
    return v > 1 ? v * 0.01f : v;
}

std::string StringExtensions::Repeat(std::string_view text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

std::string StringExtensions::Shuffle(std::string text) {
    // Goes from the last place down, swapping each with one drawn from the places up to it, so
    // those above i are final. The units swapped are single bytes.
    for (int i = static_cast<int>(text.size()) - 1; i > 0; --i) {
        const int j = Engine::Random::Range(0, i + 1);
        std::swap(text[static_cast<std::size_t>(i)], text[static_cast<std::size_t>(j)]);
    }
    return text;
}

namespace {

template <class F>
void WithLocal(Engine::GameObject* o, F change) {
    if (!o) return;
    Engine::Vector3 p = o->transform().localPosition();
    change(p);
    o->transform().SetLocalPosition(p);
}

template <class F>
void WithWorld(Engine::GameObject* o, F change) {
    if (!o) return;
    Engine::Vector3 p = o->transform().position();
    change(p);
    o->transform().SetPosition(p);
}

}  // namespace

void TransformExtensions::SetLocalPositionX(Engine::GameObject* o, float v) {
    WithLocal(o, [v](Engine::Vector3& p) { p.x = v; });
}
void TransformExtensions::SetLocalPositionY(Engine::GameObject* o, float v) {
    WithLocal(o, [v](Engine::Vector3& p) { p.y = v; });
}
void TransformExtensions::SetLocalPositionZ(Engine::GameObject* o, float v) {
    WithLocal(o, [v](Engine::Vector3& p) { p.z = v; });
}
void TransformExtensions::SetPositionX(Engine::GameObject* o, float v) {
    WithWorld(o, [v](Engine::Vector3& p) { p.x = v; });
}
void TransformExtensions::SetPositionY(Engine::GameObject* o, float v) {
    WithWorld(o, [v](Engine::Vector3& p) { p.y = v; });
}
void TransformExtensions::SetPositionZ(Engine::GameObject* o, float v) {
    WithWorld(o, [v](Engine::Vector3& p) { p.z = v; });
}

void TransformExtensions::ParentScaled(Engine::GameObject* o, Engine::GameObject* parent) {
    if (!o) return;
    // Read before the parent changes and written back after, so whatever SetParent does to the
    // local scale is undone.
    const Engine::Vector3 scale = o->transform().localScale();
    o->SetParent(parent);
    o->transform().SetLocalScale(scale);
}

Engine::Vector3 TransformExtensions::GetTotalOffset(const Engine::GameObject* o, bool countScale) {
    Engine::Vector3 sum{};
    Engine::Vector3 scale{1, 1, 1};
    for (; o; o = o->parent()) {
        sum = sum + o->transform().localPosition();
        const Engine::Vector3 s = o->transform().localScale();
        // The x scale alone decides whether all three axes count. Local x positions 10 and 20 with
        // scales 2 and 0.4 sum to 30; the 0.4 is skipped, so the result is 30 / 2 = 15.
        if (s.x > 0.5f) scale = Engine::Vector3::Scale(scale, s);
    }
    if (!countScale) return sum;
    // An axis whose product is 0 keeps its undivided sum.
    const auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    return {divide(sum.x, scale.x), divide(sum.y, scale.y), divide(sum.z, scale.z)};
}

Engine::Color ColorExtensions::Lighten(Engine::Color c, float pct) {
    // With `pct` 0.5 a channel at 0.2 becomes 0.6; 0 changes nothing and 1 gives white.
    c.r += (1 - c.r) * pct;
    c.g += (1 - c.g) * pct;
    c.b += (1 - c.b) * pct;
    return c;
}

Engine::Color ColorExtensions::WithAlpha(Engine::Color c, float a) {
    c.a = a;
    return c;
}
