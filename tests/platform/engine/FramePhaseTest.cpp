#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace Engine {
namespace {

TEST(FramePhases, AnimateRunsTweensThenClipsThenParticlesBetweenFixedStepsAndDrawing) {
    Reset();
    std::string order;
    // Added in the opposite order on purpose.
    AddFrameHook(FramePhase::Draw, [&] { order += 'D'; });
    AddFrameHook(FramePhase::AnimateParticles, [&] { order += 'P'; });
    const HookId clips = AddFrameHook(FramePhase::AnimateClips, [&] { order += 'C'; });
    AddFrameHook(FramePhase::AnimateTweens, [&] { order += 'T'; });
    AddFrameHook(FramePhase::FixedStepsDone, [&] { order += 'S'; });
    AddFrameHook(FramePhase::FixedStep, [&] { order += 'F'; });
    Frame(0.02);
    EXPECT_EQ(order, "FSTCPD");
    // The phase after the fixed steps runs also in a frame too short for a step, and the
    // share of a step left over is known there.
    order.clear();
    float alpha = -1;
    const HookId after = AddFrameHook(FramePhase::FixedStepsDone, [&] { alpha = FixedStepAlpha(); });
    Frame(0.005);
    EXPECT_EQ(order, "STCPD");
    EXPECT_NEAR(alpha, 0.25f, 1e-4);
    RemoveFrameHook(after);
    EXPECT_TRUE(HasFrameHook(clips));
    RemoveFrameHook(clips);
    EXPECT_FALSE(HasFrameHook(clips));
    const HookId again = AddFrameHook(FramePhase::AnimateClips, [] {});
    Reset();
    EXPECT_FALSE(HasFrameHook(again));
}

}  // namespace
}  // namespace Engine
