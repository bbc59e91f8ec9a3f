/*
 * Pins down the easing functions by value: their ends, some midpoints, a table for the toolkit
 * variants and the lookup by name. Evaluate is a pure mapping from a curve and a fraction to a
 * progress value, so no state or call order is involved. Ends are compared exactly, because a
 * tween that finishes a rounding error short would leave its target slightly off; inner points
 * allow a few float steps.
 */
#include "platform/ease/Ease.h"

#include <gtest/gtest.h>

namespace {

using Tween::Ease;

// Kept by hand: a curve added to the enum is not covered by the end point test until it is listed
// here.
constexpr Ease kAll[] = {
    Ease::Linear,           Ease::InQuad,         Ease::OutQuad,          Ease::InOutQuad,
    Ease::InCubic,          Ease::OutCubic,       Ease::InOutCubic,       Ease::InQuart,
    Ease::OutQuart,         Ease::InOutQuart,     Ease::InQuint,          Ease::OutQuint,
    Ease::InOutQuint,       Ease::InSine,         Ease::OutSine,          Ease::InOutSine,
    Ease::InExpo,           Ease::OutExpo,        Ease::InOutExpo,        Ease::InCirc,
    Ease::OutCirc,          Ease::InOutCirc,      Ease::InBack,           Ease::OutBack,
    Ease::InOutBack,        Ease::InElastic,      Ease::OutElastic,       Ease::InOutElastic,
    Ease::InBounce,         Ease::OutBounce,      Ease::InOutBounce,      Ease::Spring,
    Ease::ToolkitEaseIn,    Ease::ToolkitEaseOut, Ease::ToolkitEaseInOut, Ease::ToolkitBounceIn,
    Ease::ToolkitBounceOut,
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (const Ease e : kAll) {
        // The streamed number is the enum value, which identifies the failing curve inside the
        // loop.
        EXPECT_EQ(Tween::Evaluate(e, 0.f), 0.f) << static_cast<int>(e);
        EXPECT_EQ(Tween::Evaluate(e, 1.f), 1.f) << static_cast<int>(e);
        // Out of range fractions are clamped rather than extrapolated.
        EXPECT_EQ(Tween::Evaluate(e, -0.5f), 0.f);
        EXPECT_EQ(Tween::Evaluate(e, 1.5f), 1.f);
    }
}

// The expected values follow from the formulas at t = 0.5: InQuad is 0.5^2 = 0.25, OutQuad is 1 -
// 0.5^2 = 0.75 and OutCubic is 1 - 0.5^3 = 0.875.
TEST(Ease, MidpointsHaveTheCurvesShape) {
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::InOutQuad, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::InOutSine, 0.5f), 0.5f);
    // 1 - 2^(-10 * 0.5) = 1 - 2^-5, or 0.96875.
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::OutExpo, 0.5f), 1 - 1.f / 32);
    // The back curves are the ones here allowed outside 0 to 1, so code using them must accept
    // such values. Clamping applies to the input fraction, not to the result.
    EXPECT_LT(Tween::Evaluate(Ease::InBack, 0.2f), 0.f);   // pulls back first
    EXPECT_GT(Tween::Evaluate(Ease::OutBack, 0.8f), 1.f);  // overshoots before settling
}

// The UI toolkit's tweeners have always drawn these values; they must not move.
TEST(Ease, ToolkitCurvesKeepTheirOwnValues) {
    // These numbers are close to the textbook curves but not equal to them. A plain 7.5625 * t^2
    // bounce gives 0.075625 at 0.1, where the table holds 0.0756850, so swapping in the ordinary
    // bounce would fail.
    const struct {
        float t;
        float easeIn, easeOut, easeInOut, bounceIn, bounceOut;
    } rows[] = {
        {0.1f, 0.0123116374f, 0.156434476f, 0.00645107776f, 0.0118739605f, 0.0756850019f},
        {0.3f, 0.108993471f, 0.453990549f, 0.148634672f, 0.0693738461f, 0.68116504f},
        {0.5f, 0.292893231f, 0.707106769f, 0.5f, 0.234375358f, 0.765624642f},
        {0.8f, 0.690983057f, 0.95105654f, 0.951365352f, 0.697260022f, 0.939999759f},
    };
    for (const auto& r : rows) {
        EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::ToolkitEaseIn, r.t), r.easeIn) << r.t;
        EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::ToolkitEaseOut, r.t), r.easeOut) << r.t;
        EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::ToolkitEaseInOut, r.t), r.easeInOut) << r.t;
        EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::ToolkitBounceIn, r.t), r.bounceIn) << r.t;
        EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::ToolkitBounceOut, r.t), r.bounceOut) << r.t;
    }
}

// The `ease` prefix is optional and letter case is ignored: `easeOutExpo`, `easeinoutsine` and
// `OutQuad` are all found.
TEST(Ease, NamesAsTheKeyTablesWriteThem) {
    EXPECT_EQ(Tween::EaseFromName("easeOutExpo"), Ease::OutExpo);
    EXPECT_EQ(Tween::EaseFromName("easeinoutsine"), Ease::InOutSine);
    EXPECT_EQ(Tween::EaseFromName("linear"), Ease::Linear);
    EXPECT_EQ(Tween::EaseFromName("OutQuad"), Ease::OutQuad);
    EXPECT_EQ(Tween::EaseFromName("spring"), Ease::Spring);
    EXPECT_EQ(Tween::EaseFromName("ToolkitBounceOut"), Ease::ToolkitBounceOut);
    // An unknown name yields no value instead of a default curve, so the caller can tell a
    // misspelling from a real request for Linear.
    EXPECT_FALSE(Tween::EaseFromName("easeSideways"));
    EXPECT_FALSE(Tween::EaseFromName(""));
}

}  // namespace
