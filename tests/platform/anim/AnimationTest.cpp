/*
 * Checks clip playback by stepping the engine clock by hand and comparing transforms, active
 * flags, component fields and delivered events with values worked out from the keys. Most tests
 * share the Dialog/Panel/Glow tree and the clip in kClip; events reach either EventLog, which
 * stamps them with engine time, or the relay's handler, which counts them. The last two tests
 * build their own objects, so they reset the engine themselves at both ends.
 */
#include "platform/anim/Animation.h"

#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "platform/anim/AnimationEventRelay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace Anim {
namespace testing {
// The stamp is the engine time of the frame that delivers the event, not the event's time within
// the clip.
std::string EventLog::Stamp() {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", Engine::Time::time());
    return text;
}
}  // namespace testing

namespace {
using testing::EventLog;

// Key times are multiples of a quarter second, which floats hold exactly, so position.x can be
// compared without a tolerance. Two events share time 1, and one of them has no receiver, which
// must not disturb the other.
const char* kClip = R"({
    "name": "Slide", "length": 1,
    "tracks": [
        {"path": "Panel", "property": "position.x", "keys": [[0, 0], [0.25, 10], [0.5, 40], [1, -20]]},
        {"property": "scale.y", "keys": [[0, 1], [1, 2]]},
        {"property": "rotation.z", "keys": [[0, 0], [1, 90]]},
        {"path": "Panel/Glow", "property": "active", "steps": [[0, false], [0.5, true]]}
    ],
    "events": [
        {"time": 0, "function": "OnStartAnim"},
        {"time": 0.25, "function": "OnHit", "arg": 1},
        {"time": 0.5, "function": "OnMiddleAnim"},
        {"time": 0.75, "function": "OnHit", "arg": 3},
        {"time": 1, "function": "OnEndAnim"},
        {"time": 1, "function": "NobodyListens"}
    ]})";

class AnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        root = Engine::GameObject::Create("Dialog");
        panel = Engine::GameObject::Create("Panel", root);
        glow = Engine::GameObject::Create("Glow", panel);
        log = root->AddComponent<EventLog>();
        relay = root->AddComponent<AnimationEventRelay>();
        // EventLog does not register this name, so the event shows in middles and not in
        // log->calls.
        relay->Bind("OnMiddleAnim", [this](Engine::GameObject* o) {
            EXPECT_EQ(o, root);
            middles += 1;
        });
        anim = root->AddComponent<Animation>();
        // Automatic play is off so that each test picks the moment playback starts.
        anim->Configure(
            nlohmann::ordered_json::parse(std::string(R"({"playAutomatically": false, "clips": [)") + kClip + "]}"));
    }
    void TearDown() override { Engine::Reset(); }

    // The engine owns these objects; tests keep plain pointers and delete nothing.
    Engine::GameObject *root = nullptr, *panel = nullptr, *glow = nullptr;
    EventLog* log = nullptr;
    AnimationEventRelay* relay = nullptr;
    Animation* anim = nullptr;
    int middles = 0;
};

TEST_F(AnimationTest, TracksReachKeyValuesAtKeyTimesAndEventsFireOnce) {
    ASSERT_TRUE(anim->HasClip("Slide"));
    EXPECT_FALSE(anim->HasClip("Other"));
    Engine::Frame(0);  // the clock starts at 0
    ASSERT_TRUE(anim->Play("Slide"));
    EXPECT_TRUE(anim->IsPlaying("Slide"));
    // Play applies the values at time 0 without waiting for a frame: Glow was created active and
    // its first step turns it off.
    EXPECT_FALSE(glow->activeSelf());

    struct Expect {
        float x, scale_y, rot;
        bool glow;
    };
    // One row per quarter second. Between keys values are linear: at 0.75 x is halfway from 40 to
    // -20, so 10, scale is 1 + 0.75 and rotation 90 * 0.75 = 67.5. Glow turns on exactly at its
    // 0.5 step.
    const Expect at[] = {
        {10, 1.25f, 22.5f, false}, {40, 1.5f, 45, true}, {10, 1.75f, 67.5f, true}, {-20, 2, 90, true}};
    for (const Expect& e : at) {
        Engine::Frame(0.25);
        EXPECT_EQ(panel->transform().localPosition().x, e.x) << Engine::Time::time();
        EXPECT_FLOAT_EQ(root->transform().localScale().y, e.scale_y);
        EXPECT_FLOAT_EQ(root->transform().localEulerAngles().z, e.rot);
        EXPECT_EQ(glow->activeSelf(), e.glow);
    }
    EXPECT_FALSE(anim->isPlaying());
    Engine::RunFrames(4, 0.25);  // nothing more once it ended
    // The event at time 0 carries 0.25 because it is delivered by the first frame that advances
    // the clip, not by Play.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"start@0.25", "hit1@0.25", "hit3@0.75", "end@1.00"}));
    EXPECT_EQ(middles, 1);
}

TEST_F(AnimationTest, AFrameJumpingOverSeveralKeysFiresEachEventOnce) {
    Engine::Frame(0);
    anim->Play("Slide");
    // Passes the events at 0, 0.25, 0.5 and 0.75 in one step. They arrive in clip order, all
    // stamped with the frame's time.
    Engine::Frame(0.8);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"start@0.80", "hit1@0.80", "hit3@0.80"}));
    EXPECT_EQ(middles, 1);
    Engine::Frame(5);
    EXPECT_EQ(log->calls.back(), "end@5.80");
    // Start, two hits and end; the middle event is counted apart and the unheard one leaves no
    // trace.
    EXPECT_EQ(log->calls.size(), 4u);
    EXPECT_EQ(panel->transform().localPosition().x, -20);  // the end value, not beyond
}

TEST_F(AnimationTest, LoopsFireEveryLoopsEventsAndSpeedAndTimeScaleApply) {
    auto looped = Clip::FromJson(nlohmann::ordered_json::parse(R"({"name": "Pulse", "wrap": "loop", "length": 0.5,
        "tracks": [{"property": "position.y", "keys": [[0, 0], [0.5, 5]]}],
        "events": [{"time": 0, "function": "OnStartAnim"}, {"time": 0.5, "function": "OnEndAnim"}]})"));
    ASSERT_TRUE(looped);
    // Clips can be added after Configure, and are then played by their own name.
    anim->AddClip(std::make_shared<const Clip>(*looped));
    Engine::Frame(0);
    anim->Play("Pulse");
    Engine::Frame(1.25);               // two and a half loops at once
    EXPECT_EQ(log->calls.size(), 5u);  // start, end, start, end, start
    // 1.25 s is two loops of 0.5 s plus 0.25 s, and halfway through the third loop y is halfway to
    // 5.
    EXPECT_FLOAT_EQ(root->transform().localPosition().y, 2.5f);
    EXPECT_TRUE(anim->isPlaying());

    log->calls.clear();
    ASSERT_TRUE(anim->SetSpeed(2));
    // A negative speed is refused and leaves the speed at 2, which the next frame relies on.
    EXPECT_FALSE(anim->SetSpeed(-1));
    Engine::Time::SetTimeScale(0.5f);
    Engine::Frame(0.25);  // 0.25 real s * 0.5 scale * 2 speed = 0.25 clip s
    // The clip goes from 0.25 to 0.5, exactly the loop's end, so the end event and the next loop's
    // start event both fire and y is back at 0 instead of 5. Engine time ignores the clip's speed:
    // 1.25 + 0.25 * 0.5 = 1.375, printed as 1.38.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"end@1.38", "start@1.38"}));
    EXPECT_FLOAT_EQ(root->transform().localPosition().y, 0);
}

TEST_F(AnimationTest, StopDisableAndBadNamesChangeNothingElse) {
    Engine::Frame(0);
    EXPECT_FALSE(anim->Play("Missing"));
    EXPECT_FALSE(anim->isPlaying());
    anim->Play();  // the default: the first clip
    Engine::Frame(0.25);
    anim->Stop();
    Engine::Frame(0.25);
    // Stop leaves the pose where it was: x keeps the 10 reached at 0.25 and neither returns to 0
    // nor moves on to 40.
    EXPECT_EQ(panel->transform().localPosition().x, 10);

    // Playing again starts over, which takes x from 10 back to 0.
    anim->Play("Slide");
    anim->SetEnabled(false);
    Engine::Frame(0.25);
    EXPECT_EQ(panel->transform().localPosition().x, 0);  // not advanced while disabled
    anim->SetEnabled(true);
    Engine::Frame(0.25);
    // Playback resumes from where it was disabled. Had the disabled frame counted, the clip would
    // be at 0.5 and x would be 40.
    EXPECT_EQ(panel->transform().localPosition().x, 10);

    // A handler that destroys the animated object mid-list stops the later deliveries.
    relay->Bind("OnMiddleAnim", [](Engine::GameObject* o) { Engine::DestroyImmediate(o); });
    // Moves the clip from 0.25 past its end, so the handler at 0.5 runs with later events still
    // due.
    Engine::Frame(1);
    // Looked up by name because root and the component pointers no longer refer to live objects.
    EXPECT_EQ(Engine::GameObject::Find("Dialog"), nullptr);
}

TEST(AnimationData, ClipsAndSettingsComeFromTemplateData) {
    Engine::Reset();
    const auto tree = nlohmann::ordered_json::parse(std::string(R"({"name": "Coin", "components": [
        {"type": "Animation", "settings": {"clip": "Slide", "clips": [)") +
                                            kClip + R"(]}}],
        "children": [{"name": "Panel", "children": [{"name": "Glow"}]}]})");
    // The settings omit playAutomatically, so this also covers its default: the clip is playing
    // before the first frame. The template needs both children, since the tracks address Panel and
    // Panel/Glow.
    Engine::GameObject* coin = Engine::Instantiate(tree);
    ASSERT_NE(coin, nullptr);
    auto* anim = coin->GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->IsPlaying("Slide"));  // plays automatically
    Engine::Frame(0.5);
    EXPECT_EQ(coin->FindChild("Panel")->transform().localPosition().x, 40);
    Engine::Reset();
}

}  // namespace
}  // namespace Anim

namespace Anim {
namespace {

// Names of the form Component.field reach fields of a component on the same object. The two tracks
// naming an unknown field and an absent component must neither reject the clip nor stop the
// others.
TEST(AnimationFields, TracksReachComponentFieldsThroughTheirTable) {
    Engine::Reset();
    Engine::GameObject* tile = Engine::GameObject::Create("Tile");
    auto* sprite = tile->AddComponent<Render::SpriteRenderer>();
    sprite->picture = "s3_wild";
    auto clip = Clip::FromJson(nlohmann::ordered_json::parse(R"({"name": "Flash", "length": 1, "tracks": [
        {"property": "SpriteRenderer.color.a", "keys": [[0, 1], [0.5, 0], [1, 1]]},
        {"property": "SpriteRenderer.color.g", "keys": [[0, 1], [1, 0.5]]},
        {"property": "SpriteRenderer.sortingOrder", "keys": [[0, 2], [1, 6]]},
        {"property": "SpriteRenderer.picture", "steps": [[0, "s3_wild_a"], [0.5, "s3_wild_b"]]},
        {"property": "SpriteRenderer.nothing", "keys": [[0, 1], [1, 0]]},
        {"property": "Missing.color.a", "keys": [[0, 1], [1, 0]]}]})"));
    ASSERT_TRUE(clip);
    auto* anim = tile->AddComponent<Animation>();
    anim->AddClip(std::make_shared<const Clip>(*clip));
    ASSERT_TRUE(anim->Play("Flash"));
    // The first step replaces the picture set above as soon as Play returns.
    EXPECT_EQ(sprite->picture, "s3_wild_a");
    Engine::Frame(0.5);
    EXPECT_EQ(sprite->color.a, 0);
    // Halfway from 1 to 0.5 gives 0.75, and the integer sorting order goes from 2 to 4 on its way
    // to 6. Alpha sits on its middle key, so it is exactly 0.
    EXPECT_FLOAT_EQ(sprite->color.g, 0.75f);
    EXPECT_EQ(sprite->sortingOrder, 4);
    EXPECT_EQ(sprite->picture, "s3_wild_b");
    Engine::Frame(0.5);
    EXPECT_EQ(sprite->color.a, 1);
    EXPECT_EQ(sprite->sortingOrder, 6);
    Engine::Reset();
}

}  // namespace
}  // namespace Anim
