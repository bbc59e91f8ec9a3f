#pragma once
// The particle panel of the effect test scene: places single particles from two templates,
// shows a toast, flies a star to an anchor, counts a label up, and clears the VIP points of a
// local test player.
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace DevTools {

class ParticleTestCase : public Engine::Component {
  public:
    std::string particlePrefeb, particlePrefebB;
    Engine::ObjectRef cameraGO, cameraGOB;
    Engine::Vector3 Aposition{};
    Engine::Vector3 Ascale{1, 1, 1}, Bscale{1, 1, 1};
    Engine::ObjectRef _starBegin, _starEnd;
    std::string pfxUpStarPlanPrefab, pfxShinePrefab;
    Engine::ObjectRef _fxCamera;
    float flyTime = 2;
    std::string UiLabelGo;
    Engine::Vector3 UILabelPosition{}, UILabelScale{1, 1, 1};

    static constexpr const char* kTipText = "Thanks, your friends will get free spins sent by you";
    static constexpr const char* kParticleA = "Particle A";
    static constexpr const char* kParticleB = "Particle B";
    static constexpr const char* kGameTip = "Game Tip";
    static constexpr const char* kFlyStar = "Fly Star!";
    static constexpr const char* kRollNumber = "Roll Number";
    static constexpr const char* kClearVip = "Clear VIP PTS";

    void CreateParticle();
    void CreateParticleB();
    void CreateGameTips();
    void FlyFlowEffects();
    void UilabelCreate();
    // False when the clearing was refused (not a local test player).
    bool ClearVipPoints();

    void Update() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};

}  // namespace DevTools
