#pragma once
// An audio device that plays nothing and remembers every start: tests read which clip
// started, when (on the clock it was given) and whether it loops. A voice that does not
// loop ends once its clip's length has passed on that clock.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace Audio {

struct PlayRecord {
    std::string clip;
    double time = 0;
    bool loop = false;
    float volume = 1;
    friend bool operator==(const PlayRecord&, const PlayRecord&) = default;
};

class RecordingDevice : public AudioDevice {
  public:
    // `clock` gives the time in seconds (by default the engine's unscaled game time).
    explicit RecordingDevice(std::function<double()> clock = {}, int voices = 16);

    bool LoadClip(std::string_view clip, const std::string& bytes) override;
    void UnloadClip(std::string_view clip) override;
    bool HasClip(std::string_view clip) const override;
    double ClipLength(std::string_view clip) const override;
    VoiceHandle Play(std::string_view clip, bool loop, float volume) override;
    void Stop(VoiceHandle voice) override;
    bool IsPlaying(VoiceHandle voice) const override;
    void SetVolume(VoiceHandle voice, float volume) override;
    void StopAll() override;

    const std::vector<PlayRecord>& played() const { return played_; }
    // The clip names in the order they started.
    std::vector<std::string> playedClips() const;
    void ClearRecord() { played_.clear(); }
    float Volume(VoiceHandle voice) const;

  private:
    struct Voice {
        std::string clip;
        double start = 0, length = 0;
        bool loop = false, stopped = true;
        float volume = 1;
        std::uint32_t generation = 0;
    };
    const Voice* Find(VoiceHandle voice) const;
    bool Busy(const Voice& v) const;

    std::function<double()> clock_;
    std::map<std::string, double, std::less<>> clips_;  // name -> seconds
    std::vector<Voice> voices_;
    std::vector<PlayRecord> played_;
    std::uint32_t next_generation_ = 1;
};

}  // namespace Audio
