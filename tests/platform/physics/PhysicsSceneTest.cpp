// Physics from scene data: bodies, shapes and joints set from templates, stepped in the fixed
// phase on a clock the test drives, trigger contacts as messages, interpolation, scene leave.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/DistanceJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/RigidBody2D.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Physics {
namespace {

using Engine::GameObject;
using json = nlohmann::ordered_json;

// Frame length and fixed step are both this value, so Step(n, kStep) runs n physics steps: 100 of
// them are 2 s.
constexpr double kStep = 0.02;

// Pushes the wheel the way the bonus wheel's launch does: a continuous force at a fixed world
// point, growing over the first second, then a steady one until 6 s.
class WheelPusher : public Engine::Component {
  public:
    // Time is derived from the number of fixed steps taken, starting at 0, so the push depends on
    // the step index alone and a run can be repeated exactly.
    void FixedUpdate() override {
        const double e = steps_++ * kStep;
        if (e >= 6) return;
        struct Row {
            double until;
            float f, g;
        };
        static constexpr Row kSchedule[] = {{0.2, 50, 0},    {0.4, 250, 0},   {0.6, 500, 0},    {0.8, 800, 0},
                                            {0.85, 1000, 0}, {1.0, 10000, 0}, {6.0, 10, 500000}};
        // Rows are in rising order of their end time and the first one not yet over applies. At
        // step 25, e is 0.5, which passes 0.2 and 0.4 and stops at the 0.6 row, giving a force of
        // (-500, 0). From 1 s to 6 s it is (-10, -500000).
        for (const Row& r : kSchedule) {
            if (e < r.until) {
                GetComponent<RigidBody2D>()->AddForceAtPosition({-r.f, -r.g}, {1.9f, 18.5f});
                return;
            }
        }
    }

  private:
    int steps_ = 0;
};

// Counts trigger messages and notes who came.
class TriggerCounter : public Engine::Component {
  public:
    // Contacts arrive as messages looked up by name, so these strings have to match the ones
    // physics sends.
    TriggerCounter() {
        RegisterMessage("OnTriggerEnter2D", &TriggerCounter::Enter);
        RegisterMessage("OnTriggerExit2D", &TriggerCounter::Exit);
    }
    void Enter(GameObject* other) {
        ++entered;
        last = other;
    }
    void Exit(GameObject* other) {
        ++exited;
        last = other;
    }
    int entered = 0, exited = 0;
    // Borrowed pointer to the other party of the latest message, whether enter or exit.
    GameObject* last = nullptr;
};
// Registration lets the JSON templates below name this type. WheelPusher is added from code and
// does not need it.
REGISTER_COMPONENT(TriggerCounter);

class PhysicsScenes : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetContentRoots({MARZELLE_PHYSICS_TEST_DATA});
        // Drops templates cached by earlier tests, so that loads go to the content root just set.
        Engine::Resources::ClearCache();
        Engine::Time::SetFixedDeltaTime(static_cast<float>(kStep));
    }
    // Looked up on each call, because a scene change or a reset replaces the world. Do not hold
    // the reference across either.
    static PhysicsWorld& World() { return PhysicsScene::Current().world(); }
};

// Starts from a reset engine, runs the wheel template with its pusher and returns the hash of the
// physics state. It returns 0 and leaves wheel_out untouched when the template or its wheel child
// is missing, which the caller notices by the null pointer. The wheel handed out belongs to the
// engine and lasts until the next reset, so until the next call of this function.
std::uint64_t RunWheelTemplate(int steps, GameObject** wheel_out = nullptr) {
    Engine::Reset();
    // Set again after the reset, so the run does not depend on the step length a reset leaves
    // behind.
    Engine::Time::SetFixedDeltaTime(static_cast<float>(kStep));
    GameObject* game = Engine::Resources::Instantiate("Physics/Wheel");
    if (!game) return 0;
    GameObject* wheel =
        game->transform().Find("wheel") ? &game->transform().Find("wheel")->gameObject() : nullptr;
    if (!wheel) return 0;
    wheel->AddComponent<WheelPusher>();
    Engine::RunFrames(steps, kStep);
    if (wheel_out) *wheel_out = wheel;
    return PhysicsScene::Current().world().StateHash();
}

TEST_F(PhysicsScenes, WheelAndPinFromATemplateRunToThePinnedState) {
    // Capturing has to start before the template is loaded, or messages about its shapes would be
    // missed.
    TestSupport::LogCapture log;
    GameObject* wheel = nullptr;
    // 400 steps are 8 s: 6 s of pushing, then 2 s in which the wheel runs on without the pusher.
    const std::uint64_t first = RunWheelTemplate(400, &wheel);
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(log.Contains("Collider2D")) << "every shape of the template is valid";
    auto* body = wheel->GetComponent<RigidBody2D>();
    auto* pin = wheel->transform().parent()->Find("wedge")->gameObject().GetComponent<RigidBody2D>();
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(World().bodyCount(), 3);  // wheel, pin and the ground the hinges hold to
    EXPECT_LT(body->angleDegrees(), -360) << "the launch turns the wheel the negative way round";
    EXPECT_NEAR(body->position().y, 17, 0.01);  // held by its hinge
    EXPECT_NEAR(pin->mass(), 0.3f, 1e-6);
    // The transform shows the body, one step behind at most (interpolated for drawing).
    EXPECT_NEAR(wheel->transform().eulerAngles().z, body->angleDegrees(),
                std::abs(body->angularVelocityDegrees()) * kStep + 1e-3);

    // This call resets the engine, so wheel, body and pin must not be used from here on.
    EXPECT_EQ(RunWheelTemplate(400), first);
    // One step fewer must give another hash, which shows that the hash follows the motion.
    EXPECT_NE(RunWheelTemplate(399), first);
    // Pinned: a change in how data becomes bodies, or in the step order, shows here.
    EXPECT_EQ(first, 0x46da288e61ac29b3u) << std::hex << first;
}

// The hinge names no connected body and so holds to the world. Gravity is off, which leaves the
// motor as the sole drive, and the joint speed must equal the body's own angular velocity in
// degrees per second.
TEST_F(PhysicsScenes, HingeMotorFromDataReachesItsSpeed) {
    GameObject* o = Engine::Instantiate(json::parse(R"({"name": "rotor", "position": [3, 4, 0],
        "components": [
          {"type": "RigidBody2D", "settings": {"gravityScale": 0}},
          {"type": "Collider2D", "settings": {"shape": "Box", "size": [2, 0.5]}},
          {"type": "HingeJoint2D", "settings": {"useMotor": true, "motorSpeed": 180, "maxMotorTorque": 1000}}]})"));
    ASSERT_NE(o, nullptr);
    Step(100, kStep);
    auto* hinge = o->GetComponent<HingeJoint2D>();
    EXPECT_NEAR(hinge->jointSpeed(), 180, 0.5);
    EXPECT_NEAR(o->GetComponent<RigidBody2D>()->angularVelocityDegrees(), 180, 0.5);
    EXPECT_NEAR(o->transform().position().x, 3, 1e-4);  // turns about its own centre

    // Changes the motor of a live joint: within 2 s it must brake from 180 and turn the other way
    // at 90.
    hinge->SetMotor(true, -90, 1000);
    Step(100, kStep);
    EXPECT_NEAR(hinge->jointSpeed(), -90, 0.5);
}

TEST_F(PhysicsScenes, TriggerContactsReachTheComponentsOnceOnBeginAndOnEnd) {
    GameObject* gate = Engine::Instantiate(json::parse(R"({"name": "gate", "components": [
          {"type": "RigidBody2D", "settings": {"bodyType": "Static"}},
          {"type": "Collider2D", "settings": {"shape": "Box", "size": [4, 1], "isTrigger": true}},
          {"type": "TriggerCounter"}]})"));
    GameObject* ball = Engine::Instantiate(json::parse(R"({"name": "ball", "position": [0, 3, 0],
        "components": [
          {"type": "RigidBody2D", "settings": {}},
          {"type": "Collider2D", "settings": {"shape": "Circle", "radius": 0.25}},
          {"type": "TriggerCounter"}]})"));
    ASSERT_TRUE(gate && ball);
    auto* at_gate = gate->GetComponent<TriggerCounter>();
    auto* at_ball = ball->GetComponent<TriggerCounter>();
    // 0.4 s of falling leaves the ball above the gate. The next 3.6 s carry it through and out
    // below, so one enter and one exit are due on both objects, each naming the other.
    Step(20, kStep);  // not yet at the gate
    EXPECT_EQ(at_gate->entered, 0);
    Step(180, kStep);
    EXPECT_LT(ball->transform().position().y, -3) << "a trigger pushes nothing";
    EXPECT_EQ(at_gate->entered, 1);
    EXPECT_EQ(at_gate->exited, 1);
    EXPECT_EQ(at_gate->last, ball);
    EXPECT_EQ(at_ball->entered, 1);
    EXPECT_EQ(at_ball->exited, 1);
    EXPECT_EQ(at_ball->last, gate);
}

TEST_F(PhysicsScenes, DistanceJointFromDataKeepsItsLength) {
    GameObject* weight = Engine::Instantiate(json::parse(R"({"name": "weight", "position": [0, -1, 0],
        "components": [
          {"type": "RigidBody2D", "settings": {}},
          {"type": "Collider2D", "settings": {"shape": "Circle", "radius": 0.1}},
          {"type": "DistanceJoint2D", "settings": {"connectedAnchor": [0, 0], "maxDistance": 1.5}}]})"));
    ASSERT_NE(weight, nullptr);
    // The weight starts 1 below the anchor, inside the allowed 1.5, so it first falls freely for
    // 0.5 and is then held. The 4 s give it time to come to rest.
    Step(200, kStep);
    EXPECT_NEAR(weight->transform().position().y, -1.5f, 0.02f);
}

TEST_F(PhysicsScenes, JointsComeBackWithTheirBodiesAndGoWithTheConnectedObject) {
    GameObject* post = GameObject::Create("post");
    post->AddComponent<RigidBody2D>()->bodyType = BodyType::Static;
    GameObject* arm = GameObject::Create("arm");
    arm->transform().SetPosition({1, 0, 0});
    arm->AddComponent<RigidBody2D>();
    arm->AddComponent<Collider2D>();
    auto* hinge = arm->AddComponent<HingeJoint2D>();
    // Set before the first step, after which the joint is expected to exist.
    hinge->connectedBody = post;
    Step(1, kStep);
    ASSERT_TRUE(hinge->hasJoint());

    // The arm's body made again: the hinge is made again with it.
    arm->GetComponent<RigidBody2D>()->SetEnabled(false);
    EXPECT_FALSE(hinge->hasJoint());
    arm->GetComponent<RigidBody2D>()->SetEnabled(true);
    Step(1, kStep);
    EXPECT_TRUE(hinge->hasJoint());

    // The post destroyed: the arm falls free instead of hanging from the world.
    Engine::DestroyImmediate(post);
    Step(50, kStep);
    EXPECT_FALSE(hinge->hasJoint());
    // A hinge to the world would have kept the arm's centre at y 0, so a y below -1 after 1 s
    // proves that no such joint replaced the old one.
    EXPECT_LT(arm->transform().position().y, -1);
}

TEST_F(PhysicsScenes, InterpolatedBodiesShowBetweenStepsAndTransformsMovedByHandTeleport) {
    GameObject* o = GameObject::Create("puck");
    auto* body = o->AddComponent<RigidBody2D>();
    body->gravityScale = 0;
    body->interpolate = true;
    o->AddComponent<Collider2D>();
    ASSERT_TRUE(body->SetVelocity({10, 0}));
    Step(1, 0.03);  // one step of 0.02 and half a step left over
    EXPECT_NEAR(body->position().x, 0.2f, 1e-5);
    // The step moved the body from 0 to 0.2. The remaining 0.01 s is half a step, so the transform
    // shows the midpoint, 0.1, while the body itself stands at 0.2.
    EXPECT_NEAR(o->transform().position().x, 0.1f, 1e-5);

    o->transform().SetPosition({5, 1, 0});
    Step(1, 0.01);  // completes the step: the body starts from where the transform was put
    // The 0.01 s left over and this 0.01 s make one full step: 5 + 10 * 0.02 = 5.2. The velocity
    // outlives the move by hand.
    EXPECT_NEAR(body->position().x, 5.2f, 1e-4);
    EXPECT_NEAR(body->position().y, 1, 1e-4);
}

TEST_F(PhysicsScenes, LeavingASceneDropsItsWorldAndKeptBodiesComeBack) {
    Engine::SceneManager::RegisterScene("table", [] {
        GameObject* ball = GameObject::Create("ball");
        ball->AddComponent<RigidBody2D>();
        ball->AddComponent<Collider2D>();
        GameObject* kept = GameObject::Create("kept");
        kept->AddComponent<RigidBody2D>()->gravityScale = 0;
        // Exempts this object from the scene change, so its body has to be made again in the next
        // world. The ball goes with the scene.
        Engine::DontDestroyOnLoad(kept);
    });
    Engine::SceneManager::RegisterScene("empty", [] {});
    ASSERT_TRUE(Engine::SceneManager::LoadScene("table"));
    Step(1, kStep);
    ASSERT_TRUE(PhysicsScene::Current().hasWorld());
    // The epoch tells one world from the next; it is noted here to show later that the world is a
    // new one and not the old one emptied.
    const std::uint32_t first = PhysicsScene::Current().epoch();
    EXPECT_EQ(World().bodyCount(), 2);

    ASSERT_TRUE(Engine::SceneManager::LoadScene("empty"));
    // Loading drops the world at once. A new one appears with the next step, when the kept body
    // needs it.
    EXPECT_FALSE(PhysicsScene::Current().hasWorld());
    Step(1, kStep);
    EXPECT_NE(PhysicsScene::Current().epoch(), first);
    EXPECT_EQ(World().bodyCount(), 1);  // the kept one, made again
}

}  // namespace
}  // namespace Physics
