#pragma once
// The sound output: clips loaded from bytes under a name, voices playing them behind
// generational handles (a handle to a finished or stopped voice fails its checks).
// Two devices: MixerDevice (SDL2_mixer) and RecordingDevice (tests read what was played).
#include <cstdint>
#include <string>
#include <string_view>

namespace Audio {

struct VoiceHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no voice
    explicit operator bool() const { return generation != 0; }
    friend constexpr bool operator==(VoiceHandle, VoiceHandle) = default;
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // Keeps the clip's data under `clip` (a WAV file's bytes); false for data it cannot read.
    // Loading a loaded name again replaces it.
    virtual bool LoadClip(std::string_view clip, const std::string& bytes) = 0;
    // Stops the voices of the clip and frees its data.
    virtual void UnloadClip(std::string_view clip) = 0;
    virtual bool HasClip(std::string_view clip) const = 0;
    // Seconds of the clip, 0 when unknown.
    virtual double ClipLength(std::string_view clip) const = 0;

    // Starts the clip on a free voice; volume in [0, 1]. An empty handle when the clip is not
    // loaded or no voice is free.
    virtual VoiceHandle Play(std::string_view clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceHandle voice) = 0;
    virtual bool IsPlaying(VoiceHandle voice) const = 0;
    virtual void SetVolume(VoiceHandle voice, float volume) = 0;
    virtual void StopAll() = 0;
};

}  // namespace Audio
