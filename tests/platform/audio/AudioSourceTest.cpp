/*
 * Plays sounds through AudioSource components and checks what reaches a recording device in place
 * of real audio output. Sources are made from scene JSON or in code, start voices on the device
 * shared through SetDevice and Device, and age with engine frames. The tests follow the voices
 * through scene start, natural end, disabling, object destruction and clip unloading.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/RecordingDevice.h"
#include "platform/engine/Engine.h"

namespace Audio {
namespace {

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        auto device = std::make_unique<RecordingDevice>();
        // The raw pointer is taken before ownership moves into SetDevice. It is borrowed, so it
        // must not be used once the device has been replaced.
        recorder = device.get();
        SetDevice(std::move(device));
    }
    void TearDown() override {
        // The engine goes first so that sources torn down by the reset still have a device to stop
        // their voices on.
        Engine::Reset();
        SetDevice(nullptr);
    }
    RecordingDevice* recorder = nullptr;
};

TEST_F(AudioSourceTest, TheDeviceResetsWithTheEngine) {
    ASSERT_TRUE(LoadClip("Sounds/Common/Click"));
    EXPECT_TRUE(recorder->HasClip("Sounds/Common/Click"));
    // The borrowed pointer is dropped because the device is looked up afresh after the reset. What
    // must survive is the kind of device, not its loaded clips.
    recorder = nullptr;
    Engine::Reset();
    EXPECT_NE(dynamic_cast<RecordingDevice*>(&Device()), nullptr);
    EXPECT_FALSE(Device().HasClip("Sounds/Common/Click"));
}

TEST_F(AudioSourceTest, RecorderSeesExactlyTheClipsTheSceneStarted) {
    const auto scene = nlohmann::ordered_json::parse(R"({
        "name": "Room",
        "components": [{"type": "AudioSource", "settings": {"clip": "Sounds/Common/RollWheel", "loop": true,
                                                            "volume": 0.25, "playOnAwake": true}}],
        "children": [
            {"name": "Quiet", "components": [{"type": "AudioSource", "settings": {"clip": "Sounds/Common/Click"}}]},
            {"name": "Coin", "components": [{"type": "AudioSource",
                "settings": {"clip": "Sounds/Common/AppeareCoin", "playOnAwake": true}}]},
            {"name": "Broken", "components": [{"type": "AudioSource",
                "settings": {"clip": "Sounds/Common/NoSuchSound", "playOnAwake": true, "volume": "loud"}}]}
        ]})");
    Engine::GameObject* room = Engine::Instantiate(scene);
    ASSERT_NE(room, nullptr);
    // Three frames of 0.1 s take the clock to 0.3 s, past the end of the 0.18 s coin but without
    // effect on the looping roll.
    Engine::RunFrames(3, 0.1);

    // Quiet has no playOnAwake and Broken names a clip that does not exist, so neither leaves a
    // record. The room's own source starts before its child's, at time 0, before a frame has run.
    ASSERT_EQ(recorder->played().size(), 2u);
    EXPECT_EQ(recorder->played()[0], (PlayRecord{"Sounds/Common/RollWheel", 0, true, 0.25f}));
    EXPECT_EQ(recorder->played()[1].clip, "Sounds/Common/AppeareCoin");
    EXPECT_FALSE(recorder->played()[1].loop);

    auto* loop = room->GetComponent<AudioSource>();
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_FALSE(room->FindChild("Coin")->GetComponent<AudioSource>()->isPlaying());  // 0.18 s long
    EXPECT_EQ(room->FindChild("Broken")->GetComponent<AudioSource>()->volume(), 1);   // default kept

    auto* quiet = room->FindChild("Quiet")->GetComponent<AudioSource>();
    ASSERT_TRUE(quiet->Play());
    EXPECT_EQ(recorder->playedClips().back(), "Sounds/Common/Click");

    // Leaving the scene silences it.
    const VoiceHandle voice = recorder->Play("Sounds/Common/RollWheel", true, 1);
    Engine::Destroy(room);
    Engine::Frame(0.1);
    EXPECT_TRUE(recorder->IsPlaying(voice));  // not the scene's
    recorder->Stop(voice);
    // Looping voices do not end by themselves, so each of these starts needs a voice of its own.
    // One still held for the destroyed room would leave the pool short.
    for (int i = 0; i < 16; ++i)  // every voice is free again
        EXPECT_TRUE(recorder->Play("Sounds/Common/RollWheel", true, 1));
}

TEST_F(AudioSourceTest, DisablingStopsAndUnloadFreesTheClip) {
    Engine::GameObject* object = Engine::GameObject::Create("Speaker");
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip("Sounds/Common/RollWheel");
    source->SetLoop(true);
    ASSERT_TRUE(source->Play());
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());

    source->SetEnabled(true);
    ASSERT_TRUE(source->Play());
    // Unloading while the source plays must end its voice too, since the voice reads the clip's
    // data. The source keeps the clip's name, which is how the later Play can load it again.
    UnloadClip("Sounds/Common/RollWheel");
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(recorder->HasClip("Sounds/Common/RollWheel"));
    EXPECT_TRUE(source->Play());  // loads again
}

}  // namespace
}  // namespace Audio
