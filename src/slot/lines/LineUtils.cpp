/*
 * Creates pay lines as child objects and keeps the list of end caps registered for them.
 * CreateChildLine registers its cap on first use; CleanupCaps takes the listed caps out of the
 * line library and empties the list, so the names can be registered again.
 */
#include "slot/lines/LineUtils.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Context.h"
#include "platform/lines/LineLibrary.h"

namespace Zeph::Slot {

namespace {

// The caps registered in this run (the line library of a fresh run has none).
struct RegisteredCaps {
    std::vector<std::string> names;
};

std::vector<std::string>& Caps() {
    return Engine::Context::Current().Service<RegisteredCaps>()->names;
}

}  // namespace

const std::vector<std::string>& LineUtils::caps() {
    return Caps();
}

bool LineUtils::SetupEndCap(const std::string& endCap, Render::MaterialPtr material) {
    auto& names = Caps();
    if (endCap.empty() || std::find(names.begin(), names.end(), endCap) != names.end()) return false;
    if (!Lines::LineLibrary::Current().SetEndCap(
            {endCap, Lines::EndCapKind::Mirror, std::move(material), {endCap}}))
        return false;
    // Listed only once the library has accepted the cap, so a refused name can be tried again.
    names.push_back(endCap);
    return true;
}

void LineUtils::CleanupCaps() {
    auto& names = Caps();
    for (const auto& name : names)
        Lines::LineLibrary::Current().RemoveEndCap(name);
    names.clear();
}

Lines::PolyLine* LineUtils::CreateChildLine(Engine::GameObject* parent,
                                            const std::vector<Engine::Vector3>& localPoints, float width,
                                            Engine::Color color, Render::MaterialPtr material,
                                            const std::string& endCap) {
    if (!parent) return nullptr;
    // Passes a copy of the material, because the line below still needs it.
    if (!endCap.empty()) SetupEndCap(endCap, material);
    const float scaleX = parent->transform().lossyScale().x;
    // With a screen height of 1080, width 20 and a world x scale of 0.5 this is 21.6 / 0.5 = 43.2.
    // A zero scale counts as 1 to avoid the division by zero.
    const float pixels = static_cast<float>(Engine::Application::screenHeight()) * width / 1000.f /
                         (scaleX != 0 ? scaleX : 1.f);

    Engine::GameObject* object = Engine::GameObject::Create(parent->name(), parent);
    auto* line = object->AddComponent<Lines::PolyLine>();
    line->points = localPoints;
    line->width = pixels;
    line->weld = true;
    line->color = color;
    line->SetMaterial(std::move(material));
    // Asks the library rather than SetupEndCap, whose result is also false for a cap registered
    // earlier.
    if (!endCap.empty() && Lines::LineLibrary::Current().FindEndCap(endCap)) line->endCap = endCap;
    line->sortingLayerName = kSortingLayer;
    line->sortingOrder = kSortingOrder;
    line->layer = kLayer;
    object->transform().SetLocalScale({1, 1, 1});
    object->transform().SetLocalPosition({0, 0, 0});
    return line;
}

}  // namespace Zeph::Slot
