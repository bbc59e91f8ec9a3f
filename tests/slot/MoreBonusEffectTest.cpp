// The big-win celebration: the choice at each threshold and with the jackpot flag, the banner,
// effect, sound and statistics of each type, the jackpot count, and hiding on a fixed clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <map>
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UILabel.h"
#include "slot/effects/MoreBonusEffect.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Zeph::Slot {
namespace {

using T = MoreBonusEffectType;
// A step of 0.02 s gives 50 steps a second, so the times in these tests fall on whole steps.
constexpr double kDt = 0.02;

// Handed to the effect as its source of thresholds and also used directly by the choice test, so
// both work from the same numbers.
Data::ConfigDataWins Thresholds() {
    Data::ConfigDataWins w;
    w._jackpot = 1000;
    w._mega = 400;
    w._huge = 150;
    w._big = 80;
    return w;
}

TEST(MoreBonusChoice, AtEachThresholdAndWithTheJackpotFlag) {
    struct Case {
        int bet, multiple;
        bool jackpot;
        T type;
        int countedMultiple;
    };
    // The rows stand on both sides of each limit. Without the flag, 80 to 399 is a big win, with
    // no change at 150, and 400 to 999 a mega win; 1000 and up falls back to five of a kind. A
    // zero bet means free spins only below 80, as the row with bet 0 and multiple 80 is still a
    // big win. A zero multiple with a bet of 1 is five of a kind, so the bet decides.
    const Case cases[] = {
        {10, 79, false, T::FIVEOFAKIND, 0},   {10, 80, false, T::BIGWIN, 0},
        {10, 149, false, T::BIGWIN, 0},       {10, 150, false, T::BIGWIN, 0},
        {10, 399, false, T::BIGWIN, 0},       {10, 400, false, T::MEGAWIN, 0},
        {10, 999, false, T::MEGAWIN, 0},      {10, 1000, false, T::FIVEOFAKIND, 0},
        {10, 1200, false, T::FIVEOFAKIND, 0}, {10, 1000, true, T::JACKPOT, 1000},
        {10, 1500, true, T::JACKPOT, 1000},  // the threshold is counted
        {10, 999, true, T::MEGAWIN, 0},       {10, 80, true, T::BIGWIN, 0},
        {0, 0, false, T::FREESPINS, 0},       {0, 79, false, T::FREESPINS, 0},
        {1, 0, false, T::FIVEOFAKIND, 0},     {0, 80, false, T::BIGWIN, 0},
    };
    for (const Case& c : cases) {
        const MoreBonusData d = ChooseMoreBonus(Thresholds(), c.bet, c.multiple, c.jackpot);
        EXPECT_EQ(d.type, c.type) << c.bet << " " << c.multiple << " " << c.jackpot;
        // Just the jackpot carries a multiple, and it is the threshold: 1500 with the flag yields
        // 1000. The other types leave it at 0.
        EXPECT_EQ(d.multiple, c.countedMultiple) << c.multiple;
        EXPECT_EQ(d.betPerLine, c.bet);
        EXPECT_FLOAT_EQ(d.duration, 2.5f);
    }
}

TEST(MoreBonusChoice, SoundsAndStatistics) {
    const std::pair<T, std::pair<std::string, std::string>> table[] = {
        {T::FIVEOFAKIND, {"5OfAKind", ""}},           {T::BIGWIN, {"BigWin", ""}},
        {T::MEGAWIN, {"MegaWin", "numberOfMegawin"}}, {T::JACKPOT, {"Jackpot", "numberOfJackpot"}},
        {T::FREESPINS, {"FreeSpinFx", ""}},
    };
    for (const auto& [type, want] : table) {
        EXPECT_EQ(MoreBonusSound(type), want.first);
        EXPECT_EQ(MoreBonusStatKey(type), want.second);
    }
}

// Wires a MoreBonusEffect to the real banner prefabs and records what it sends out: sounds through
// a message listener, statistics through a sink. Tests start it by message, as Raise and Cancel
// do, and move the clock with RunFor.
class Celebration : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* host = Engine::GameObject::Create("MoreBonusEffect");
        // The order fixes the indexes used below and in the tests: 0 big win, 1 five of a kind, 2
        // mega win, 3 jackpot, 4 free spins.
        for (const char* name : {"BigWin", "FiveOfAKind", "MegaWin", "Jackpot", "FreeSpins"}) {
            Engine::GameObject* banner =
                Engine::Resources::Instantiate(std::string("Prefabs/MoreBonus/") + name, host);
            // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
            // missing banner.
            ASSERT_TRUE(banner) << name;
            // Banners must start hidden; otherwise finding one active later would not prove that
            // the effect showed it.
            EXPECT_FALSE(banner->activeSelf()) << name;
            banners_.push_back(banner);
        }
        effect_ = host->AddComponent<MoreBonusEffect>();
        effect_->_bigWinObject = banners_[0];
        effect_->_5OfAKindObject = banners_[1];
        effect_->_megaWinObject = banners_[2];
        effect_->_jackpotObject = banners_[3];
        effect_->_freeSpins = banners_[4];
        effect_->_jackpotBonusLabel = banners_[3]->FindChild("Amount");
        effect_->_fxBigWinPrefab = "Fx/BigWinFx";
        effect_->_fx5OfAKindPrefab = "Fx/FiveOfAKindFx";
        effect_->_fxMegaWinPrefab = "Fx/MegaWinFx";
        effect_->_fxJackpotPrefab = "Fx/JackpotFx";
        effect_->_fxFreeSpinsPrefab = "Fx/FreeSpinsFx";
        effect_->SetWinsSource(Thresholds);
        effect_->SetStatSink([this](const std::string& key) { ++stats[key]; });
        sounds_ = Events::Messenger::AddListener<std::string, bool>(
            "GAME_MSG_PLAY_SOUND", [this](const std::string& key, bool random) {
                EXPECT_FALSE(random);
                sounds.push_back(key);
            });
    }
    // The listener captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override {
        Events::Messenger::RemoveListener("GAME_MSG_PLAY_SOUND", sounds_);
        EngineTest::TearDown();
    }
    static void Raise(int bet, int multiple, bool jackpot) {
        // The argument types are spelled out so that the message has the same signature as its
        // listeners, with std::int32_t for both numbers.
        Events::Messenger::Broadcast<std::int32_t, std::int32_t, bool>("GAME_MSG_MORE_BONUS_EFFECT", bet,
                                                                       multiple, jackpot);
    }
    static void Cancel() { Events::Messenger::Broadcast("GAME_MSG_CANCEL_EFFECT"); }
    // Runs whole steps until the clock reaches the end time. The 1e-9 keeps rounding in the summed
    // time from adding a step: 1.32 s should take 66 steps, not 67. The guard ends the loop if the
    // clock stands still.
    static void RunFor(double seconds) {
        const double end = Engine::Time::timeAsDouble() + seconds - 1e-9;
        for (int guard = 0; Engine::Time::timeAsDouble() < end && guard < 100000; ++guard)
            Step(1, kDt);
    }
    std::string Label() const {
        return banners_[3]->FindChild("Amount")->GetComponent<UI::UILabel>()->text();
    }

    std::vector<Engine::GameObject*> banners_;
    MoreBonusEffect* effect_ = nullptr;
    // The listener's id, needed to remove it; the similarly named vector below holds the sound
    // keys heard.
    Events::ListenerId sounds_ = 0;
    std::vector<std::string> sounds;
    std::map<std::string, int> stats;
};

TEST_F(Celebration, EachTypeShowsItsBannerEffectAndSound) {
    // The jackpot is left out because its banner has rules of its own. The 1000 row has no flag,
    // so it shows the five of a kind banner.
    struct Case {
        int bet, multiple;
        int banner;
        const char* sound;
    };
    const Case cases[] = {{10, 80, 0, "BigWin"},
                          {10, 79, 1, "5OfAKind"},
                          {10, 400, 2, "MegaWin"},
                          {10, 1000, 1, "5OfAKind"},
                          {0, 0, 4, "FreeSpinFx"}};
    for (const Case& c : cases) {
        // All rounds share one fixture, so the records are emptied to make the exact comparisons
        // below apply to this round alone.
        sounds.clear();
        stats.clear();
        Raise(c.bet, c.multiple, false);
        Engine::GameObject* banner = banners_[c.banner];
        // No frame runs between Raise and these checks, so the banner, sound, statistic and effect
        // must all come from the broadcast itself.
        EXPECT_EQ(effect_->shownBanner(), banner) << c.multiple;
        EXPECT_TRUE(banner->activeSelf()) << c.multiple;
        EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
        // Of the types raised here just the mega win, banner 2, is counted in the statistics.
        EXPECT_EQ(stats.size(), c.banner == 2 ? 1u : 0u);
        Engine::GameObject* fx = effect_->shownEffect();
        ASSERT_TRUE(fx) << c.multiple;
        EXPECT_EQ(fx->parent(), banner);
        EXPECT_EQ(fx->transform().localPosition(), (Engine::Vector3{0, 0, 0}));
        // The template's world scale is kept under the 100-fold banner, then scaled by 0.013.
        EXPECT_NEAR(fx->transform().localScale().x, 0.01f * 0.013f, 1e-7);
        EXPECT_NEAR(fx->transform().lossyScale().x, 0.013f, 1e-6);
        Cancel();
        EXPECT_FALSE(banner->activeSelf());
        EXPECT_FALSE(effect_->shownBanner());
    }
    Step(1, kDt);
}

TEST_F(Celebration, TheJackpotCountsTheThresholdAndStaysUntilCancelled) {
    // The amount is bet times threshold, 10 x 1000 = 10,000, and not 10 x 1500.
    Raise(10, 1500, true);
    Engine::GameObject* jackpot = banners_[3];
    EXPECT_TRUE(jackpot->activeSelf());
    EXPECT_EQ(sounds, std::vector<std::string>{"Jackpot"});
    RunFor(1.32);
    EXPECT_EQ(Label(), "10,000");  // 5,000 to 10,000 in 1.3 s
    // Far beyond the 3.4 s after which other banners hide, so a timer wrongly started for the
    // jackpot would show up here.
    RunFor(10);
    EXPECT_TRUE(jackpot->activeSelf());
    EXPECT_EQ(stats["numberOfJackpot"], 1);
    Cancel();
    EXPECT_FALSE(jackpot->activeSelf());
    // The effect instance stays until the next celebration starts.
    Engine::GameObject* fx = effect_->shownEffect();
    ASSERT_TRUE(fx);
    Raise(10, 400, false);
    Step(1, kDt);
    EXPECT_NE(effect_->shownEffect(), fx);
    EXPECT_EQ(stats["numberOfMegawin"], 1);
    EXPECT_EQ(stats["numberOfJackpot"], 1);
}

TEST_F(Celebration, TheJackpotCountStartsAtHalfTruncated) {
    // Called directly to use numbers that the thresholds would not allow: 7 x 3 = 21, whose half
    // is cut to 10.
    effect_->OnBonusJackpot(7, 3, 2.5f);
    Step(1, kDt);
    const std::string first = Label();
    // One step has already run, so the count may still show its start or have reached the next
    // number.
    EXPECT_TRUE(first == "10" || first == "11") << first;  // from 10 (21 / 2) up
    RunFor(1.3);
    EXPECT_EQ(Label(), "21");
}

TEST_F(Celebration, BannersWithoutTheFlagHide3Point4SecondsAfterTheyShow) {
    Raise(10, 80, false);
    Engine::GameObject* big = banners_[0];
    // The two runs bracket the limit: at 3.38 s the banner is still up, and at 3.42 s it is gone.
    RunFor(3.38);
    EXPECT_TRUE(big->activeSelf());
    RunFor(0.04);
    EXPECT_FALSE(big->activeSelf());
    EXPECT_FALSE(effect_->shownBanner());
    // When the timer hides the banner, the effect is gone a frame later. After a cancel it stays,
    // as the jackpot test shows.
    Step(1, kDt);
    EXPECT_FALSE(effect_->shownEffect());

    RunFor(1.58);  // a second big win at 5 s hides at 8.4 s, not earlier
    Raise(10, 80, false);
    RunFor(3.38);
    EXPECT_TRUE(big->activeSelf());
    RunFor(0.04);
    EXPECT_FALSE(big->activeSelf());

    // A big win with the jackpot flag keeps its banner until the next spin.
    Raise(10, 90, true);
    RunFor(6);
    EXPECT_TRUE(big->activeSelf());
    Cancel();
    EXPECT_FALSE(big->activeSelf());
}

TEST_F(Celebration, ANewCelebrationTakesOverTheTimer) {
    Raise(10, 80, false);
    RunFor(2);
    Raise(10, 400, false);
    // The clock is now at 3.5 s, past the first celebration's end at 3.4 s. The second began at 2
    // s and is due to end at 5.4 s, so it is hidden when the next run reaches 5.5 s.
    RunFor(1.5);  // the first timer would have ended here
    EXPECT_TRUE(banners_[2]->activeSelf());
    RunFor(2);
    EXPECT_FALSE(banners_[2]->activeSelf());
}

TEST_F(Celebration, ATypeOutsideTheListIsLoggedAndChangesNothing) {
    TestSupport::LogCapture log;
    MoreBonusData data;
    // The choice function does not produce such a value, so it is forced by a cast and given
    // straight to the handler.
    data.type = static_cast<T>(7);
    effect_->OnMoreBonusEffect(data);
    EXPECT_TRUE(log.Contains("no bonus type : 7"));
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(effect_->shownBanner());
}

TEST_F(Celebration, AMissingEffectTemplateLeavesTheBannerWithoutOne) {
    // The banner must not depend on its effect: a template that cannot be found costs only the
    // effect.
    effect_->_fxBigWinPrefab = "Fx/NoSuchFx";
    Raise(10, 80, false);
    EXPECT_TRUE(banners_[0]->activeSelf());
    EXPECT_FALSE(effect_->shownEffect());
}

TEST_F(Celebration, TheDeveloperKeysRaiseEachCelebration) {
    Engine::GameObject::Create("MoreBonusEffectTest")->AddComponent<MoreBonusEffectTest>();
    std::vector<std::tuple<int, int, bool>> heard;
    // This listener works beside the effect's own, so the effect reacts to every key as well. It
    // holds a reference to the local vector and must be removed before the test returns.
    const auto id = Events::Messenger::AddListener<std::int32_t, std::int32_t, bool>(
        "GAME_MSG_MORE_BONUS_EFFECT",
        [&](std::int32_t b, std::int32_t m, bool j) { heard.emplace_back(b, m, j); });
    // One step per key gives each press a frame of its own, which also fixes the order in which
    // the messages are heard.
    for (Engine::KeyCode key :
         {Engine::KeyCode::Z, Engine::KeyCode::X, Engine::KeyCode::C, Engine::KeyCode::V}) {
        Engine::Input::QueueKey(key);
        Step(1, kDt);
    }
    Events::Messenger::RemoveListener("GAME_MSG_MORE_BONUS_EFFECT", id);
    const std::vector<std::tuple<int, int, bool>> want{
        {100, 80, true}, {100, 150, true}, {100, 400, true}, {100, 1000, true}};
    EXPECT_EQ(heard, want);
    // The last key raises 1000 with the flag, so the jackpot banner has replaced those before it.
    EXPECT_EQ(effect_->shownBanner(), banners_[3]);
}

}  // namespace
}  // namespace Zeph::Slot
