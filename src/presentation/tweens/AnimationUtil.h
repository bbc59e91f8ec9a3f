#pragma once
// The show and hide effects of pop-up dialogs: a scale punch with a fade-in that settles to
// the after-punch scale, and a scale-down with a fade-out. They run on the key-and-value tween
// library (its default ease-out exponential curve, game time); completion is an engine message
// by name.
#include <any>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

class AnimationUtil {
  public:
    // The second phase of a show effect.
    struct PunchData {
        Engine::Ref<Engine::GameObject> obj;
        Engine::Vector3 scale{};
        std::string callbackName;
        Engine::Ref<Engine::GameObject> callbackObj;
        std::any callbackData;
    };

    static constexpr float kPunchSeconds = 0.25f;
    static constexpr float kSettleSeconds = 0.15f;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kDriftSeconds = 1.5f;
    static constexpr float kDrift = 0.02f;

    // Fades in (unless `noFade`), jumps to `startScale`, punches to `punchScale`, drifts the
    // world position by kDrift on each axis; once the punch is done it settles to
    // `afterPunchScale` and sends `callbackName` (as ShowPunch does).
    static void ShowWithPunch(Engine::GameObject* obj, Engine::Vector3 startScale, Engine::Vector3 punchScale,
                              Engine::Vector3 afterPunchScale, const std::string& callbackName, bool noFade,
                              Engine::GameObject* callbackObj = nullptr, std::any callbackData = {});
    // Scales to `scale`; with a callback name, sends it with `callbackData` to `callbackObj`
    // (the object itself when none) once the scale is reached.
    static void ShowPunch(Engine::GameObject* obj, Engine::Vector3 scale, const std::string& callbackName,
                          Engine::GameObject* callbackObj = nullptr, std::any callbackData = {});
    // Fades out and scales to `scale`; a non-empty callback name is sent to the object at the end.
    static void ScaleFade(Engine::GameObject* obj, Engine::Vector3 scale,
                          const std::string& callbackName = {});

  private:
    static Engine::Routine SettleAfterPunch(PunchData data);
};

// Marks animated buttons in scenes; it has no behaviour of its own.
class AnimationButtonTransform : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
};
REGISTER_COMPONENT(AnimationButtonTransform);
