/*
 * Ties one clip to at most one device voice, held in voice_. Play stops the old voice, loads the
 * clip if the device lacks it and keeps the new handle; Stop clears the handle again. Enabling
 * registers the scene-leave listener and may start the clip, and disabling stops it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace Audio {

const Engine::FieldTable& AudioSource::Fields() {
    // "volume" is set through SetVolume, so a value from data is clamped like one from code.
    static const auto table = Engine::FieldTable::Make<AudioSource>({
        Engine::Member("clip", &AudioSource::clip_, Engine::FieldType::Sound),
        Engine::Member("loop", &AudioSource::loop_),
        Engine::Member("playOnAwake", &AudioSource::play_on_awake_),
        Engine::Property<AudioSource, float>(
            "volume", [](const AudioSource& a) { return a.volume_; },
            [](AudioSource& a, float v) { a.SetVolume(v); }),
    });
    return table;
}

namespace {

// Leaving a scene stops the sources of the objects that go with it before any of them goes
// (one listener for the process: it walks whatever scene is being left).
void ListenForSceneLeave() {
    // A static local is initialised once, so enabling many sources still adds a single listener.
    [[maybe_unused]] static const int listener = Engine::SceneManager::AddSceneLeaveListener(
        [](const std::string&) {
            for (Engine::GameObject* o : Engine::SceneManager::ObjectsGoingWithScene()) {
                for (AudioSource* source : o->GetComponents<AudioSource>())
                    source->Stop();
            }
        },
        Engine::LeaveStep::Audio);
}

}  // namespace

void AudioSource::OnEnable() {
    ListenForSceneLeave();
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
    // std::clamp would let NaN through, so a non-finite volume is refused and the old one stays.
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Device().SetVolume(voice_, volume_);
}

bool AudioSource::Play() {
    // Stopping first means a failed start leaves silence and an empty handle, not the previous
    // voice.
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
