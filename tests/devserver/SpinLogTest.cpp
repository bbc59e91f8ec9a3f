/*
 * Checks when SpinLog writes and the exact text it writes, on a clock the test moves by hand so
 * that nothing has to wait. The fixture replaces the log sink with one that collects lines, and
 * each expectation is made on those lines. The setting that turns on a line for each spin is
 * checked separately through the command line parser.
 */
#include "devserver/SpinLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/Settings.h"
#include "platform/engine/Log.h"

namespace Devserver {
namespace {

class SpinLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = Engine::Log::SetSink(
            [this](Engine::Log::Channel, std::string_view line) { lines_.emplace_back(line); });
    }
    // The collecting sink holds a pointer to the fixture, so it must be gone before the fixture
    // is.
    void TearDown() override { Engine::Log::SetSink(previous_); }
    std::vector<std::string> lines_;
    Engine::Log::Sink previous_;
};

TEST_F(SpinLogTest, ASpinWritesNoLineUnlessAskedAndASummaryOncePerPeriod) {
    auto now = SpinLog::Clock::time_point{} + std::chrono::hours(1);
    SpinLog log([&] { return now; });
    for (int i = 0; i < 5; ++i)
        log.Settled(100001, 25, 0, 1000 - 25 * i, 975 - 25 * i);
    EXPECT_TRUE(lines_.empty());
    EXPECT_EQ(log.total(), 5u);

    now += SpinLog::kSummaryPeriod;
    // This spin arrives a full period after the start and is counted in the summary it sets off: 5
    // + 1 = 6. The clock then stands still, so the seventh spin adds no line.
    log.Settled(100001, 25, 50, 875, 900);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0], "spins: 6 settled in the last 60 s, 6 in all");
    log.Settled(100001, 25, 0, 900, 875);
    EXPECT_EQ(lines_.size(), 1u) << "one summary a period";

    log.SetEachSpin(true);
    log.Settled(100002, 50, 125, 2000, 2075);
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_EQ(lines_[1], "spin uid 100002 cost 50 win 125 balance 2000 -> 2075");
}

TEST(SpinLogSettings, TheFlagTakesOnOrOff) {
    std::string error;
    EXPECT_FALSE(ParseSettings({}, &error)->logSpins);
    EXPECT_TRUE(ParseSettings({"--log-spins", "on"}, &error)->logSpins);
    EXPECT_FALSE(ParseSettings({"--log-spins", "off"}, &error)->logSpins);
    EXPECT_FALSE(ParseSettings({"--log-spins", "yes"}, &error));
    EXPECT_NE(error.find("--log-spins"), std::string::npos);
}

}  // namespace
}  // namespace Devserver
