// Tweens advance in the Animate phase of the frame: after Update, LateUpdate and the fixed
// steps, before clips, so what those see of a tween does not hang on creation order.
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace {

float g_x = 0;

class LateReader : public Engine::Component {
  public:
    void LateUpdate() override { seen.push_back(g_x); }
    std::vector<float> seen;
};

TEST(TweenPhase, TweensMoveAfterLateUpdateAndFixedStepsAndBeforeClips) {
    Engine::Reset();
    g_x = 0;
    // The reader becomes live before the tween driver exists: under Update it would see the
    // frame's new value, under Animate it sees the previous frame's.
    auto* reader = Engine::GameObject::Create("reader")->AddComponent<LateReader>();
    std::vector<float> at_fixed, at_clips;
    Engine::AddFrameHook(Engine::FramePhase::FixedStep, [&] { at_fixed.push_back(g_x); });
    Engine::AddFrameHook(Engine::FramePhase::AnimateClips, [&] { at_clips.push_back(g_x); });
    Tween::To([] { return g_x; }, [](float v) { g_x = v; }, 1.f, 1.f).SetEase(Tween::Ease::Linear);
    Engine::Time::SetFixedDeltaTime(0.1f);
    Engine::RunFrames(2, 0.1);
    ASSERT_EQ(reader->seen.size(), 2u);
    EXPECT_FLOAT_EQ(reader->seen[0], 0);
    EXPECT_NEAR(reader->seen[1], 0.1f, 1e-5);
    ASSERT_EQ(at_fixed.size(), 2u);
    EXPECT_NEAR(at_fixed[1], 0.1f, 1e-5);
    ASSERT_EQ(at_clips.size(), 2u);
    EXPECT_NEAR(at_clips[0], 0.1f, 1e-5);
    EXPECT_NEAR(at_clips[1], 0.2f, 1e-5);
    Engine::Reset();
}

}  // namespace
