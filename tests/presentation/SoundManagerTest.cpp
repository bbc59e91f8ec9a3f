/*
 * Checks how the sound manager registers clips, picks one for a key, pools its sources and runs
 * music, using small fixture lists and a device that records what is played. The manager is a
 * singleton, so its registry, pool and switch outlive a test, and the fixture sets them up before
 * and clears them after each one. Loading order decides which clip a key gets, so most
 * expectations follow from which list was read first.
 */
#include "presentation/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/RecordingDevice.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

// The fixture lists: "Sounds/Common" lists Spin, Both, DT_BG, Gone (no file), Win1, Hush;
// "Sounds/RuzavEzirud" lists Hush (no file), Both, Gone, Win2.
class SoundManagerTest : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetContentRoots({PRESENTATION_TEST_ROOT});
        auto device = std::make_unique<Audio::RecordingDevice>();
        // The raw pointer is taken before ownership moves to the audio layer. It stays usable
        // until TearDown replaces the device.
        recorder_ = device.get();
        Audio::SetDevice(std::move(device));
        sm().isSoundOn = true;
        sm().ResetGameData();
        // Clearing last leaves the record with nothing but the sounds the test itself plays.
        recorder_->ClearRecord();
    }
    void TearDown() override {
        // The reset runs while the engine and the device still exist, because the pooled sources
        // belong to both.
        sm().Reset();
        sm().isSoundOn = true;
        EngineTest::TearDown();
        Audio::SetDevice(nullptr);
    }
    static SoundManager& sm() { return SoundManager::Inst(); }
    std::vector<std::string> Played() const { return recorder_->playedClips(); }
    Audio::RecordingDevice* recorder_ = nullptr;
};

TEST_F(SoundManagerTest, FirstRegistrationWinsInTheOrderOfLoading) {
    // Without scene clips the machine list comes first.
    EXPECT_EQ(sm().playSound("Both"), "Sounds/RuzavEzirud/Both");
    // Gone has a file in the machine list but none in the common one, so its path shows which list
    // was read first.
    EXPECT_EQ(sm().clipOf("Gone"), "Sounds/RuzavEzirud/Gone");
    EXPECT_EQ(sm().clipOf("Hush"), "");  // failed first: stays silent though Common has it
    EXPECT_EQ(sm().playSound("Hush"), std::nullopt);

    // With scene clips the common list comes first, and a scene clip beats both.
    sm().ResetGameData(std::vector<std::string>{"Sounds/Common/Spin"});
    EXPECT_EQ(sm().clipOf("Both"), "Sounds/Common/Both");
    // With the order turned round, Gone fails in the common list first and stays silent, although
    // the machine list has a file for it. Hush changes the other way.
    EXPECT_EQ(sm().clipOf("Gone"), "");
    EXPECT_EQ(sm().clipOf("Hush"), "Sounds/Common/Hush");
    sm().ResetGameData(std::vector<std::string>{"Sounds/Both"});
    EXPECT_EQ(sm().playSound("Both"), "Sounds/Both");

    // A key that is already taken is refused, and so is an empty key; the earlier registration
    // stays.
    EXPECT_FALSE(sm().addSoundClip("Both", "Sounds/Common/Both"));
    EXPECT_FALSE(sm().addSoundClip("", "Sounds/Common/Both"));
    EXPECT_TRUE(sm().addSoundClip("Extra", "Sounds/Common/Win1"));
    EXPECT_EQ(sm().clipOf("Extra"), "Sounds/Common/Win1");
    // The silent Hush leaves no entry, and asking for a path with clipOf plays nothing.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Sounds/RuzavEzirud/Both", "Sounds/Both"}));
}

TEST_F(SoundManagerTest, TheSwitchSilencesEveryEffectSound) {
    sm().isSoundOn = false;
    // Win is no key of its own but part of two, so it also covers the road that picks a random
    // match.
    for (const char* key : {"DT_BG", "Spin", "Win"})
        EXPECT_EQ(sm().playSound(key), std::nullopt) << key;
    EXPECT_EQ(sm().playRamdomSound("Win"), std::nullopt);
    EXPECT_EQ(sm().playBGM("Spin"), std::nullopt);
    EXPECT_TRUE(Played().empty());
    sm().isSoundOn = true;
    // Switching on again needs no reload: the switch stops playing and leaves the registry alone.
    EXPECT_EQ(sm().playSound("DT_BG"), "Sounds/Common/DT_BG");
    EXPECT_EQ(sm().playSound("Spin"), "Sounds/Common/Spin");
}

TEST_F(SoundManagerTest, AnUnknownKeyPlaysOneOfTheKeysThatContainIt) {
    std::set<std::string> seen;
    // The pick is random, so the test repeats it. With two equally likely clips, the chance that
    // 40 draws miss one of them is 2 * 0.5^40, about 2 in a million million.
    for (int i = 0; i < 40; ++i) {
        const auto clip = sm().playSound("Win");
        ASSERT_TRUE(clip);
        seen.insert(*clip);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Sounds/Common/Win1", "Sounds/RuzavEzirud/Win2"}));
    TestSupport::LogCapture log;
    EXPECT_EQ(sm().playSound("Nothing"), std::nullopt);
    EXPECT_TRUE(log.Contains("SoundManager::playRamdomSound() - can't find the sound of key: Nothing"));
}

TEST_F(SoundManagerTest, AFullPoolKeepsOnlyItsPlayingSourcesAndAddsOne) {
    for (int i = 0; i < 6; ++i)
        sm().playSound("Spin");
    // No frame passes between the calls, so no earlier source is free and each call adds one.
    ASSERT_EQ(sm().poolSize(), 6u);
    // Four of them finish.
    auto* host = Engine::GameObject::Find("SoundManager");
    ASSERT_NE(host, nullptr);
    const auto sources = host->GetComponents<Audio::AudioSource>();
    ASSERT_EQ(sources.size(), 6u);
    for (int i = 0; i < 4; ++i)
        sources[static_cast<std::size_t>(i)]->Stop();
    sm().playSound("Spin");
    // The two sources still playing are kept, the four stopped ones are dropped and one is added:
    // 6 - 4 + 1 = 3.
    EXPECT_EQ(sm().poolSize(), 3u);
    // An idle source is reused rather than a new one made.
    Step(1);
    const std::size_t before = sm().poolSize();
    for (auto* s : host->GetComponents<Audio::AudioSource>())
        s->Stop();
    sm().playSound("Spin");
    // Below the limit a stopped source is taken again, so the count stays where it was.
    EXPECT_EQ(sm().poolSize(), before);
}

TEST_F(SoundManagerTest, MusicLoopsOnItsOwnSourceAndUnknownKeysAreLogged) {
    EXPECT_EQ(sm().playBGM("Spin"), "Sounds/Common/Spin");
    ASSERT_NE(sm().bgmSource(), nullptr);
    EXPECT_TRUE(sm().bgmSource()->loop());
    EXPECT_TRUE(recorder_->played().back().loop);
    TestSupport::LogCapture log;
    EXPECT_EQ(sm().playBGM("Nope"), std::nullopt);
    EXPECT_TRUE(log.Contains("SoundManager::playBGM() - find Error key : Nope sound"));
    // The failed request leaves the music source silent; the loop of Spin does not go on.
    EXPECT_FALSE(sm().bgmSource()->isPlaying());
}

TEST_F(SoundManagerTest, ResetEmptiesTheRegistryAndCommonSoundsLoadOnDemand) {
    sm().playSound("Spin");
    sm().Reset();
    // No value here means that the key is gone, unlike the empty path of a key whose clip failed
    // to load.
    EXPECT_EQ(sm().clipOf("Spin"), std::nullopt);
    EXPECT_EQ(sm().poolSize(), 0u);
    sm().loadCommonSound("Spin");
    // Loading the same key twice is allowed and leaves the first registration in place.
    sm().loadCommonSound("Spin");
    EXPECT_EQ(sm().clipOf("Spin"), "Sounds/Common/Spin");
    EXPECT_EQ(sm().playSound("Spin"), "Sounds/Common/Spin");
}

}  // namespace
