/*
 * Checks how curves and stepped tracks turn a time into a value, and that malformed curve or clip
 * JSON is refused. Curves are built either from JSON, where the key form decides the tangents, or
 * directly from keys with explicit tangents. Evaluation needs no engine or clock, so the tests
 * stand alone.
 */
#include "platform/anim/Curve.h"

#include <gtest/gtest.h>

#include "platform/anim/Clip.h"

namespace Anim {
namespace {

TEST(Curve, ReachesEveryKeyExactlyAndHoldsTheEnds) {
    const auto curve = Curve::FromJson(nlohmann::ordered_json::parse("[[0, 1], [0.5, 3], [1.25, -2], [2, 7]]"));
    ASSERT_TRUE(curve);
    // Exact equality is deliberate: interpolation must not leave a rounding error at a key.
    for (const Key& k : curve->keys())
        EXPECT_EQ(curve->Evaluate(k.time), k.value) << k.time;
    EXPECT_EQ(curve->Evaluate(-1), 1);
    EXPECT_EQ(curve->Evaluate(9), 7);
    EXPECT_FLOAT_EQ(curve->Evaluate(0.25f), 2);  // two-number keys: straight segments
}

TEST(Curve, HermiteTangentsOvershootUnclamped) {
    // Steep tangents at both ends of 0 -> 1: the curve leaves [0, 1] in between.
    const Curve curve({{0, 0, 0, 12}, {1, 1, 12, 0}});
    // By the cubic Hermite formula, the value at 0.25 is 0.15625 + 12 * 0.140625 - 12 * 0.046875 =
    // 1.28125; at 0.75 it is -0.28125.
    EXPECT_GT(curve.Evaluate(0.25f), 1.0f);
    EXPECT_LT(curve.Evaluate(0.75f), 0.0f);
    const Curve back({{0, 0, 0, -6}, {1, 1, 0, 0}});
    EXPECT_LT(back.Evaluate(0.15f), 0.0f);
    // Flat tangents ("smooth") ease in and out.
    const auto smooth =
        Curve::FromJson(nlohmann::ordered_json::parse(R"({"keys": [[0, 0], [1, 1]], "smooth": true})"));
    ASSERT_TRUE(smooth);
    EXPECT_FLOAT_EQ(smooth->Evaluate(0.5f), 0.5f);
    // With zero tangents the curve is 3t^2 - 2t^3, so 0.1 gives 0.028, well below the straight
    // line.
    EXPECT_LT(smooth->Evaluate(0.1f), 0.1f);
}

// A step takes effect at its own time, not after it, and times before the first key hold the first
// value. At returns a pointer so that a track without keys can answer null.
TEST(Curve, SteppedTracksHoldUntilTheNextKey) {
    const SteppedTrack<std::string> track({{0, "a"}, {0.5f, "b"}, {1, "c"}});
    EXPECT_EQ(*track.At(-1), "a");
    EXPECT_EQ(*track.At(0.49f), "a");
    EXPECT_EQ(*track.At(0.5f), "b");
    EXPECT_EQ(*track.At(5), "c");
    EXPECT_EQ(SteppedTrack<bool>().At(0), nullptr);
}

TEST(Curve, BadDataIsRefusedWithAReason) {
    for (const char* bad : {"[]", "{}", "[[0]]", "[[0, \"x\"]]", "[[1, 0], [0, 1]]", "[[0, 1, 2]]", "3"}) {
        std::string why;
        EXPECT_FALSE(Curve::FromJson(nlohmann::ordered_json::parse(bad), &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
    // The same contract one level up: a bad track or event makes the whole clip fail instead of
    // being dropped from it.
    for (const char* bad :
         {R"({"wrap": "sometimes"})", R"({"length": -1})", R"({"tracks": [{"keys": [[0, 1]]}]})",
          R"({"tracks": [{"property": "active", "steps": [[0, 1]]}]})", R"({"events": [{"time": 1}]})",
          "[1]"}) {
        std::string why;
        EXPECT_FALSE(Clip::FromJson(nlohmann::ordered_json::parse(bad), &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

}  // namespace
}  // namespace Anim
