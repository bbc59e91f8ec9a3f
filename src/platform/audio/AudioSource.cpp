#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/engine/Log.h"

namespace Audio {

void AudioSource::Configure(const nlohmann::json& s) {
    if (!s.is_object()) return;
    auto field = [&](const char* key, auto& out, auto check) {
        const auto it = s.find(key);
        if (it == s.end()) return;
        if (!check(*it)) {
            Engine::Log::Warning(std::string("AudioSource: wrong type of \"") + key + "\" on " +
                                 (gameObject() ? gameObject()->path() : std::string("?")));
            return;
        }
        out = it->template get<std::decay_t<decltype(out)>>();
    };
    field("clip", clip_, [](const nlohmann::json& j) { return j.is_string(); });
    field("loop", loop_, [](const nlohmann::json& j) { return j.is_boolean(); });
    field("playOnAwake", play_on_awake_, [](const nlohmann::json& j) { return j.is_boolean(); });
    float volume = volume_;
    field("volume", volume, [](const nlohmann::json& j) { return j.is_number(); });
    SetVolume(volume);
}

void AudioSource::OnEnable() {
    if (play_on_awake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetClip(std::string path) {
    if (path == clip_) return;
    Stop();
    clip_ = std::move(path);
}

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Device().SetVolume(voice_, volume_);
}

bool AudioSource::Play() {
    Stop();
    if (clip_.empty() || !LoadClip(clip_)) return false;
    voice_ = Device().Play(clip_, loop_, volume_);
    return static_cast<bool>(voice_);
}

void AudioSource::Stop() {
    Device().Stop(voice_);
    voice_ = {};
}

bool AudioSource::isPlaying() const {
    return Device().IsPlaying(voice_);
}

}  // namespace Audio
