#pragma once
// The dialog base's show and hide effects, answered by AnimationUtil.
#include <string>

#include "core/runtime/ClientLinks.h"

class DialogAnimationLink final : public IDialogAnimation {
  public:
    void ShowWithPunch(Engine::GameObject* obj, Engine::Vector3 startScale, Engine::Vector3 punchScale,
                       Engine::Vector3 afterPunchScale, const std::string& callbackName,
                       bool noFade) override;
    void ScaleFade(Engine::GameObject* obj, Engine::Vector3 scale, const std::string& callbackName) override;
};
