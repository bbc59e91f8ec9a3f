/*
 * Drives the physics world directly, without engine objects: bodies, shapes and joints are created
 * through handles, the world is stepped at a fixed length and the results are read back. The small
 * builders at the top supply bodies and joint definitions with a few fields set. The tests cover
 * hinges, distance joints, ray casts, trigger events, refusal of bad input and repeatability. Each
 * test owns its world, so no state passes between them.
 */
#include "platform/physics/PhysicsWorld.h"

#include <cmath>

#include <gtest/gtest.h>

namespace Physics {
namespace {

constexpr float kStep = 1.0f / 50;

// Has no shape, so nothing can collide with it; it serves as the fixed end of a joint.
BodyHandle Static(PhysicsWorld& world, Vec2 at = {}) {
    BodyDef def;
    def.type = BodyType::Static;
    def.position = at;
    return world.CreateBody(def);
}

// Motor speed and angle are those of b relative to a, so tests pass the ground as a and the
// turning body as b. Both bodies share the one anchor point.
HingeDef Hinge(BodyHandle a, BodyHandle b, Vec2 anchor) {
    HingeDef def;
    def.a = a;
    def.b = b;
    def.anchor = anchor;
    return def;
}

ShapeDef Circle(float radius, Vec2 offset = {}) {
    ShapeDef shape;
    shape.radius = radius;
    shape.offset = offset;
    return shape;
}

// The user value comes back in ray hits and trigger events, which is how tests tell bodies apart.
// A refused shape is reported as a failure here, but the body is still returned.
BodyHandle Ball(PhysicsWorld& world, Vec2 at, float radius, BodyType type = BodyType::Dynamic,
                std::uint64_t user = 0) {
    BodyDef def;
    def.type = type;
    def.position = at;
    def.userData = user;
    const BodyHandle body = world.CreateBody(def);
    ShapeDef shape;
    shape.radius = radius;
    EXPECT_TRUE(world.AddShape(body, shape));
    return body;
}

// Takes half extents: {2, 0.5} makes a box 4 wide and 1 high.
BodyHandle Box(PhysicsWorld& world, Vec2 at, Vec2 half, BodyType type, std::uint64_t user = 0,
               bool trigger = false) {
    BodyDef def;
    def.type = type;
    def.position = at;
    def.userData = user;
    const BodyHandle body = world.CreateBody(def);
    ShapeDef shape;
    shape.kind = ShapeKind::Box;
    shape.halfSize = half;
    shape.trigger = trigger;
    EXPECT_TRUE(world.AddShape(body, shape));
    return body;
}

TEST(PhysicsWorld, HingeMotorReachesItsSpeed) {
    PhysicsWorld world({0, 0});
    const BodyHandle ground = Static(world);
    const BodyHandle wheel = Ball(world, {0, 0}, 1);
    HingeDef hinge = Hinge(ground, wheel, {0, 0});
    hinge.motor = true;
    hinge.motorSpeedDegrees = 180;
    hinge.maxMotorTorque = 1000;
    const JointHandle joint = world.CreateHinge(hinge);
    ASSERT_TRUE(world.IsValid(joint));
    // 100 steps of 1/50 s give the motor 2 s to reach its speed.
    for (int i = 0; i < 100; ++i)
        world.Step(kStep);
    EXPECT_NEAR(world.HingeSpeedDegrees(joint), 180, 0.5);
    EXPECT_NEAR(world.AngularVelocityDegrees(wheel), 180, 0.5);

    // A new speed is reached again.
    ASSERT_TRUE(world.SetHingeMotor(joint, true, -90, 1000));
    for (int i = 0; i < 100; ++i)
        world.Step(kStep);
    EXPECT_NEAR(world.HingeSpeedDegrees(joint), -90, 0.5);
}

TEST(PhysicsWorld, HingeLimitsAndSpring) {
    PhysicsWorld world({0, 0});
    const BodyHandle ground = Static(world);
    const BodyHandle pin = Box(world, {0, 0}, {0.1f, 1}, BodyType::Dynamic);

    HingeDef limited = Hinge(ground, pin, {0, 0});
    limited.limit = true;
    limited.lowerDegrees = -30;
    limited.upperDegrees = 30;
    const JointHandle hinge = world.CreateHinge(limited);
    // Unhindered, 720 degrees per second would take the pin through two full turns in the 50 steps
    // below. The limit at 30 has to stop it, with one degree of slack for the solver.
    world.SetAngularVelocityDegrees(pin, 720);
    for (int i = 0; i < 50; ++i)
        world.Step(kStep);
    EXPECT_LE(world.HingeAngleDegrees(hinge), 31);

    // The spring (a torque each step) pulls the pin back to its target and settles there.
    ASSERT_TRUE(world.SetHingeLimits(hinge, false, 0, 0));
    // Stiffness 5, damping 1, target -20 degrees. The limits were released just before, so the
    // spring works alone, and 500 steps are 10 s for the swing to die out.
    ASSERT_TRUE(world.SetHingeSpring(hinge, true, 5, 1, -20));
    for (int i = 0; i < 500; ++i)
        world.Step(kStep);
    EXPECT_NEAR(world.HingeAngleDegrees(hinge), -20, 0.5);
    // A negative stiffness is refused, and so is a lower limit above the upper one.
    EXPECT_FALSE(world.SetHingeSpring(hinge, true, -1, 0, 0));
    EXPECT_FALSE(world.SetHingeLimits(hinge, true, 10, -10));
}

TEST(PhysicsWorld, RayCastHitsTheNearestShape) {
    PhysicsWorld world({0, 0});
    // The boxes are added out of order of distance, so the nearest hit cannot simply be the first
    // or last shape added. No step is needed before the casts.
    Box(world, {10, 0}, {1, 1}, BodyType::Static, 3);
    Box(world, {4, 0}, {1, 1}, BodyType::Static, 2);
    Box(world, {2, 0}, {0.5f, 0.5f}, BodyType::Static, 9, /*trigger=*/true);
    Box(world, {7, 0}, {1, 1}, BodyType::Dynamic, 1);

    const auto hit = world.RayCast({0, 0}, {20, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->userData, 2u);
    // The box centred at 4 with half width 1 has its near face at x 3, and the normal there points
    // back towards the ray's start.
    EXPECT_NEAR(hit->point.x, 3, 1e-4);
    EXPECT_NEAR(hit->distance, 3, 1e-4);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4);

    // With triggers included, the box at 2 is met first, at x 1.5.
    const auto with_triggers = world.RayCast({0, 0}, {20, 0}, true);
    ASSERT_TRUE(with_triggers);
    EXPECT_EQ(with_triggers->userData, 9u);

    // From the other side, and a ray that misses or is too short.
    EXPECT_EQ(world.RayCast({20, 0}, {0, 0})->userData, 3u);
    EXPECT_FALSE(world.RayCast({0, 5}, {20, 5}));
    // The end at 2.9 stops just short of the face at 3. The trigger on the way does not count, and
    // a ray of no length hits nothing.
    EXPECT_FALSE(world.RayCast({0, 0}, {2.9f, 0}));
    EXPECT_FALSE(world.RayCast({0, 0}, {0, 0}));
}

TEST(PhysicsWorld, TriggersReportBeginAndEnd) {
    PhysicsWorld world({0, -10});
    Box(world, {0, 0}, {2, 0.5f}, BodyType::Static, 7, /*trigger=*/true);
    Ball(world, {0, 3}, 0.25f, BodyType::Dynamic, 8);
    int began = 0, ended = 0;
    // The ball's lower edge starts at 2.75 and the trigger's top is at 0.5. Falling 2.25 at 10 per
    // second squared takes about 0.67 s, some 34 of the 200 steps, so there is ample time to enter
    // and leave.
    for (int i = 0; i < 200; ++i) {
        world.Step(kStep);
        // Read after each step, because the list covers the latest step alone. Were events kept
        // from step to step, the counts would go above 1.
        for (const TriggerEvent& e : world.triggerEvents()) {
            EXPECT_EQ(e.triggerUserData, 7u);
            EXPECT_EQ(e.otherUserData, 8u);
            (e.began ? began : ended) += 1;
        }
    }
    EXPECT_EQ(began, 1);  // the ball falls through: a trigger pushes nothing
    EXPECT_EQ(ended, 1);
}

TEST(PhysicsWorld, DistanceJointKeepsItsMaximumLength) {
    PhysicsWorld world({0, -10});
    const BodyHandle anchor = Static(world);
    const BodyHandle weight = Ball(world, {0, -1}, 0.1f);
    DistanceDef def;
    def.a = anchor;
    def.b = weight;
    // The weight's own centre, given as a world point: the body stands at (0, -1).
    def.anchorB = {0, -1};
    def.maxLength = 1.5f;
    // No spring pull, so just the maximum length acts: the weight drops from -1 to -1.5 and hangs
    // there.
    def.stiffness = 0;
    const JointHandle joint = world.CreateDistance(def);
    ASSERT_TRUE(world.IsValid(joint));
    for (int i = 0; i < 200; ++i)
        world.Step(kStep);
    EXPECT_NEAR(world.Position(weight).y, -1.5f, 0.02f);
}

TEST(PhysicsWorld, StaleHandlesAndBadInputChangeNothing) {
    PhysicsWorld world;
    const BodyHandle a = Ball(world, {0, 0}, 1);
    const BodyHandle b = Ball(world, {3, 0}, 1);
    const JointHandle hinge = world.CreateHinge(Hinge(a, b, {1.5f, 0}));
    // Destroying a body takes its joints along, and both handles turn stale. Calls through them
    // return false instead of reaching something else.
    ASSERT_TRUE(world.DestroyBody(a));
    EXPECT_FALSE(world.IsValid(a));
    EXPECT_FALSE(world.IsValid(hinge));  // went with its body
    EXPECT_FALSE(world.DestroyBody(a));
    EXPECT_FALSE(world.ApplyForce(a, {1, 0}, {0, 0}));
    EXPECT_FALSE(world.SetHingeMotor(hinge, true, 10, 10));
    // A new body in the freed slot is not reached through the old handle.
    const BodyHandle c = Ball(world, {0, 5}, 1);
    // The slot is reused, so the index alone does not identify a body; the handle must differ in
    // another part for the old one to stay invalid.
    EXPECT_EQ(c.index, a.index);
    EXPECT_FALSE(world.IsValid(a));
    // Reading through a stale handle gives a zero vector.
    EXPECT_EQ(world.Position(a), (Vec2{}));

    ShapeDef bad;
    bad.kind = ShapeKind::Polygon;
    // Two points enclose no area, so they make no polygon.
    bad.points = {{0, 0}, {1, 0}};
    EXPECT_FALSE(world.AddShape(b, bad));
    bad.points = {{0, 0}, {1, 0}, {2, 0}};  // collinear
    EXPECT_FALSE(world.AddShape(b, bad));
    EXPECT_FALSE(world.AddShape(b, Circle(0)));
    EXPECT_FALSE(world.SetMass(b, -1));
    // A NaN would spread through later calculations, so it is refused at the door. A hinge from a
    // body to itself is refused as well.
    EXPECT_FALSE(world.SetTransform(b, {NAN, 0}, 0));
    EXPECT_FALSE(world.CreateHinge(Hinge(b, b, {})));
}

// A mass given in the definition or set later takes precedence over what the shapes would yield,
// so adding the box leaves 0.3 as it was.
TEST(PhysicsWorld, MassSetByHandSurvivesNewShapes) {
    PhysicsWorld world;
    BodyDef def;
    def.mass = 0.3f;
    const BodyHandle pin = world.CreateBody(def);
    ShapeDef box;
    box.kind = ShapeKind::Box;
    box.halfSize = {1, 1};
    world.AddShape(pin, box);
    EXPECT_NEAR(world.Mass(pin), 0.3f, 1e-6);
    ASSERT_TRUE(world.SetMass(pin, 0.15f));
    EXPECT_NEAR(world.Mass(pin), 0.15f, 1e-6);
}

TEST(PhysicsWorld, InterpolationLiesBetweenTheLastTwoSteps) {
    PhysicsWorld world({0, 0});
    const BodyHandle ball = Ball(world, {0, 0}, 0.5f);
    world.SetLinearVelocity(ball, {10, 0});
    // One step of 0.1 s at speed 10 moves the ball from 0 to 1. A fraction of 0 gives the state
    // before the step, 1 the state after it, and 0.5 the midpoint.
    world.Step(0.1f);
    EXPECT_NEAR(world.InterpolatedPosition(ball, 0).x, 0, 1e-5);
    EXPECT_NEAR(world.InterpolatedPosition(ball, 0.5f).x, 0.5f, 1e-5);
    EXPECT_NEAR(world.InterpolatedPosition(ball, 1).x, 1, 1e-5);
}

// A wheel on a hinge with a pin on a sprung hinge, pushed at a point for a while: the
// shape of the bonus wheel. The same inputs give the same state, bit for bit.
std::uint64_t RunWheel(int steps) {
    PhysicsWorld world({0, -9.81f});
    const BodyHandle ground = Static(world);
    BodyDef wheel_def;
    wheel_def.angularDamping = 0.5f;
    const BodyHandle wheel = world.CreateBody(wheel_def);
    ShapeDef rim;
    rim.radius = 2;
    world.AddShape(wheel, rim);
    for (int i = 0; i < 6; ++i) {
        // 1.0471976 is a third of pi, so the six pegs stand 60 degrees apart.
        const float a = static_cast<float>(i) * 1.0471976f;
        ShapeDef peg;
        peg.radius = 0.1f;
        // At 1.9 from the centre with radius 0.1, the pegs reach exactly to the rim's radius of 2.
        peg.offset = {1.9f * std::cos(a), 1.9f * std::sin(a)};
        world.AddShape(wheel, peg);
    }
    world.CreateHinge(Hinge(ground, wheel, {0, 0}));
    BodyDef pin_def;
    pin_def.position = {0, 2.6f};
    pin_def.mass = 0.3f;
    const BodyHandle pin = world.CreateBody(pin_def);
    ShapeDef wedge;
    wedge.kind = ShapeKind::Polygon;
    wedge.points = {{0, -0.4f}, {0.1f, 0.3f}, {-0.1f, 0.3f}};
    world.AddShape(pin, wedge);
    // The hinge sits 0.3 above the pin's origin at 2.6, so the wedge hangs from it and the spring
    // draws it back when it is turned.
    HingeDef pin_hinge = Hinge(ground, pin, {0, 2.9f});
    pin_hinge.spring = true;
    pin_hinge.springStiffness = 2;
    pin_hinge.springDamping = 0.15f;
    world.CreateHinge(pin_hinge);
    for (int i = 0; i < steps; ++i) {
        // Pushes during the first half of the steps and lets the wheel run on in the second. For
        // 300 steps that is 150 pushes; for 299 integer division gives 149, so the shorter run
        // also gets one push fewer.
        if (i < steps / 2) world.ApplyForce(wheel, {-30, -60}, {1.9f, 1.5f});
        world.Step(kStep);
    }
    return world.StateHash();
}

TEST(PhysicsWorld, SameInputsGiveTheSameState) {
    const std::uint64_t first = RunWheel(300);
    EXPECT_EQ(RunWheel(300), first);
    EXPECT_NE(RunWheel(299), first);
    // Pinned: a change of solver settings or step order shows here.
    EXPECT_EQ(first, 0x2af5c149fcb6a174u) << std::hex << first;
}

}  // namespace
}  // namespace Physics
