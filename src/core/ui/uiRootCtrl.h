#pragma once
// The UI root's companion: the active UI size and aspect, and an optional frame-rate label.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

namespace UI {
class UIRoot;
class UILabel;
}  // namespace UI

class uiRootCtrl : public Engine::Component {
  public:
    static inline Engine::ComponentRef<UI::UIRoot> uiRoot;
    UI::UILabel* utilLabel = nullptr;
    bool showFPS = false;
    float f_UpdateInterval = 0;
    float f_LastInterval = 0;
    std::int32_t i_Frames = 0;
    float f_Fps = 0;

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void Awake() override;
    void Update() override;

    // 0 while no UI root has woken.
    static std::int32_t getActiveUIHeight();
    static std::int32_t getActiveUIWidth();
    static float getActiveUIAspect();
};
REGISTER_COMPONENT(uiRootCtrl);
