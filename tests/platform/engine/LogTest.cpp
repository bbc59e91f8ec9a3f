/*
 * Sends a warning and an error through the log and checks that the capturing sink holds both in
 * order, with their channels.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"

TEST(Log, LinesReachTheCapturingSinkWithTheirChannel) {
    TestSupport::LogCapture capture;
    Engine::Log::Warning("careful");
    Engine::Log::Error("broken");
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].channel, Engine::Log::Channel::Warning);
    EXPECT_EQ(lines[0].text, "careful");
    EXPECT_EQ(lines[1].channel, Engine::Log::Channel::Error);
}
