/*
 * Drives the tween runtime with hand-made clock steps and checks what the setters, callbacks and
 * handles show after each stretch of time. A test builds tweens whose lambdas write to its local
 * variables, advances them through Frames or direct Tween::Update calls, and compares the locals
 * with values worked out from the elapsed time. The live tweens are shared by the whole process,
 * so the fixture clears them on both sides of a test.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Tween::Ease;

// 0.1 has no exact float form, so sums of steps drift a little: values in mid-run are compared
// with a tolerance, while end values are compared exactly.
constexpr float kStep = 0.1f;

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // The lambdas hold references to a test's locals, so a tween left alive after the test would
    // write through dangling references in the next one.
    static void Reset() {
        Tween::KillAll();
        Tween::Update(0, 0);
    }
    // Frames of game time (scaled) with real time running at the same pace.
    static void Frames(int n, float dt = kStep) {
        // Both clocks get the same step, so a test using Frames cannot tell them apart;
        // GameTimeAndRealTime calls Tween::Update itself for that reason.
        for (int i = 0; i < n; ++i)
            Tween::Update(dt, dt);
    }
};

// Timeline in steps of 0.1 s: frames 1 to 5 use up the delay, frame 10 is the middle of the run
// and frame 15 its end.
TEST_F(TweenTest, DelayThenLinearRunLandsExactlyOnTheEndAndCompletesOnce) {
    float x = 0.3f;
    int starts = 0;
    int completions = 0;
    std::vector<float> seen;
    auto h = Tween::To([&] { return x; },
                       [&](float v) {
                           x = v;
                           seen.push_back(v);
                       },
                       0.7f, 1.f)
                 .SetEase(Ease::Linear)
                 .SetDelay(0.5f)
                 .OnStart([&] { ++starts; })
                 .OnComplete([&] { ++completions; });
    Frames(4);
    EXPECT_TRUE(seen.empty());  // still inside the delay
    EXPECT_EQ(starts, 0);
    Frames(1);  // the delay is used up exactly: the tween starts at its beginning
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen.back(), 0.3f);
    // Half of the 1 s run is done: 0.3 + 0.4 * 0.5 = 0.5.
    Frames(5);
    EXPECT_NEAR(x, 0.5f, 1e-5);
    EXPECT_TRUE(h.IsActive());
    Frames(5);
    EXPECT_EQ(x, 0.7f);  // exactly, not 0.3 + 0.4 in floats
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsActive());
    // Counting the writes catches a finished tween that goes on calling its setter with the same
    // end value, which x alone would not show.
    const auto writes = seen.size();
    Frames(5);
    EXPECT_EQ(seen.size(), writes);
    EXPECT_EQ(completions, 1);
    for (const float v : seen) {
        EXPECT_GE(v, 0.3f);
        EXPECT_LE(v, 0.7f);
    }
}

TEST_F(TweenTest, DefaultCurveIsOutQuadAndTheStartValueIsReadWhenTheTweenStarts) {
    float x = 0;
    Tween::To([&] { return x; }, [&](float v) { x = v; }, 100.f, 1.f).SetDelay(0.2f);
    x = 20;  // changed before the tween starts: the tween starts from here
    // Two frames of delay, then half of the run. OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, so x is
    // 20 + 80 * 0.75 = 80; a start value read at creation would give 75.
    Frames(2 + 5);
    EXPECT_NEAR(x, 20 + 80 * 0.75f, 1e-3);

    float y = 0;
    Tween::Float(1000, 2500, 0.2f, [&](float v) { y = v; });
    Frames(2);
    EXPECT_EQ(y, 2500.f);
}

// With no duration there is no progress to divide out, yet the end value must still be written and
// completion reported, both within one update.
TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
    float x = 0;
    int done = 0;
    Tween::Float(0, 5, 0, [&](float v) { x = v; }).OnComplete([&] { ++done; });
    Frames(1);
    EXPECT_EQ(x, 5.f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, GameTimeAndRealTime) {
    float scaled = 0;
    float real = 0;
    int calls = 0;
    Tween::Float(0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    // SetUpdate(true) moves this tween to the real clock, the second argument of Tween::Update;
    // the one above stays on the game clock, the first argument.
    Tween::Float(0, 1, 1, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Tween::DelayedCall(0.5f, [&] { ++calls; });  // real time by default
    for (int i = 0; i < 5; ++i)
        Tween::Update(0, kStep);  // game clock stopped
    EXPECT_EQ(scaled, 0.f);
    EXPECT_NEAR(real, 0.5f, 1e-5);
    EXPECT_EQ(calls, 1);
    // The last argument, false, puts this call on the game clock: 1 s of real time alone leaves it
    // waiting, then five game steps of 0.1 s make it due.
    Tween::DelayedCall(
        0.5f, [&] { ++calls; }, false);
    for (int i = 0; i < 10; ++i)
        Tween::Update(0, kStep);
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 5; ++i)
        Tween::Update(kStep, kStep);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, KillStopsWritingAndCanComplete) {
    float a = 0;
    float b = 0;
    int completions = 0;
    int kills = 0;
    auto ha = Tween::Float(0, 10, 1, [&](float v) { a = v; }).OnComplete([&] { ++completions; }).OnKill([&] {
        ++kills;
    });
    auto hb = Tween::Float(0, 10, 1, [&](float v) { b = v; }).OnComplete([&] { ++completions; });
    Frames(3);
    // The value is sampled, not computed, since the test only needs it to stay put after the kill.
    const float before = a;
    ha.Kill();
    Frames(10);
    EXPECT_EQ(a, before);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completions, 1);  // only b's
    EXPECT_EQ(b, 10.f);

    auto hc = Tween::Float(0, 10, 1, [&](float v) { a = v; }).OnComplete([&] { ++completions; });
    Frames(1);
    // Kill(true) jumps to the end value and runs OnComplete before the tween goes, unlike the
    // plain Kill above, which left a where it was and raised only OnKill.
    hc.Kill(true);
    EXPECT_EQ(a, 10.f);
    EXPECT_EQ(completions, 2);
    hc.Kill(true);  // stale: nothing more happens
    // b ran to its end during the 13 frames above, so this handle is stale too and must not
    // complete it a second time.
    hb.Complete();
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ByTargetCallsTouchOnlyThatTarget) {
    // Only the addresses of these two serve as target keys; their values play no part.
    int keyA = 0;
    int keyB = 0;
    float a = 0;
    float b = 0;
    Tween::Float(0, 1, 1, [&](float v) { a = v; }).SetTarget(&keyA).SetEase(Ease::Linear);
    // Two tweens on one key make the returned counts meaningful. They run in step and write equal
    // values, so their order does not affect a.
    Tween::Float(0, 1, 1, [&](float v) { a = v; }).SetTarget(&keyA).SetEase(Ease::Linear);
    Tween::Float(0, 1, 1, [&](float v) { b = v; }).SetTarget(&keyB).SetEase(Ease::Linear);
    EXPECT_EQ(Tween::Pause(&keyA), 2);
    Frames(5);
    EXPECT_EQ(a, 0.f);
    EXPECT_NEAR(b, 0.5f, 1e-5);
    EXPECT_EQ(Tween::Play(&keyA), 2);
    // Time spent paused is not caught up: two frames after Play give 0.2, not 0.7.
    Frames(2);
    EXPECT_NEAR(a, 0.2f, 1e-5);
    EXPECT_TRUE(Tween::IsTweening(&keyA));
    EXPECT_EQ(Tween::Kill(&keyA), 2);
    EXPECT_FALSE(Tween::IsTweening(&keyA));
    EXPECT_TRUE(Tween::IsTweening(&keyB));
    EXPECT_EQ(Tween::Kill(&keyA), 0);
}

TEST_F(TweenTest, PlayBackwardsReturnsExactlyToTheStart) {
    float x = 2;
    int rewinds = 0;
    int completions = 0;
    auto h = Tween::To([&] { return x; }, [&](float v) { x = v; }, 5.f, 0.5f)
                 .SetAutoKill(false)
                 .OnComplete([&] { ++completions; })
                 .OnRewind([&] { ++rewinds; });
    // The run needs five frames; the surplus checks that waiting at the end does not report
    // completion again.
    Frames(10);
    EXPECT_EQ(x, 5.f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h.IsActive());
    h.PlayBackwards();
    // Two of the five frames back, so x must lie strictly between the ends whatever the curve.
    Frames(2);
    EXPECT_GT(x, 2.f);
    EXPECT_LT(x, 5.f);
    Frames(10);
    EXPECT_EQ(x, 2.f);
    EXPECT_EQ(rewinds, 1);
    h.PlayForward();
    Frames(10);
    EXPECT_EQ(x, 5.f);
    // Completion is reported for each arrival at the end, so the second forward run adds one.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, LoopsRelativeFromAndSpeedBased) {
    float yoyo = 0;
    int done = 0;
    // The duration is that of one loop: up in frames 1 to 5, back down in frames 6 to 10, with a
    // single completion after the last loop.
    Tween::Float(0, 1, 0.5f, [&](float v) { yoyo = v; })
        .SetEase(Ease::Linear)
        .SetLoops(2, Tween::LoopType::Yoyo)
        .OnComplete([&] { ++done; });
    Frames(5);
    EXPECT_NEAR(yoyo, 1.f, 1e-5);
    Frames(5);
    EXPECT_EQ(yoyo, 0.f);
    EXPECT_EQ(done, 1);

    float r = 10;
    // Relative adds the given value to the start, 10 + 5 = 15. From below swaps the ends: it
    // starts at the given 0 and returns to the 10 that f held.
    Tween::To([&] { return r; }, [&](float v) { r = v; }, 5.f, 0.2f).SetRelative();
    float f = 10;
    Tween::To([&] { return f; }, [&](float v) { f = v; }, 0.f, 0.2f).From();
    Frames(1);
    EXPECT_GT(f, 0.f);  // jumped to 0 and is on its way back
    EXPECT_LT(f, 10.f);
    Frames(1);
    EXPECT_EQ(r, 15.f);
    EXPECT_EQ(f, 10.f);

    float s = 0;
    // When speed based, the last number is units per second: a distance of 10 at 5 per second
    // takes 2 s, or 20 frames, and frame 19 stands at 9.5.
    auto h = Tween::To([&] { return s; }, [&](float v) { s = v; }, 10.f, 5.f)
                 .SetSpeedBased()
                 .SetEase(Ease::Linear);
    Frames(19);
    EXPECT_TRUE(h.IsActive());
    EXPECT_NEAR(s, 9.5f, 1e-4);
    Frames(1);
    EXPECT_EQ(s, 10.f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, SequencePlaysItsItemsOnOneTimeline) {
    float a = 0;
    float b = 0;
    float c = 0;
    std::vector<std::string> events;
    Tween::Sequence seq;
    seq.Append(Tween::Float(0, 1, 0.5f, [&](float v) { a = v; }).OnComplete([&] { events.push_back("a"); }))
        .Join(Tween::Float(0, 1, 0.3f, [&](float v) { b = v; }).OnComplete([&] { events.push_back("b"); }))
        .AppendInterval(0.2f)
        .AppendCallback([&] { events.push_back("call"); })
        .Append(Tween::Float(0, 1, 0.3f, [&](float v) { c = v; }).SetDelay(0.1f));
    seq.handle().OnComplete([&] { events.push_back("seq"); });
    // a fills 0 to 0.5 and b runs beside it without adding length; the interval ends at 0.7, the
    // delay at 0.8 and c at 1.1.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.1f);
    Frames(3);
    EXPECT_EQ(b, 1.f);
    EXPECT_LT(a, 1.f);
    EXPECT_EQ(c, 0.f);
    Frames(4);  // 0.7 s: the callback is due
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(c, 0.f);
    EXPECT_EQ(events, (std::vector<std::string>{"b", "a", "call"}));
    Frames(5);
    EXPECT_EQ(c, 1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"b", "a", "call", "seq"}));
    EXPECT_FALSE(seq.handle().IsActive());

    // Killing a sequence ends its children with it.
    float d = 0;
    Tween::Sequence second;
    // The handle is kept apart from the sequence so that the child's own state can be checked
    // after the parent is killed.
    auto child = Tween::Float(0, 1, 1, [&](float v) { d = v; });
    second.Append(child);
    Frames(2);
    second.handle().Kill();
    EXPECT_FALSE(child.IsActive());
    const float kept = d;
    Frames(5);
    EXPECT_EQ(d, kept);
}

TEST_F(TweenTest, PathPassesThroughItsWaypointsAndEndsOnTheLast) {
    Tween::Values p{0, 0, 0, 0};
    float closestToCorner = 100;
    Tween::PathTo([&] { return p; },
                  [&](const Tween::Values& v) {
                      p = v;
                      closestToCorner =
                          std::min(closestToCorner, std::hypot(v[0] - 3.f, v[1] - 0.f, v[2] - 0.f));
                  },
                  {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 2.f)
        .SetEase(Ease::Linear);
    // Small steps let some write land near the corner: the straight legs measure 3 + 4 = 7 units,
    // about 0.035 per step over 200 steps, against a tolerance of 0.05.
    for (int i = 0; i < 200; ++i)
        Tween::Update(0.01f, 0.01f);
    EXPECT_EQ(p[0], 3.f);
    EXPECT_EQ(p[1], 4.f);
    EXPECT_LT(closestToCorner, 0.05f);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    float a = 0;
    float b = 0;
    float other = 0;
    auto victim = Tween::Float(0, 1, 1, [&](float v) { other = v; });
    // Declared outside the callback so that the handle of the tween made there can be checked
    // after the update returns.
    Tween::Handle started;
    // The callback both removes and adds tweens while Tween::Update is still running, so the
    // runtime's own walk over its tweens has to survive the change.
    Tween::Float(0, 1, 0.1f, [&](float v) { a = v; }).OnComplete([&] {
        victim.Kill();
        started = Tween::Float(0, 1, 0.1f, [&](float v) { b = v; }).SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_EQ(a, 1.f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_TRUE(started.IsActive());
    EXPECT_EQ(b, 0.f);  // started inside an update: moves from the next one
    Frames(1);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
