// The lobby wheel: sectors of stop angles, prizes with each option and VIP level, the table,
// the start angle, the turn and the press gate.
#include <gtest/gtest.h>

#include "lobby/rewards/WheelMotion.h"
#include "lobby/rewards/WheelRules.h"

namespace {

using namespace Wheel;

TEST(WheelSectors, EveryStopAngleReadsItsSector) {
    for (int s = 0; s < kSectors; ++s) {
        // Sectors are 20 degrees wide and include their lower edge only, so 19.9 still belongs to
        // the sector and 20.0 starts the next.
        for (const float offset : {0.0f, 0.5f, 10.0f, 19.9f}) {
            const float z = static_cast<float>(s) * 20.0f + offset;
            EXPECT_EQ(SectorOf(z), s) << z;
            EXPECT_EQ(PrizeOf(z), kBonusBet[static_cast<std::size_t>(s)]) << z;
        }
    }
    EXPECT_EQ(SectorOf(345.0f), 17);
    EXPECT_EQ(PrizeOf(345.0f), 250);
    EXPECT_EQ(PrizeOf(0.0f), 750);
    // Angles outside 0 to 360 wrap before the division: 360 becomes 0, and -15 becomes 345, where
    // 345 / 20 = 17.25 gives sector 17.
    EXPECT_EQ(SectorOf(360.0f), 0);
    EXPECT_EQ(SectorOf(-15.0f), 17);
    // Just below the full turn, rounding must not yield 18, which would index past the prize
    // table.
    EXPECT_EQ(SectorOf(359.9999f), 17);
}

TEST(WheelWins, PrizeWithEachOptionAndVipLevel) {
    const Config cfg;
    // Percent added by the option at that index; the built-in VIP bonus is a further 100 percent
    // of the prize per level.
    const std::int32_t option[] = {0, 30, 50, 100, 150, 200};
    for (int o = 0; o < kOptions; ++o) {
        for (int vip = 0; vip <= kVipLevels; ++vip) {
            const Win win = WinOf(1000, o, vip, cfg);
            EXPECT_EQ(win.addiBonus, 1000 * option[o] / 100);
            EXPECT_EQ(win.vipBonus, 1000 * vip);
            EXPECT_EQ(win.bonus, 1000 + win.addiBonus + win.vipBonus) << o << " " << vip;
        }
    }
    // Option 3 adds 100 percent and VIP 2 adds twice the prize: 1000 + 1000 + 2000.
    EXPECT_EQ(WinOf(1000, 3, 2, cfg).bonus, 4000);
    EXPECT_EQ(WinOf(370, 1, 0, cfg).addiBonus, 111);  // 370 x 30 / 100, truncated
}

TEST(WheelWins, ConfiguredPercentsAreTruncatedToWholeMultiples) {
    Config cfg;
    ASSERT_TRUE(ApplyConfig(Json::parse(R"({"ver": "7", "vip_items": {"a": {"level": 2, "addBonus": 150}},
        "spin_items": [{"addBonus": 0, "addCost": 0}, {"addBonus": 40, "addCost": 600}]})"),
                            cfg));
    EXPECT_EQ(cfg.version, "7");
    // The VIP percent is divided by 100 as an integer before it multiplies: 150 becomes 1, so the
    // bonus is 1000 and not 1500.
    EXPECT_EQ(WinOf(1000, 0, 2, cfg).vipBonus, 1000);
    EXPECT_EQ(cfg.addiBonus[1], 40);
    // The base spin cost of 500 plus the configured 600.
    EXPECT_EQ(CostOf(1, cfg), 1100);
    EXPECT_EQ(cfg.addiBonusCost[2], 1000);  // not named: built-in
}

// Refused here are a root that is no object, VIP levels 6 and 0, and seven options where the table
// has six. A refusal must give an error text and leave the spin cost at its built-in 500.
TEST(WheelWins, BadTablesStopWhereTheyGoWrong) {
    const char* bad[] = {
        R"([1, 2])",
        R"({"ver": "1", "vip_items": {"a": {"level": 6, "addBonus": 1}}})",
        R"({"ver": "1", "vip_items": {"a": {"level": 0, "addBonus": 1}}})",
        R"({"ver": "1", "spin_items": [{},{},{},{},{},{},{}]})",
    };
    for (const char* text : bad) {
        Config cfg;
        std::string error;
        EXPECT_FALSE(ApplyConfig(Json::parse(text), cfg, &error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(cfg.spinCost, 500);
    }
}

// Within a 20-degree sector, 8 and 9 move down by three and 10 to 12 move up, while 7 and 13 stay.
// The same holds further round: 351 is 11 into its sector and goes to 354, and 348 is 8 in and
// goes to 345.
TEST(WheelStart, AnglesNearASectorMiddleMoveThreeDegrees) {
    const std::pair<int, int> cases[] = {{5, 5},   {7, 7},   {8, 5},     {9, 6},     {10, 13},
                                         {12, 15}, {13, 13}, {354, 354}, {351, 354}, {348, 345}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(AdjustStartAngle(in), out) << in;
}

TEST(WheelMotion, LosesFiveAPerFrameAndTurnsBackwards) {
    Motion motion(100.0f);
    motion.Start(20.0f);
    // The distance scales with the step, 20 x 0.5 = 10, but the speed loses a full 5 per call
    // however short the step is.
    EXPECT_FALSE(motion.Step(0.5f));  // -10 degrees, speed 15
    EXPECT_FLOAT_EQ(motion.degrees(), 90.0f);
    EXPECT_FALSE(motion.Step(1.0f));  // -15, speed 10
    EXPECT_FALSE(motion.Step(1.0f));  // -10, speed 5
    EXPECT_TRUE(motion.Step(1.0f));   // -5, speed 0: stopped
    EXPECT_FLOAT_EQ(motion.degrees(), 60.0f);
    EXPECT_FALSE(motion.turning());
    // Step returns true only on the call that stops the wheel, so a caller acting on it does so
    // once.
    EXPECT_FALSE(motion.Step(1.0f));

    Motion wrap(5.0f);
    wrap.Start(10.0f);
    wrap.Step(1.0f);
    // 5 - 10 = -5 is brought back into the 0 to 360 range.
    EXPECT_FLOAT_EQ(wrap.degrees(), 355.0f);
}

// The balance must cover the cost and still leave 500, so 1000 passes exactly. A third argument of
// up to 10 allows the spin and 11 asks for an upload. The shop answer comes first when both apply,
// as the last line shows.
TEST(WheelPress, ShopUploadOrSpin) {
    EXPECT_EQ(Judge(900, 500, 1), Press::Shop);  // 900 - 500 < 500
    EXPECT_EQ(Judge(1000, 500, 1), Press::Spin);
    EXPECT_EQ(Judge(1000, 500, 10), Press::Spin);
    EXPECT_EQ(Judge(1000, 500, 11), Press::UploadFirst);
    EXPECT_EQ(Judge(900, 500, 11), Press::Shop);
}

}  // namespace
