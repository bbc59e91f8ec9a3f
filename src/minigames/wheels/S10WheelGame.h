#pragma once
// The wheel bonus of machine s10. The bonus tiles that started it light up and fly to the middle,
// the slot view moves away, the physics wheel and its pin are built from their templates and
// armed with the result; the player drags the wheel or presses spin. When it rests, the result
// dialog slides in; its back button returns to the machine and ends the game. The win is the
// server's: the screen counted it with the spin, and nothing here changes a balance.
//
// The wheel's bodies live in the physics stage (metres); `_wheelView` and `_pinView` are their
// pictures in the UI and are tied to the bodies built for each turn.
#include <cstdint>
#include <string>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace Zeph::MiniGame {

class S10WheelGame : public MiniGame {
  public:
    // --- scene fields --------------------------------------------------------------------------
    Engine::GameObject* _bottom = nullptr;
    Engine::GameObject* _gameMain = nullptr;
    std::string wheelPrefab;
    std::string firePinPrefab;
    Engine::GameObject* _wheelCamera = nullptr;
    Engine::GameObject* _btnSpin = nullptr;
    Engine::JsonValue animCurve;
    Engine::GameObject* _wheelView = nullptr;
    Engine::GameObject* _pinView = nullptr;
    Engine::GameObject* _wheelResult = nullptr;

    // --- state ---------------------------------------------------------------------------------
    Engine::GameObject* _wheelObj = nullptr;
    Engine::GameObject* _firingPinObj = nullptr;
    std::int32_t _betUnit = 0;
    Engine::Vector3 wheelOldPos{};
    float camWheelOldfieldOfView = 40;

    void Awake() override;
    void OnDestroy() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

    void BonusTweenAnimFinishCallback();
    void DeleteBonusBtn();
    void ExitBonusWheel();
    void slotEnd();
    void OnContinueWheelGame();

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    Engine::Routine InitBonusWheel();
    Engine::Routine BuildWheel(bool arm);
    Engine::Routine cameraScale(float from, float to, float seconds);
    Engine::Routine BackLater();
    Engine::Routine SlotInFallback();
    void ShowBar(bool shown);
    void DestroyWheel();
    bool playing_ = false;
    std::vector<Events::ListenerId> listeners_;
};

}  // namespace Zeph::MiniGame
