/*
 * Runs a three-state animator through hand-stepped engine frames and checks its current state, the
 * x scale it drives and the clip events it fires. The fixture builds a fresh engine and object for
 * each test; SetBool or Play then changes the animator, and Engine::Frame carries that change into
 * the object. The frame lengths are binary fractions that land exactly on keys and clip ends, so
 * values can be compared for equality.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "platform/engine/Engine.h"

namespace Anim {
namespace {
using testing::EventLog;

// A `*` source matches whatever state is current, so Open=false leads back to Closed even from
// Shown. While Open is true that transition stays quiet and Opening can run to its end.
const char* kAnimator = R"({
    "parameters": {"Open": false},
    "states": [
        {"name": "Closed", "clip": {"name": "closed", "wrap": "loop", "length": 1,
            "tracks": [{"property": "scale.x", "keys": [[0, 0], [1, 0]]}]}},
        {"name": "Opening", "clip": {"name": "opening", "length": 0.5,
            "tracks": [{"property": "scale.x", "keys": [[0, 0], [0.5, 1]]}],
            "events": [{"time": 0, "function": "OnStartAnim"}, {"time": 0.5, "function": "OnEndAnim"}]}},
        {"name": "Shown", "clip": {"name": "shown", "wrap": "clampForever", "length": 0.5,
            "tracks": [{"property": "scale.x", "keys": [[0, 1], [0.5, 1]]}]}}
    ],
    "transitions": [
        {"from": "Closed", "to": "Opening", "when": {"Open": true}},
        {"from": "Opening", "to": "Shown", "atEnd": true},
        {"from": "*", "to": "Closed", "when": {"Open": false}}
    ]})";

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        Engine::Frame(0);
        object = Engine::GameObject::Create("Door");
        log = object->AddComponent<EventLog>();
        animator = object->AddComponent<Animator>();
        animator->Configure(nlohmann::ordered_json::parse(kAnimator));
        // Rebind has to follow Configure, since the state it enters comes from the parsed data.
        animator->Rebind();
    }
    void TearDown() override { Engine::Reset(); }
    Engine::GameObject* object = nullptr;
    EventLog* log = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, SwitchesStateOnABoolAndFiresEndEvents) {
    EXPECT_EQ(animator->currentState(), "Closed");
    Engine::RunFrames(3, 0.25);
    EXPECT_EQ(animator->currentState(), "Closed");

    ASSERT_TRUE(animator->SetBool("Open", true));
    Engine::Frame(0.25);
    EXPECT_EQ(animator->currentState(), "Opening");
    Engine::Frame(0.25);
    EXPECT_EQ(object->transform().localScale().x, 0.5f);
    Engine::Frame(0.25);
    EXPECT_EQ(object->transform().localScale().x, 1);
    EXPECT_EQ(animator->currentState(), "Shown");  // at the end of its clip
    EXPECT_EQ(log->calls, (std::vector<std::string>{"start@1.25", "end@1.50"}));

    Engine::RunFrames(4, 0.25);
    EXPECT_EQ(animator->currentState(), "Shown");
    ASSERT_TRUE(animator->SetBool("Open", false));
    Engine::Frame(0.25);
    EXPECT_EQ(animator->currentState(), "Closed");
    EXPECT_EQ(log->calls.size(), 2u);
}

TEST_F(AnimatorTest, SpeedEnableUnknownNamesAndRebind) {
    EXPECT_FALSE(animator->SetBool("Missing", true));
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_FALSE(animator->SetSpeed(-2));
    ASSERT_TRUE(animator->Play("Opening"));
    ASSERT_TRUE(animator->SetSpeed(2));
    // With Open still false, the `*` transition would pull the animator back to Closed. At speed 2
    // the 0.125 s frame moves the clip by 0.25 s, half its length, which gives the scale of 0.5.
    animator->SetBool("Open", true);
    Engine::Frame(0.125);
    EXPECT_EQ(object->transform().localScale().x, 0.5f);

    animator->SetEnabled(false);
    Engine::Frame(0.125);
    EXPECT_EQ(object->transform().localScale().x, 0.5f);
    animator->SetEnabled(true);

    animator->Rebind();
    EXPECT_EQ(animator->currentState(), "Closed");
    EXPECT_FALSE(animator->GetBool("Open"));
    Engine::Frame(0.125);
    EXPECT_EQ(animator->currentState(), "Closed");
}

}  // namespace
}  // namespace Anim
