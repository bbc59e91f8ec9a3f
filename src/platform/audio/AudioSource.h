#pragma once
// A component that plays one clip: once or looped, with a volume; it stops when disabled or
// destroyed (so leaving a scene silences it). Data fields: "clip" (resource path), "loop",
// "volume" (0 to 1), "playOnAwake".
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace Audio {

class AudioSource : public Engine::Component {
  public:
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void OnEnable() override;
    void OnDisable() override;

    const std::string& clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(std::string path);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void SetVolume(float volume);

    // Plays the clip from its start (a playing one restarts); false when it cannot load.
    bool Play();
    void Stop();
    bool isPlaying() const;

  private:
    std::string clip_;
    bool loop_ = false;
    bool play_on_awake_ = false;
    float volume_ = 1;
    VoiceHandle voice_;
};
REGISTER_COMPONENT(AudioSource);

}  // namespace Audio
