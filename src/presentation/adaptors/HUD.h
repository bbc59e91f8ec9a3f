#pragma once
// The size of the UI area, for every screen that fits itself to the screen's shape. One per
// scene, on the UI root's object; the latest one answers.
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UIRoot.h"

class HUD : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static HUD* Instance() { return _ins.get(); }
    // UI units; 0 while there is no UI root.
    static int getActiveUIHeight();
    static int getActiveUIWidth();
    static float getActiveUIAspect();

    void Awake() override;
    void Start() override;
    void Update() override;

    bool showFPS = false;
    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;

  private:
    static inline Engine::Ref<HUD> _ins;
    static inline Engine::Ref<UI::UIRoot> uiRoot;
};
REGISTER_COMPONENT(HUD);
