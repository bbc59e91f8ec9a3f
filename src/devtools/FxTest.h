#pragma once
// The staged effect player of the effect test scene: a start effect, a middle effect (which may
// fly along a curved path), an end effect and a count-up label, each from a template resource
// ("Fx/ExpStar") placed under FxCameraOrRootGO, started from its column of buttons. Only the last
// made effects are kept; the remove button destroys those.
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace DevTools {

class FxTest : public Engine::Component {
  public:
    std::string FxStartPrefeb, FxMiddlePrefeb, FxEndPrefeb;
    Engine::Vector3 FxStartPosition{}, FxMiddlePosition{}, FxEndPosition{};
    Engine::Vector3 FxStartScale{1, 1, 1}, FxMiddleScale{1, 1, 1}, FxEndScale{1, 1, 1};
    float FxMiddleWaitTime = 0;
    float FxEndWaitTime = 0;
    std::string UILabelPrefeb;
    Engine::Vector3 UILabelPosition{}, UILabelScale{1, 1, 1};
    float UILabelWaitTime = 0;
    float UILabelTweenTimes = 4;
    int TweenMin = 100;
    int TweenMax = 88888888;
    Engine::ObjectRef FxCameraOrRootGO;
    Engine::ObjectRef FlyStartPosition, FlyEndPosition;
    Engine::Vector3 FlyStartPositionOffset{}, FlyEndPositionOffset{};
    bool OffsetToEffectCamera = false;
    bool FlyStartFxAlign = false;
    bool FlyEndFxAlign = false;
    float FlyTime = 2;
    float Fly_startX = 0.5f, Fly_endX = 0.8f;
    float FlyStartCurve = 0.1f, FlyEndCurve = 0.05f;

    Engine::Vector3 flyStartPositionOffset{}, flyEndPositionOffset{};
    Engine::ObjectRef FxStart, FxMiddle, FxEnd;
    std::vector<Engine::Vector3> path = std::vector<Engine::Vector3>(4);

    void OnFx();
    void OnFx(Engine::GameObject* root);
    void OnFx(Engine::GameObject* root, int tweenMin, int tweenMax);
    // Destroys the last made start, middle and end effects (a missing one is skipped).
    void onDestroy();
    void CreateRedRoseEffect();

    void Update() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

    // The button column: captions and tops, left to right in the order they are drawn.
    static constexpr const char* kPlay = "Play Fx";
    static constexpr const char* kRemove = "Remove Fx";
    static constexpr const char* kBlueRose = "Blue Rose";
    static constexpr const char* kRedRose = "Fly Red Rose";

  private:
    Engine::Routine CreateFxEffects();
    Engine::Routine CreateBlueRoseEffect();
    Engine::Routine UilabelCreate();
    // A copy of the template, inactive, under the root when there is one; null without one.
    Engine::GameObject* MakeInactive(const std::string& templatePath) const;
};

}  // namespace DevTools
