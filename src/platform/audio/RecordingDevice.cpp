/*
 * Works out playback from the clock alone: Play notes the start time and length in a voice slot,
 * and Busy compares them with the clock when asked, so no update call is needed. Finished slots
 * are not cleaned up but taken over by a later Play. The generation written then makes Find reject
 * handles to the earlier voice.
 */
#include "platform/audio/RecordingDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/WavInfo.h"
#include "platform/engine/Time.h"

namespace Audio {

RecordingDevice::RecordingDevice(std::function<double()> clock, int voices)
    : clock_(clock ? std::move(clock) : [] { return static_cast<double>(Engine::Time::unscaledTime()); }),
      voices_(static_cast<std::size_t>(std::max(1, voices))) {}

bool RecordingDevice::LoadClip(std::string_view clip, const std::string& bytes) {
    const auto info = ReadWavInfo(bytes);
    if (!info || clip.empty()) return false;
    // Voices already running keep the old length, since Play copied it into the slot.
    clips_.insert_or_assign(std::string(clip), info->seconds);
    return true;
}

void RecordingDevice::UnloadClip(std::string_view clip) {
    for (Voice& v : voices_) {
        if (v.clip == clip) v.stopped = true;
    }
    if (auto it = clips_.find(clip); it != clips_.end()) clips_.erase(it);
}

bool RecordingDevice::HasClip(std::string_view clip) const {
    return clips_.find(clip) != clips_.end();
}

double RecordingDevice::ClipLength(std::string_view clip) const {
    const auto it = clips_.find(clip);
    return it == clips_.end() ? 0 : it->second;
}

bool RecordingDevice::Busy(const Voice& v) const {
    if (v.stopped) return false;
    // A 2 s clip started at 10 is busy at 11.9 and over at exactly 12; a looping voice ends only
    // when it is stopped.
    return v.loop || clock_() < v.start + v.length;
}

VoiceHandle RecordingDevice::Play(std::string_view clip, bool loop, float volume) {
    const auto it = clips_.find(clip);
    if (it == clips_.end()) return {};
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        // Fresh slots count as stopped, so they are free from the outset.
        if (Busy(v)) continue;
        v = Voice{it->first,         clock_(), it->second, loop, false, std::clamp(volume, 0.0f, 1.0f),
                  next_generation_++};
        played_.push_back({v.clip, v.start, loop, v.volume});
        return {static_cast<std::uint32_t>(i), v.generation};
    }
    // With all voices busy the start is refused and leaves no entry in played_.
    return {};
}

const RecordingDevice::Voice* RecordingDevice::Find(VoiceHandle voice) const {
    if (!voice || voice.index >= voices_.size()) return nullptr;
    const Voice& v = voices_[voice.index];
    return v.generation == voice.generation ? &v : nullptr;
}

void RecordingDevice::Stop(VoiceHandle voice) {
    if (Find(voice)) voices_[voice.index].stopped = true;
}

bool RecordingDevice::IsPlaying(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    return v && Busy(*v);
}

void RecordingDevice::SetVolume(VoiceHandle voice, float volume) {
    // Changes the voice only; its PlayRecord keeps the volume it started with.
    if (Find(voice) && std::isfinite(volume)) voices_[voice.index].volume = std::clamp(volume, 0.0f, 1.0f);
}

float RecordingDevice::Volume(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0;
}

void RecordingDevice::StopAll() {
    for (Voice& v : voices_)
        v.stopped = true;
}

std::vector<std::string> RecordingDevice::playedClips() const {
    std::vector<std::string> out;
    for (const PlayRecord& r : played_)
        out.push_back(r.clip);
    return out;
}

}  // namespace Audio
