/*
 * Drives the real mixer device through load, play, stop and unload, using SDL's dummy driver so
 * that no sound hardware is needed.
 */
#include "platform/audio/MixerDevice.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/engine/Resources.h"

namespace Audio {
namespace {

TEST(MixerDevice, PlaysLoopsAndStopsOnTheDummyDriver) {
    // This must precede Open, because SDL picks its driver when audio is initialised. The final 1
    // replaces a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = MixerDevice::Open(4);
    ASSERT_NE(device, nullptr);
    const auto clip = Engine::Resources::Load("Sounds/Common/RollWheel");
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(device->LoadClip("roll", clip->text()));
    EXPECT_FALSE(device->LoadClip("junk", "RIFF...."));
    EXPECT_NEAR(device->ClipLength("roll"), 0.9, 1e-3);

    const VoiceHandle voice = device->Play("roll", true, 0.5f);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(device->IsPlaying(voice));
    device->SetVolume(voice, 0.1f);
    device->Stop(voice);
    EXPECT_FALSE(device->IsPlaying(voice));

    // A looping voice cannot run out by itself, so the check after the unload proves that
    // unloading stopped it.
    const VoiceHandle second = device->Play("roll", true, 1);
    ASSERT_TRUE(second);
    device->UnloadClip("roll");  // stops it before the data goes
    EXPECT_FALSE(device->IsPlaying(second));
    EXPECT_FALSE(device->Play("roll", false, 1));
}

}  // namespace
}  // namespace Audio
