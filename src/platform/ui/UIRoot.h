#pragma once
// The top of a UI tree. It fixes how many UI units the screen is tall (the active height), so
// layouts made for one height keep their proportions on every screen, and maps screen pixels
// to UI units for the pointer.
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace UI {

enum class Scaling { Flexible, Constrained };

class UIRoot : public Engine::Component {
  public:
    // Constrained: the screen is always `manualHeight` units tall. Flexible: one unit per
    // pixel, kept between the minimum and maximum height.
    Scaling scalingStyle = Scaling::Constrained;
    int manualHeight = 720;
    int minimumHeight = 320;
    int maximumHeight = 1536;

    int activeHeight() const;
    // ceil(active height / screen height x screen width), computed in floats.
    int activeWidth() const;
    // Screen pixels (origin bottom left) to world coordinates of the UI (origin at the centre).
    Engine::Vector2 ScreenToWorld(Engine::Vector2 screen) const;
    // The inverse: where a world point of the UI lies on the screen, in pixels.
    Engine::Vector2 WorldToScreen(Engine::Vector2 world) const;

    // The first live root, or null.
    static UIRoot* Current();
    static std::vector<UIRoot*> All();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
};
REGISTER_COMPONENT(UIRoot);

}  // namespace UI
