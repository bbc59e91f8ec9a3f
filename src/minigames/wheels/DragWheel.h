#pragma once
// The physics prize wheel of the wheel bonus game. The wheel (this component's object, with a
// RigidBody2D hinged to the world at its centre) and its pin "wedge" (a sibling hinged with a
// spring) turn in the scene's physics world. The server has decided the multiple; the wheel only
// has to come to rest on a sector showing it: a fixed schedule of forces spins it for 6 s, then a
// steering stage nudges it, by the angle left to the target, until it creeps into the window 5 to
// 10 degrees past the target angle and is stopped there. A wheel still turning 15 s after its
// spin began is given up with an error line; the result is announced all the same, always from
// the record, never from where the wheel rests.
//
// The player flicks it by pointer (press on the wheel, drag, release: a spring pulls the wheel
// towards the pointer, the release starts the spin) or with the machine's spin button.
//
// Events heard: "GAME_MSG_WHEEL_INITIALIZE" (record, continuation), "GAME_MSG_DO_SPIN",
// "EXIT_WHEEL_GAME". Raised: "GAME_MSG_WHEEL_SPIN_BUTTON_STATE", "GAME_MSG_PLAY_SOUND",
// "GAME_MSG_END_SPIN_WHEEL" (record, continuation), "Exit_Bonus_Wheel".
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Curve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/events/Messenger.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/ui/PointerHandler.h"
#include "slotmath/result/IMiniGameResult.h"

namespace Physics {
class RigidBody2D;
class HingeJoint2D;
class DistanceJoint2D;
}  // namespace Physics

namespace Zeph::MiniGame {

class WheelCamera;

class DragWheel : public Engine::Component, public UI::PointerHandler {
  public:
    // --- settings ------------------------------------------------------------------------------
    float spring = 50;
    float damper = 5;
    float drag = 10;
    float angularDrag = 5;
    float distance = 0.2f;
    bool attachToCenterOfMass = false;
    Engine::GameObject* _gameResult = nullptr;
    Engine::GameObject* _wheelGameObj = nullptr;
    Engine::Vector3 vecPos{1.9f, 18.5f, -0.4f};  // not taken from the template
    Engine::GameObject* _wheelCamera = nullptr;
    Engine::JsonValue movetoAnimCurve, exitMovetoAnimCurve;
    float wheelOldY = 20;
    float exitWheelY = 26.6f;
    float exitDuring = 0.5f;
    float exitDelay = 0;
    float moveToY = 22.6f;
    float fielOfView = 31;
    float during = 3;
    float delay = 0.1f;
    float resultDelay = 1.5f;

    // --- state, in the order the wheel keeps it --------------------------------------------------
    Physics::DistanceJoint2D* springJoint = nullptr;
    float _wheelDegree = 0;
    Physics::RigidBody2D* mRb = nullptr;
    Engine::GameObject* _firingPinObj = nullptr;
    Physics::RigidBody2D* _firingPinRB = nullptr;
    Physics::HingeJoint2D* _hingeJoint = nullptr;
    bool _spinedWhell = false;
    bool _rotating = false;
    float _startTime = 0;
    float _lastDegree = -360;
    bool _setMass = false;
    std::int32_t _bonusMultiple = 50;
    std::int32_t _bonusWheelDegree = 70;
    std::function<void()> _callBackSpined;
    std::shared_ptr<Data::IMiniGameResult> _result;
    bool _exitGaming = false;
    bool _gaveUp = false;  // the last spin ended by the 15 s give-up

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void OnWheelGameInit(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next);
    void OnExitWheelGame();
    void DoSpin();
    void ResetWheelData();
    std::int32_t GetRandomDegreeByMultiple(std::int32_t multiple);
    void EndSpinWheel();

    // The wheel angle of the body now, 0 to 360, growing as the wheel turns clockwise.
    float WheelDegree() const;

    // Pointer road: a press on the wheel starts a drag, the release spins.
    void OnPress(bool pressed) override;
    void OnDrag(Engine::Vector2 delta) override;
    // The same as the pointer road, at a world point of the wheel's plane (tests and tools).
    bool BeginDrag(Engine::Vector2 worldPoint);
    void MoveDrag(Engine::Vector2 worldPoint);
    void EndDrag();
    bool dragging() const { return dragging_; }

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  protected:
    // S10DragWheel removes its own listeners; DragWheel, as a scene change does, every listener
    // on the bus. The machine screen keeps running after a wheel, so templates carry the first.
    virtual void RemoveListeners();
    std::vector<Events::ListenerId> listeners_;

  private:
    void SteerStep(float elapsed);
    void ApplyForce(float fx, float fy);
    void SetPinMass(float kilograms);
    void SetPinSpring(float stiffness, float damping, float target);
    void SetPinDrag(float value);
    void Stop(float moved);
    void MakeDragger();
    Engine::Routine EndSpinLater();
    Engine::Routine CameraMove(Engine::Vector3 target, float fieldOfView, float seconds, float wait,
                               bool exit);

    bool dragging_ = false;
    float savedDrag_ = 0, savedAngularDrag_ = 0;
    Engine::GameObject* dragger_ = nullptr;
    Physics::RigidBody2D* dragBody_ = nullptr;
};

class S10DragWheel : public DragWheel {
  protected:
    void RemoveListeners() override;
};

// The wheel's camera in the plane: its height moves the wheel stage and its field of view scales
// it (the narrower the view, the larger the wheel), around the height and view it rests at.
class WheelCamera : public Engine::Component {
  public:
    Engine::Vector3 cameraPosition{0, 20, -10};
    float fieldOfView = 40;
    float restY = 20;
    float restFieldOfView = 40;
    float unitsPerMetre = 40;  // stage shift per unit of camera height

    void SetView(Engine::Vector3 position, float fov);
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};

}  // namespace Zeph::MiniGame
