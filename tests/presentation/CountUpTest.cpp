/*
 * Starts the number, fill, scale and move tweens of TweenExt and checks what a label, sprite or
 * transform holds on the way and at the end. Time moves when a test calls Step, so a test starts a
 * tween, steps by a chosen frame length and then reads the result. The number tests share one
 * label that SetUp creates anew, and RunToEnd collects its texts until the tween's handle goes
 * inactive. The pause flag and the time scale are global, so the tests that change them put them
 * back before they end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ease/Ease.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/text/NumberFormat.h"
#include "presentation/tweens/PauseTween.h"
#include "presentation/tweens/TweenExt.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class CountUp : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The flag is reached through static calls and belongs to no test object, so a value left
        // by an earlier test would otherwise carry over.
        GameClock::SetPaused(false);
        label_ = GameObject::Create("label")->AddComponent<UI::UILabel>();
    }
    // Steps until the tween ends (with a deadline), keeping every text shown on the way.
    std::vector<std::string> RunToEnd(Tween::Handle h, int maxFrames = 200) {
        std::vector<std::string> shown;
        // 200 frames of 0.05 s make 10 s, ten times the 1 s these tweens last, so a tween that
        // never ends fails the check below instead of hanging the test.
        for (int i = 0; i < maxFrames && h.IsActive(); ++i) {
            Step(1, 0.05);
            shown.push_back(label_->text());
        }
        EXPECT_FALSE(h.IsActive());
        return shown;
    }
    UI::UILabel* label_ = nullptr;
};

TEST_F(CountUp, EndsExactlyOnTheTargetInEveryFormat) {
    struct Case {
        std::int64_t from, to;
        const char* format;
        const char* last;
    };
    // 16777217 is 2^24 + 1, which a float cannot hold, and 9007199254740993 is 2^53 + 1, which a
    // double cannot hold. The last text must therefore come from the integer target itself and not
    // from an interpolated value. The percent format does not multiply: 37 reads "37%".
    const Case cases[] = {
        {1000, 2500, "#,##0", "2,500"},
        {0, 1234, "$#,##0", "$1,234"},
        {0, 37, "#%", "37%"},
        {0, 12345678, "#,##0", "12,345,678"},
        {0, 16777217, "#,##0", "16,777,217"},
        {5000000000, 6000000001, "#,##0", "6,000,000,001"},
        {0, 9007199254740993, "$#,##0", "$9,007,199,254,740,993"},
    };
    for (const Case& c : cases) {
        // Targets beyond 32 bits take the long variant; the casts in the other branch would change
        // their value.
        const auto h =
            c.to > INT32_MAX
                ? TweenExt::TweenLabelLongNumber(label_, c.from, c.to, 1.f, Tween::Ease::Linear, c.format)
                : TweenExt::TweenLabelNumber(label_, static_cast<std::int32_t>(c.from),
                                             static_cast<std::int32_t>(c.to), 1.f, Tween::Ease::Linear,
                                             c.format);
        RunToEnd(h);
        EXPECT_EQ(label_->text(), c.last) << c.format << " " << c.to;
    }
}

TEST_F(CountUp, StaysBetweenItsEndsAndFollowsTheEaseOutCurve) {
    const auto h = TweenExt::TweenLabelNumber(label_, 1000, 2500, 1.f, Tween::Ease::Linear, "#,##0");
    Step(1, 0.05);  // the tween starts
    const auto shown = RunToEnd(h);
    for (const std::string& s : shown) {
        std::string digits;
        for (char ch : s)
            if (ch != ',') digits += ch;
        // std::stoi throws on text without digits, so the loop relies on the label already showing
        // a number in all collected frames. The single step before RunToEnd gives the tween a
        // frame to start.
        const int v = std::stoi(digits);
        EXPECT_GE(v, 1000) << s;
        EXPECT_LE(v, 2500) << s;
    }
    // Half way through an ease-out quadratic is three quarters of the way (a linear ease
    // would show 1,750).
    auto h2 = TweenExt::TweenLabelNumber(label_, 0, 1000, 1.f, Tween::Ease::Linear, "#,##0");
    // A step of no length lets the tween start without using up time, so the ten steps of 0.05 s
    // land on 0.5 of its 1 s: 1 - (1 - 0.5)^2 = 0.75, hence 750.
    Step(1, 0.0);
    for (int i = 0; i < 10; ++i)
        Step(1, 0.05);
    EXPECT_EQ(label_->text(), "750");
    h2.Kill();
}

TEST_F(CountUp, PercentAtZeroReadsPercentAlone) {
    // In this format '#' prints no digit for zero, so just the percent sign is left, where "#,##0"
    // would print a 0.
    TweenExt::TweenLabelNumber(label_, 0, 0, 0.f, Tween::Ease::Linear, "#%");
    Step(2);
    EXPECT_EQ(label_->text(), "%");  // the exact end of a count-up to zero
    // Cleared so that the next "%" can only come from the new tween, which has had two steps of no
    // length and still stands at 0.
    label_->SetText("");
    auto h = TweenExt::TweenLabelNumber(label_, 0, 10, 10.f, Tween::Ease::Linear, "#%");
    Step(1, 0.0);
    Step(1, 0.0);
    EXPECT_EQ(label_->text(), "%");
    h.Kill();
}

TEST_F(CountUp, LongCountShowsValuesBetweenItsEndsFromTheFirstUpdate) {
    const auto h =
        TweenExt::TweenLabelLongNumber(label_, 5000000000, 6000000000, 1.f, Tween::Ease::Linear, "#,##0");
    for (const std::string& s : RunToEnd(h)) {
        // An empty text is a frame in which nothing had been written yet.
        if (s.empty()) continue;
        // These are string comparisons. They agree with numeric order because both ends, and the
        // values between them, have ten digits with commas in the same places.
        EXPECT_GE(s, "5,000,000,000") << s;
        EXPECT_LE(s, "6,000,000,000") << s;
    }
    EXPECT_EQ(label_->text(), "6,000,000,000");
}

TEST_F(CountUp, FillSetsTheStartAtOnceAndEndsFull) {
    auto* sprite = GameObject::Create("bar")->AddComponent<UI::UISprite>();
    // The amounts are given in thousandths: 250 becomes a fill of 0.25, set inside the call before
    // any step, and 1000 becomes 1.
    const auto h = TweenExt::TweenFillAmount(sprite, 250, 1000, 0.5f, Tween::Ease::Linear);
    EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.25f);
    for (int i = 0; i < 100 && h.IsActive(); ++i)
        Step();
    EXPECT_FLOAT_EQ(sprite->fillAmount(), 1.f);
}

TEST_F(CountUp, ALabelDestroyedMidCountIsNotWritten) {
    const auto h = TweenExt::TweenLabelNumber(label_, 0, 100, 1.f, Tween::Ease::Linear, "#,##0");
    Step(2);
    // label_ points into the destroyed object from here on, so the test looks at the handle and
    // leaves the label alone.
    Engine::Destroy(label_->gameObject());
    Step(30);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(CountUp, DelayedScaleWaitsRealTimeThenRunsOnGameTime) {
    auto* o = GameObject::Create("o");
    Engine::Time::SetTimeScale(2);
    TweenExt::ScaleTo(o, {3, 3, 3}, 1.f, 0.5f, Tween::Ease::Linear);
    // At double speed 0.8 s of game time has passed here, so a delay counted in game time would be
    // over and the scale would already differ from 1.
    Step(4, 0.1);  // 0.4 s of real time: not yet started
    EXPECT_EQ(o->transform().localScale(), (Vector3{1, 1, 1}));
    Step(2, 0.1);
    // Started at 0.5 s real time; at double speed one second of tween takes 0.5 s of real time.
    for (int i = 0; i < 6; ++i)
        Step(1, 0.1);
    EXPECT_EQ(o->transform().localScale(), (Vector3{3, 3, 3}));
    Engine::Time::SetTimeScale(1);
}

TEST_F(CountUp, MoveToLandsOnTheLocalTarget) {
    auto* o = GameObject::Create("o");
    TweenExt::MoveTo(o, {5, 6, 0}, 0.5f, 0.f, Tween::Ease::Linear);
    Step(10);
    EXPECT_EQ(o->transform().localPosition(), (Vector3{5, 6, 0}));
}

TEST_F(CountUp, PauseFlagPausesOnlyObjectsWithPauseTween) {
    auto* coin = GameObject::Create("coin");
    coin->AddComponent<PauseTween>();
    auto* other = GameObject::Create("other");
    Step(1);  // Start subscribes
    TweenExt::TweenMoveTo(coin, {10, 0, 0}, 1.f);
    TweenExt::TweenMoveTo(other, {10, 0, 0}, 1.f);
    Step(2);
    GameClock::SetPaused(true);
    const float held = coin->transform().localPosition().x;
    Step(3);
    EXPECT_EQ(coin->transform().localPosition().x, held);
    // Both objects started the same tween in the same frame, so they were level when the flag was
    // set; being ahead of the held position shows that this one went on.
    EXPECT_GT(other->transform().localPosition().x, held);
    GameClock::SetPaused(false);
    Step(20);
    EXPECT_EQ(coin->transform().localPosition(), (Vector3{10, 0, 0}));
    Engine::Destroy(coin);
    Step(1);
    GameClock::SetPaused(false);  // a destroyed PauseTween hears nothing
}

}  // namespace
