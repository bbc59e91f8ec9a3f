/*
 * Materials come from JSON by resource path, cached and shared, or are made fresh over a known
 * shader name. Bad input is logged and leads to defaults or a null pointer, not to an exception
 * from the type checks here. The colour transform is computed per colour on demand, so a changed
 * field takes effect at the next call.
 */
#include "platform/render/Material.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace Render {
namespace {

constexpr std::string_view kShaders[] = {"Sprites/Default", "Unlit/Transparent", "Custom/Flash",
                                         "Custom/Outline"};

float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

}  // namespace

bool IsKnownShader(std::string_view shader) {
    return std::find(std::begin(kShaders), std::end(kShaders), shader) != std::end(kShaders);
}

// Tint comes first, then the blend towards flash, then darkening, so darken also dims the flash.
// With v 0.5, tint and flash 1, flashAmount 0.6 and darken 0.5: (0.5 * 0.4 + 0.6) * 0.5 = 0.4.
// Alpha takes only the tint. Amounts are clamped here because loading stores them as given.
Engine::Color Material::Apply(Engine::Color c) const {
    const float f = Clamp01(flashAmount);
    const float keep = 1 - Clamp01(darken);
    auto channel = [&](float v, float t, float fl) { return ((v * t) * (1 - f) + fl * f) * keep; };
    return {channel(c.r, tint.r, flash.r), channel(c.g, tint.g, flash.g), channel(c.b, tint.b, flash.b),
            c.a * tint.a};
}

Material MaterialLibrary::FromJson(const nlohmann::ordered_json& data, std::string_view file) {
    Material m;
    const std::string where = "material " + std::string(file);
    if (!data.is_object()) {
        Engine::Log::Warning(where + ": not a JSON object; defaults kept");
        return m;
    }
    for (const auto& [key, value] : data.items()) {
        bool ok = true;
        if (key == "shader") {
            ok = value.is_string() && IsKnownShader(value.get<std::string>());
            if (ok) m.shader = value.get<std::string>();
        } else if (key == "tint") {
            // The "default kept" warning below relies on ColorFromJson leaving its target alone
            // when it fails.
            ok = Engine::ColorFromJson(value, m.tint);
        } else if (key == "flash") {
            ok = Engine::ColorFromJson(value, m.flash);
        } else if (key == "outline") {
            ok = Engine::ColorFromJson(value, m.outline);
        } else if (key == "flashAmount" || key == "darken" || key == "outlineWidth") {
            ok = value.is_number();
            if (ok)
                (key == "flashAmount" ? m.flashAmount
                 : key == "darken"    ? m.darken
                                      : m.outlineWidth) = value.get<float>();
        } else {
            Engine::Log::Warning(where + ": unknown key \"" + key + "\"");
            continue;
        }
        if (!ok) Engine::Log::Warning(where + ": \"" + key + "\" has the wrong type or value; default kept");
    }
    return m;
}

// Callers asking for the same path share one object, so a change made through one pointer shows
// everywhere. Failures are not cached: a missing path is looked up and logged again on the next
// call.
MaterialPtr MaterialLibrary::Load(std::string_view path) {
    if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
    const auto resource = Engine::Resources::Load(path);
    if (!resource || !resource->json()) {
        Engine::Log::Warning("material '" + std::string(path) + "' not found");
        return nullptr;
    }
    auto m = std::make_shared<Material>(FromJson(*resource->json(), path));
    m->name = std::string(path);
    loaded_.emplace(std::string(path), m);
    return m;
}

MaterialPtr MaterialLibrary::Create(std::string_view shader) {
    if (!IsKnownShader(shader)) {
        Engine::Log::Warning("material: no shader named '" + std::string(shader) + "'");
        return nullptr;
    }
    // Not entered in loaded_, so the caller may change this material without affecting others.
    auto m = std::make_shared<Material>();
    m->name = std::string(shader);
    m->shader = std::string(shader);
    return m;
}

}  // namespace Render
