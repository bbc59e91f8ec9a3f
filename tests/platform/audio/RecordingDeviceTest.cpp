/*
 * Checks the WAV header reader and the recording device, which needs clip lengths to know when a
 * voice ends. The device test moves a variable that serves as its clock, so playback time passes
 * without waiting. Two voices are enough to show a full pool, reuse of a finished voice and stale
 * handles.
 */
#include "platform/audio/RecordingDevice.h"

#include <gtest/gtest.h>

#include "platform/audio/WavInfo.h"
#include "platform/engine/Resources.h"

namespace Audio {
namespace {

// A missing resource gives an empty string, so the caller's own assertion fails instead of a null
// pointer being followed.
std::string Clip(const char* key) {
    const auto r = Engine::Resources::Load(std::string("Sounds/Common/") + key);
    return r ? r->text() : std::string();
}

TEST(WavInfo, ReadsOurClipsAndRefusesOtherData) {
    const auto info = ReadWavInfo(Clip("RollWheel"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_EQ(info->channels, 1);
    EXPECT_NEAR(info->seconds, 0.9, 1e-3);

    std::string truncated = Clip("RollWheel");
    truncated.resize(100);
    // The length 12 is needed because the literal contains zero bytes; without it the string would
    // end after the first RIFF.
    for (const std::string& bad : {std::string(), std::string("RIFF"), std::string("RIFF\0\0\0\0WAVE", 12),
                                   truncated, std::string("not a sound at all")})
        EXPECT_FALSE(ReadWavInfo(bad));
}

TEST(RecordingDevice, RecordsEveryStartAndEndsVoicesOnItsClock) {
    double now = 10;
    // The lambda captures `now` by reference, so each assignment below moves the device's clock at
    // once.
    RecordingDevice device([&] { return now; }, 2);
    ASSERT_TRUE(device.LoadClip("coin", Clip("AppeareCoin")));  // 0.18 s
    ASSERT_TRUE(device.LoadClip("roll", Clip("RollWheel")));
    EXPECT_FALSE(device.LoadClip("junk", "junk"));

    const VoiceHandle once = device.Play("coin", false, 0.5f);
    now = 10.1;
    const VoiceHandle looped = device.Play("roll", true, 2);  // volume clamped
    EXPECT_FALSE(device.Play("missing", false, 1));
    // At 10.1 the coin still has 0.08 s to run, ending at 10.18, and the roll loops, so no voice
    // can be taken.
    EXPECT_FALSE(device.Play("coin", false, 1));  // both voices busy
    EXPECT_TRUE(device.IsPlaying(once));
    now = 10.5;
    EXPECT_FALSE(device.IsPlaying(once));  // 0.18 s have passed
    EXPECT_TRUE(device.IsPlaying(looped));
    EXPECT_EQ(device.Volume(looped), 1);

    // Failed starts leave no entry, and the requested volume of 2 is stored as the clamped 1.
    const std::vector<PlayRecord> expected{{"coin", 10, false, 0.5f}, {"roll", 10.1, true, 1}};
    EXPECT_EQ(device.played(), expected);

    // A new start takes the finished voice; the old handle is stale.
    const VoiceHandle again = device.Play("coin", false, 1);
    ASSERT_TRUE(again);
    // The index alone cannot tell the two plays apart, so a handle must carry more than the index
    // for the old one to read as stopped.
    EXPECT_EQ(again.index, once.index);
    EXPECT_TRUE(device.IsPlaying(again));
    EXPECT_FALSE(device.IsPlaying(once));

    device.UnloadClip("roll");
    EXPECT_FALSE(device.IsPlaying(looped));
    EXPECT_FALSE(device.HasClip("roll"));
    // The history outlives both the voices and the unloaded clip.
    EXPECT_EQ(device.playedClips(), (std::vector<std::string>{"coin", "roll", "coin"}));
}

}  // namespace
}  // namespace Audio
