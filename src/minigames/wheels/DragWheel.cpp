/*
 * Turns a bonus wheel by physics and steers it onto a sector chosen beforehand from the record. A
 * spin starts from GAME_MSG_DO_SPIN or from letting go of a dragged wheel; FixedUpdate then
 * launches it with a fixed schedule of forces, and SteerStep corrects its speed until it enters a
 * small window past the target angle. Stop, a timeout or an absent pin all lead to EndSpinWheel,
 * which sends the record on. The camera moves run beside this as coroutines, and _rotating,
 * _spinedWhell and _exitGaming decide what may start.
 */
#include "minigames/wheels/DragWheel.h"

#include <cmath>
#include <string>

#include "core/runtime/GameMessageType.h"
#include "minigames/wheels/WheelPayTable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/DistanceJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/ui/UICamera.h"

namespace Zeph::MiniGame {

namespace {
constexpr const char* kExitWheelGame = "EXIT_WHEEL_GAME";
constexpr const char* kExitBonusWheel = "Exit_Bonus_Wheel";
constexpr float kLaunchSeconds = 6;
constexpr float kGiveUpSeconds = 15;
// The stage point the forces' world point is measured from: the wheel's centre in the stage.
const Engine::Vector3 kStageCentre{0, 20, 0};

float CurveAt(const Engine::JsonValue& data, float p) {
    if (!data.value.is_null())
        if (auto curve = Anim::Curve::FromJson(data.value)) return curve->Evaluate(p);
    return p;  // no curve given: linear
}

// The launch schedule: (F, G) of the force (-F, -G, 0) for the elapsed time of the spin.
std::pair<float, float> LaunchForce(float e) {
    // Applied anew in each physics step, so a row acts for its whole span: at 0.3 s the wheel gets
    // (-250, 0), and from 1 s until the launch ends (-10, -500000).
    if (e < 0.2f) return {50, 0};
    if (e < 0.4f) return {250, 0};
    if (e < 0.6f) return {500, 0};
    if (e < 0.8f) return {800, 0};
    if (e < 0.85f) return {1000, 0};
    if (e < 1.0f) return {10000, 0};
    return {10, 500000};
}
}  // namespace

void DragWheel::Awake() {
    using Events::Messenger;
    // S10DragWheel::RemoveListeners pairs these ids with its event names by position, so the order
    // of the three registrations must match its list.
    listeners_.push_back(
        Messenger::AddListener<std::shared_ptr<Data::IMiniGameResult>, std::function<void()>>(
            GameMessageType::GAME_MSG_WHEEL_INITIALIZE,
            [this](std::shared_ptr<Data::IMiniGameResult> r, std::function<void()> next) {
                OnWheelGameInit(std::move(r), std::move(next));
            }));
    listeners_.push_back(Messenger::AddListener<>(GameMessageType::GAME_MSG_DO_SPIN, [this] { DoSpin(); }));
    listeners_.push_back(Messenger::AddListener<>(kExitWheelGame, [this] { OnExitWheelGame(); }));
    mRb = gameObject()->GetComponent<Physics::RigidBody2D>();
}

void DragWheel::Start() {
    // A rest angle that never lies near a sector's edge (a mod 20 never 8 to 12).
    int a = Engine::Random::Range(0, 359);
    const int r = a % 20;
    // Remainders 8 and 9 go down by three and 10 to 12 go up by three: 29 becomes 26 and 31
    // becomes 34.
    if (r > 7 && r < 13) a += r < 10 ? -3 : 3;
    if (mRb && mRb->body()) {
        Physics::PhysicsWorld& world = Physics::PhysicsScene::Current().world();
        // The physics body and the drawn object both get the angle, so the picture and the
        // simulation start out agreeing.
        world.SetTransform(mRb->body(), mRb->position(), static_cast<float>(a));
    }
    transform().SetLocalEulerAngles({0, 0, static_cast<float>(a)});
    if (!springJoint) MakeDragger();
}

void DragWheel::MakeDragger() {
    // The dragger hangs beside the wheel, so the wheel's turn does not carry it.
    Engine::GameObject* parent = gameObject()->parent() ? gameObject()->parent() : gameObject();
    dragger_ = Engine::GameObject::Create("RigidbodyDragger", parent);
    auto* body = dragger_->AddComponent<Physics::RigidBody2D>();
    // A kinematic body is not moved by the joint, so the pull acts on the wheel and not on the
    // dragger.
    body->bodyType = Physics::BodyType::Kinematic;
    body->gravityScale = 0;
    springJoint = dragger_->AddComponent<Physics::DistanceJoint2D>();
    // Stays off until BeginDrag has given it a body to hold.
    springJoint->SetEnabled(false);
}

void DragWheel::OnDestroy() {
    RemoveListeners();
}

void DragWheel::RemoveListeners() {
    Events::Messenger::Cleanup();
    listeners_.clear();
}

void S10DragWheel::RemoveListeners() {
    const char* events[] = {GameMessageType::GAME_MSG_WHEEL_INITIALIZE, GameMessageType::GAME_MSG_DO_SPIN,
                            kExitWheelGame};
    // Takes away just the listeners this object added, each by its own id.
    for (std::size_t i = 0; i < listeners_.size() && i < std::size(events); ++i)
        Events::Messenger::RemoveListener(events[i], listeners_[i]);
    listeners_.clear();
}

// The multiple is read before the record is moved into _result, and ResetWheelData comes last
// because it draws the target from that multiple. Without a record the multiple is 0.
void DragWheel::OnWheelGameInit(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) {
    _exitGaming = false;
    _bonusMultiple = result ? result->Multiplier() : 0;
    _callBackSpined = std::move(next);
    _result = std::move(result);
    ResetWheelData();
}

void DragWheel::OnExitWheelGame() {
    // Blocks new spins and drags until OnWheelGameInit clears it for the next game.
    _exitGaming = true;
    const Engine::Vector3 at = _wheelCamera ? _wheelCamera->transform().localPosition() : Engine::Vector3{};
    StartCoroutine(CameraMove({at.x, exitWheelY, at.z}, fielOfView, exitDuring, exitDelay, true));
}

// Runs when the record arrives and again at each spin, so the target angle is drawn anew each time
// among those the multiple allows. It clears _spinedWhell too, which is why DoSpin sets that flag
// after calling it.
void DragWheel::ResetWheelData() {
    _lastDegree = -360;
    _setMass = _spinedWhell = _rotating = false;
    _gaveUp = false;
    _startTime = 0;
    _bonusWheelDegree = GetRandomDegreeByMultiple(_bonusMultiple);
    Engine::GameObject* parent = gameObject()->parent();
    // The pin is looked up beside the wheel, under the same parent, and not among the wheel's
    // children.
    Engine::GameObject* pin = parent ? parent->FindChild("wedge") : nullptr;
    if (!pin) {
        Engine::Log::Error("is your fault!!!!!!!");
        // A pin that went must not be reached through what was kept of it.
        _firingPinObj = nullptr;
        _firingPinRB = nullptr;
        _hingeJoint = nullptr;
        return;
    }
    _firingPinObj = pin;
    _firingPinRB = pin->GetComponent<Physics::RigidBody2D>();
    _hingeJoint = pin->GetComponent<Physics::HingeJoint2D>();
}

std::int32_t DragWheel::GetRandomDegreeByMultiple(std::int32_t multiple) {
    const auto degree = WheelTargetDegree(multiple, [](int n) { return Engine::Random::Range(0, n); });
    // A multiple the table does not carry: logged; the wheel aims at the 100 row and the record's
    // value is what the dialog shows.
    if (!degree) {
        Engine::Log::Error("wheel: no sector carries the multiple " + std::to_string(multiple));
        // This result is dereferenced without a test, so the table must always keep a row for 100.
        return *WheelTargetDegree(100, nullptr);
    }
    return *degree;
}

void DragWheel::DoSpin() {
    // A second request during a turn is dropped; it would otherwise reset the clock and the target
    // in mid-spin.
    if (_exitGaming || _rotating) return;
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_WHEEL_SPIN_BUTTON_STATE);
    Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND, "RollWheel", false);
    const Engine::Vector3 at = _wheelCamera ? _wheelCamera->transform().localPosition() : Engine::Vector3{};
    StartCoroutine(CameraMove({at.x, moveToY, at.z}, fielOfView, during, delay, false));
    ResetWheelData();
    _spinedWhell = true;
    // Without its pin the wheel cannot be steered onto the sector: the spin ends at once with the
    // record's result, so the machine's spin still comes to its end.
    if (!_firingPinObj) {
        Engine::Log::Error("wheel: no pin \"wedge\" beside the wheel; the spin ends at once");
        // FixedUpdate does nothing for such a spin, because _rotating is still false after the
        // reset.
        _gaveUp = true;
        EndSpinWheel();
        return;
    }
    _rotating = true;
}

// Flips the sign of the body's angle and brings it into 0 to 360: a body at -30 reads 30, one at
// 30 reads 330. The steering compares its target with this figure.
float DragWheel::WheelDegree() const {
    if (!mRb || !mRb->hasBody()) return 0;
    float d = std::fmod(-mRb->angleDegrees(), 360.0f);
    if (d < 0) d += 360.0f;
    return d;
}

void DragWheel::ApplyForce(float fx, float fy) {
    if (!mRb) return;
    const Engine::Vector3 c = transform().position();
    // The point of attack is the wheel's position plus vecPos, less the stage centre. A wheel at
    // (0, 20) with vecPos (1, 2) is pushed at (1, 2); being off the centre is what makes the force
    // turn it.
    mRb->AddForceAtPosition({fx, fy}, {c.x + vecPos.x - kStageCentre.x, c.y + vecPos.y - kStageCentre.y});
}

void DragWheel::SetPinMass(float kilograms) {
    if (_firingPinRB) _firingPinRB->SetMass(kilograms);
}

void DragWheel::SetPinSpring(float stiffness, float damping, float target) {
    if (_hingeJoint) _hingeJoint->SetSpring(true, stiffness, damping, target);
}

void DragWheel::SetPinDrag(float value) {
    if (_firingPinRB) _firingPinRB->SetDrag(value);
}

// One step of the spin. Up to six seconds the launch forces act; the first step after that
// lightens the pin and notes the angle, and the steering starts on the step that follows, when
// there is a previous angle to measure from.
void DragWheel::FixedUpdate() {
    if (!_rotating) return;
    _wheelDegree = WheelDegree();
    // Counting fixed steps ties the launch schedule and both time limits to the simulation and not
    // to the frame rate.
    _startTime += Engine::Time::fixedDeltaTime();  // the spin's clock, in fixed steps
    const float e = _startTime;
    if (!_setMass) {
        if (e > kLaunchSeconds) {
            SetPinMass(0.3f);
            _lastDegree = _wheelDegree;
            _setMass = true;
        } else {
            const auto [f, g] = LaunchForce(e);
            ApplyForce(-f, -g);
        }
    } else {
        SteerStep(e);
        // Stop may have ended the spin inside SteerStep; going on to the time limit could end it a
        // second time.
        if (!_rotating) return;
    }
    if (e > kGiveUpSeconds) {
        Engine::Log::Error("wheel not to dest dgree, current : " + std::to_string(_wheelDegree) +
                           " , dest: " + std::to_string(_bonusWheelDegree));
        _gaveUp = true;
        // Cleared before the end is announced, so the next physics step does not give up again.
        _rotating = false;
        EndSpinWheel();
    }
}

void DragWheel::SteerStep(float) {
    const float angle = _wheelDegree;
    // Degrees turned since the last step, which serves as the speed. Crossing zero is allowed for:
    // from 359 to 1 gives 361 - 359 = 2. A small step backwards reads as almost a full turn and so
    // counts as too fast.
    const float d = (angle < _lastDegree ? angle + 360 : angle) - _lastDegree;
    // At two degrees a step or more the wheel is left to coast, even inside the stopping window;
    // the forces below are meant for a slow wheel.
    if (d >= 2) {
        _lastDegree = angle;
        return;
    }
    const float t = static_cast<float>(_bonusWheelDegree);
    // Degrees still to go, kept from 0 to 360: target 40 and angle 350 give 410, so 50.
    const float R = std::fmod(t - angle + 360.0f + 360.0f, 360.0f);
    // The wheel is caught five to ten degrees past the target, for target 40 between 45 and 50.
    // This is tested first because R is then 350 to 355, which the bands below would answer with
    // another push.
    if (angle > t + 5 && angle < t + 10) {
        Stop(d);
        return;
    }
    // Far from the target the wheel is kept moving with a steady push and a light pin.
    if (R > 90 && R < 351) {
        ApplyForce(-50, -100);
        SetPinMass(0.1f);
        SetPinSpring(2, 0.15f, 0);
        SetPinDrag(0);
    } else if (R > 60) {
        // The slower the wheel, the harder the push: a speed of 1.5 gets -50, 1.0 gets -80. A
        // wheel that has just passed its target comes here as well, since R is then 351 or more:
        // target 40 and angle 42 give 358.
        ApplyForce(50, d > 1.8f ? 10.0f : d > 1.4f ? -50.0f : -80.0f);
        SetPinMass(0.15f);
    } else if (R > 30) {
        if (d < 1.3f) {
            ApplyForce(-5, -40);
            SetPinMass(0.1f);
        } else {
            ApplyForce(-5, -30);
        }
    } else if (R > 10) {
        // Too fast within the last twenty degrees: the pin gets heavier and no push is given.
        // Otherwise the pin stays light and the pushes shrink as the target comes nearer. At ten
        // degrees or less no branch applies and the wheel runs on by itself.
        if (R < 20 && d > 1.3f) {
            SetPinMass(0.5f);
        } else {
            SetPinMass(0.1f);
            if (R > 15)
                ApplyForce(d < 1 ? -20.0f : -10.0f, d < 1 ? -15.0f : -5.0f);
            else
                ApplyForce(d < 0.5f ? -20.0f : -5.0f, d < 0.5f ? -10.0f : -2.0f);
            SetPinSpring(2, 0.1f, 0);
            SetPinDrag(0);
        }
    }
    // Needed on the way out so that the next step measures its own movement and not the sum of
    // several.
    _lastDegree = angle;
}

// `moved` is the last step's turn in degrees, below 2 because SteerStep returns earlier for more.
// A faster wheel gets more drag and a heavier pin: 1.5 brings drag 10 and mass 16, 0.5 leaves the
// drag alone and brings mass 12.
void DragWheel::Stop(float moved) {
    if (moved > 0.8f && mRb) mRb->SetAngularDrag(10);
    SetPinSpring(8, 0.6f, 0);
    SetPinMass(moved > 1.2f ? 16.0f : 12.0f);
    // The heavy pin catches the wheel where it is: it rests inside the window it reached.
    if (mRb && mRb->hasBody())
        Physics::PhysicsScene::Current().world().SetAngularVelocityDegrees(mRb->body(), 0);
    _rotating = false;
    EndSpinWheel();
}

void DragWheel::EndSpinWheel() {
    StartCoroutine(EndSpinLater());
}

Engine::Routine DragWheel::EndSpinLater() {
    co_await Engine::WaitForSeconds(resultDelay);
    if (_gameResult) _gameResult->SetActive(true);
    // The record and its continuation are sent, not the angle the wheel rests at, so a spin that
    // was given up reports the same result as one that landed.
    Events::Messenger::Broadcast<std::shared_ptr<Data::IMiniGameResult>, std::function<void()>>(
        GameMessageType::GAME_MSG_END_SPIN_WHEEL, _result, _callBackSpined);
}

// Moves the view from where it stands to the target along the curve. Without a camera or with no
// duration the loop is skipped, but an exit still hides the wheel and raises its event, so whoever
// waits for it can go on.
Engine::Routine DragWheel::CameraMove(Engine::Vector3 target, float fieldOfView, float seconds, float wait,
                                      bool exit) {
    if (wait > 0) co_await Engine::WaitForSeconds(wait);
    auto* camera = _wheelCamera ? _wheelCamera->GetComponent<WheelCamera>() : nullptr;
    const Engine::Vector3 from = camera ? camera->cameraPosition : Engine::Vector3{};
    const float fromView = camera ? camera->fieldOfView : fieldOfView;
    const Engine::JsonValue& curve = exit ? exitMovetoAnimCurve : movetoAnimCurve;
    float elapsed = 0;
    while (camera && elapsed < seconds) {
        const float c = CurveAt(curve, elapsed / seconds);
        // The curve gives the share of the way covered: from 0 to 20, a value of 0.5 stands at 10.
        // Position and field of view use the same share and so stay in step.
        camera->SetView(from + (target - from) * c, fromView + (fieldOfView - fromView) * c);
        co_await Engine::NextFrame();
        elapsed += Engine::Time::deltaTime();
    }
    if (!exit) co_return;
    // After the exit move the view is put at wheelOldY, with the field of view the move ended on.
    if (camera) camera->SetView({target.x, wheelOldY, target.z}, camera->fieldOfView);
    if (_wheelGameObj) _wheelGameObj->SetActive(false);
    Events::Messenger::Broadcast(kExitBonusWheel);
}

// --- dragging ------------------------------------------------------------------------------------

bool DragWheel::BeginDrag(Engine::Vector2 point) {
    if (_spinedWhell || _exitGaming || dragging_) return false;
    Physics::PhysicsScene& scene = Physics::PhysicsScene::Current();
    const auto hit = scene.world().RayCastAtPoint({point.x, point.y});
    Physics::RigidBody2D* body = hit ? scene.BodyOf(hit->userData) : nullptr;
    if (!body || body->bodyType == Physics::BodyType::Kinematic) return false;
    if (!springJoint) MakeDragger();
    // The dragger is placed at the pressed point before the joint is connected; with the anchor at
    // that same point of the body, the joint starts without any stretch and the wheel does not
    // jump.
    dragger_->transform().SetPosition({point.x, point.y, 0});
    const Engine::Vector3 local = attachToCenterOfMass
                                      ? Engine::Vector3{0, 0, 0}
                                      : body->transform().InverseTransformPoint({point.x, point.y, 0});
    springJoint->anchor = {0, 0};
    springJoint->connectedAnchor = {local.x, local.y};
    springJoint->minDistance = 0;
    springJoint->maxDistance = distance;
    springJoint->spring = spring;
    springJoint->damper = damper;
    springJoint->SetEnabled(true);
    springJoint->SetConnectedBody(body->gameObject());
    // The body's own damping is saved before the drag values replace it; EndDrag puts it back.
    savedDrag_ = body->drag();
    savedAngularDrag_ = body->angularDrag();
    body->SetDrag(drag);
    body->SetAngularDrag(angularDrag);
    dragBody_ = body;
    dragging_ = true;
    return true;
}

void DragWheel::MoveDrag(Engine::Vector2 point) {
    if (!dragging_ || !dragger_) return;
    // Only the dragger is moved; the joint then pulls the wheel after it.
    dragger_->transform().SetPosition({point.x, point.y, 0});
}

void DragWheel::EndDrag() {
    // A release without a drag, such as a press beside the wheel, must not start a spin.
    if (!dragging_) return;
    dragging_ = false;
    if (dragBody_) {
        // Restored before DoSpin, so the launch meets the wheel's own damping and not that of the
        // drag.
        dragBody_->SetDrag(savedDrag_);
        dragBody_->SetAngularDrag(savedAngularDrag_);
    }
    dragBody_ = nullptr;
    if (springJoint) {
        springJoint->SetConnectedBody(nullptr);
        springJoint->SetEnabled(false);
    }
    DoSpin();
}

void DragWheel::OnPress(bool pressed) {
    if (pressed)
        BeginDrag(UI::UICamera::lastPosition());
    else
        EndDrag();
}

void DragWheel::OnDrag(Engine::Vector2) {
    MoveDrag(UI::UICamera::lastPosition());
}

// --- camera ----------------------------------------------------------------------------------------

void WheelCamera::SetView(Engine::Vector3 position, float fov) {
    cameraPosition = position;
    fieldOfView = fov;
    constexpr float kHalfDegreesToRadians = 3.14159265f / 360.0f;
    const float zoom = std::tan(restFieldOfView * kHalfDegreesToRadians) /
                       std::tan(std::max(1.0f, fov) * kHalfDegreesToRadians);
    transform().SetLocalScale({zoom, zoom, 1});
    // The object moves against the camera, so a camera that goes up pushes the picture down; at
    // restY the vertical shift is zero.
    transform().SetLocalPosition(
        {-position.x * unitsPerMetre, (restY - position.y) * unitsPerMetre * zoom, 0});
}

}  // namespace Zeph::MiniGame
