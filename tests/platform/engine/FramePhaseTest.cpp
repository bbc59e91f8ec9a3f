#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace Engine {
namespace {

TEST(FramePhases, AnimateRunsClipsThenParticlesBetweenFixedStepsAndDrawing) {
    Reset();
    std::string order;
    // Added in the opposite order on purpose.
    AddFrameHook(FramePhase::Draw, [&] { order += 'D'; });
    AddFrameHook(FramePhase::AnimateParticles, [&] { order += 'P'; });
    const HookId clips = AddFrameHook(FramePhase::AnimateClips, [&] { order += 'C'; });
    AddFrameHook(FramePhase::FixedStep, [&] { order += 'F'; });
    Frame(0.02);
    EXPECT_EQ(order, "FCPD");
    EXPECT_TRUE(HasFrameHook(clips));
    RemoveFrameHook(clips);
    EXPECT_FALSE(HasFrameHook(clips));
    const HookId again = AddFrameHook(FramePhase::AnimateClips, [] {});
    Reset();
    EXPECT_FALSE(HasFrameHook(again));
}

}  // namespace
}  // namespace Engine
