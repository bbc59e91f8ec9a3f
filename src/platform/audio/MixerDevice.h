#pragma once
// The audio device of the real client: SDL2_mixer, one channel per voice. Without a sound
// card (CI) SDL_AUDIODRIVER=dummy gives a device that mixes into nothing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace Audio {

class MixerDevice : public AudioDevice {
  public:
    // Opens the audio output; null when SDL cannot open one, with the reason in `why` (logged as
    // an error when `why` is null).
    static std::unique_ptr<MixerDevice> Open(int voices = 16, std::string* why = nullptr);
    ~MixerDevice() override;
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // SDL's name of the audio driver the output plays through ("pulseaudio", "alsa", "dummy").
    const std::string& driver() const { return driver_; }

    bool LoadClip(std::string_view clip, const std::string& bytes) override;
    void UnloadClip(std::string_view clip) override;
    bool HasClip(std::string_view clip) const override;
    double ClipLength(std::string_view clip) const override;
    VoiceHandle Play(std::string_view clip, bool loop, float volume) override;
    void Stop(VoiceHandle voice) override;
    bool IsPlaying(VoiceHandle voice) const override;
    void SetVolume(VoiceHandle voice, float volume) override;
    void StopAll() override;

  private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Clip {
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
        double seconds = 0;
    };
    explicit MixerDevice(int voices);
    bool Owns(VoiceHandle voice) const;

    std::map<std::string, Clip, std::less<>> clips_;
    std::vector<std::uint32_t> generations_;  // per channel
    std::vector<const Mix_Chunk*> playing_;   // per channel, what was started there
    std::uint32_t next_generation_ = 1;
    std::string driver_;
};

}  // namespace Audio
