/*
 * Plays effects and music by key. A key resolves through soundData to a clip path; effects then go
 * to an idle source of the pool, which grows when none is idle, while music keeps a looping source
 * of its own. The registry has to be filled before a key can play, which the first Inst call does,
 * and ResetGameData refills it for a scene. Since a registered key is not replaced, the load order
 * decides which clip a shared key gets.
 */
#include "presentation/sound/SoundManager.h"

#include <algorithm>
#include <memory>

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "presentation/util/ConfigDict.h"

namespace {

constexpr const char* kHostName = "SoundManager";

// "Sounds/Common/Click" gives "Click", a path without a slash is returned whole, and one ending in
// a slash gives an empty name.
std::string AssetName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SoundManager& SoundManager::Inst() {
    // Code reached from this initialiser must not call Inst, because re-entering the
    // initialisation of a local static is undefined behaviour.
    static const std::unique_ptr<SoundManager> ins = [] {
        std::unique_ptr<SoundManager> m(new SoundManager());
        m->ResetGameData();
        return m;
    }();
    return *ins;
}

void SoundManager::ResetGameData() {
    Reset();
    LoadList(kMachineFolder);
    LoadList(kCommonFolder);
}

// A key found in both built-in lists gets the kCommonFolder clip here, but the kMachineFolder clip
// in the other overload; the scene's own clips come before both.
void SoundManager::ResetGameData(const std::vector<std::string>& clips) {
    Reset();
    for (const std::string& clip : clips) {
        const std::string name = AssetName(clip);
        if (name.empty() || IsRegistered(name)) continue;
        if (!Audio::LoadClip(clip)) {
            Engine::Log::Error("SoundManager::ResetGameData() - can't load the clip " + clip);
            // The first clip that fails ends the scene's list: later ones stay unregistered, while
            // the built-in lists still load.
            break;
        }
        Register(name, clip);
    }
    LoadList(kCommonFolder);
    LoadList(kMachineFolder);
}

void SoundManager::Reset() {
    for (const auto& [key, clip] : soundData) {
        // An empty path marks a failed load, so there is nothing to unload.
        if (!clip.empty()) Audio::UnloadClip(clip);
    }
    soundData.clear();
    for (const auto& source : player) {
        if (Audio::AudioSource* s = source.get()) {
            s->Stop();
            Engine::Destroy(s);
        }
    }
    player.clear();
}

void SoundManager::LoadList(const std::string& folder) {
    // A missing or malformed list is logged by the parser and adds nothing.
    const auto list = ConfigHelper::ParseJsonByResourcePath(folder + "/soundlist");
    if (!list) return;
    for (const auto& item : list->values().items()) {
        const std::string& key = item.key();
        if (IsRegistered(key)) continue;
        const std::string path = folder + "/" + key;
        // A failed load still takes the key, so a later list cannot fill it and playSound stays
        // silent instead of searching for similar keys.
        Register(key, Audio::LoadClip(path) ? path : std::string());
    }
}

bool SoundManager::IsRegistered(const std::string& key) const {
    return std::any_of(soundData.begin(), soundData.end(), [&](const auto& e) { return e.first == key; });
}

void SoundManager::Register(const std::string& key, std::string clip) {
    if (!IsRegistered(key)) soundData.emplace_back(key, std::move(clip));
}

std::optional<std::string> SoundManager::clipOf(const std::string& key) const {
    for (const auto& [k, clip] : soundData)
        if (k == key) return clip;
    return std::nullopt;
}

Audio::AudioSource* SoundManager::NewSource() {
    // The reference becomes empty when the host is destroyed with its scene, and the next request
    // then makes a new one.
    if (!host_) host_ = Engine::GameObject::Create(kHostName);
    return host_->AddComponent<Audio::AudioSource>();
}

Audio::AudioSource* SoundManager::TakeFreeSource() {
    // This is a threshold for trimming, not a cap. With 6 sources of which 4 are playing, the 2
    // idle ones are destroyed and a fresh one makes 5; with all 6 playing, the pool grows to 7.
    if (player.size() > MAX_SOUNDS) {
        std::vector<Engine::Ref<Audio::AudioSource>> kept;
        for (const auto& source : player) {
            Audio::AudioSource* s = source.get();
            if (s && s->isPlaying()) {
                kept.push_back(source);
            } else if (s) {
                Engine::Destroy(s);
            }
        }
        player = std::move(kept);
    }
    for (const auto& source : player) {
        Audio::AudioSource* s = source.get();
        // A reference can still lead to a source that is being destroyed, and such a source must
        // not be reused.
        if (s && !s->IsDestroying() && !s->isPlaying()) return s;
    }
    Audio::AudioSource* fresh = NewSource();
    player.emplace_back(fresh);
    return fresh;
}

std::optional<std::string> SoundManager::PlayOnce(const std::string& clip) {
    // A failed clip is turned away before a source is taken, so the pool stays as it was.
    if (clip.empty()) return std::nullopt;
    Audio::AudioSource* source = TakeFreeSource();
    source->SetLoop(false);
    source->SetClip(clip);
    source->Play();
    return clip;
}

bool SoundManager::CheckSoundFlag(const std::string&) const {
    return isSoundOn;
}

std::optional<std::string> SoundManager::playSound(const std::string& key) {
    if (!CheckSoundFlag(key)) return std::nullopt;
    const auto clip = clipOf(key);
    // Only an unregistered key falls back to the search: "Win" can play "Win1" or "Win2" when
    // "Win" itself is absent.
    if (!clip) return playRamdomSound(key);
    return PlayOnce(*clip);
}

std::optional<std::string> SoundManager::playRamdomSound(const std::string& text) {
    if (!CheckSoundFlag(text)) return std::nullopt;
    std::vector<std::string> found;
    // Failed clips stay in the draw, so a pick can be silent. An empty text matches every key.
    for (const auto& [key, clip] : soundData)
        if (key.find(text) != std::string::npos) found.push_back(clip);
    if (found.empty()) {
        Engine::Log::Error("SoundManager::playRamdomSound() - can't find the sound of key: " + text);
        return std::nullopt;
    }
    // The pick is used as an index, so this relies on Range leaving out its upper bound: 3 matches
    // must give 0, 1 or 2.
    const int pick = Engine::Random::Range(0, static_cast<int>(found.size()));
    return PlayOnce(found[static_cast<std::size_t>(pick)]);
}

std::optional<std::string> SoundManager::playBGM(const std::string& key) {
    if (!isSoundOn) return std::nullopt;
    // The old music stops before the lookup, so an unknown or failed key leaves no music playing.
    if (Audio::AudioSource* bgm = bgmPlayer.get(); bgm && bgm->isPlaying()) bgm->Stop();
    const auto clip = clipOf(key);
    if (!clip) {
        Engine::Log::Error("SoundManager::playBGM() - find Error key : " + key + " sound");
        return std::nullopt;
    }
    if (clip->empty()) return std::nullopt;
    if (!bgmPlayer) bgmPlayer = NewSource();
    bgmPlayer->SetLoop(true);
    bgmPlayer->SetClip(*clip);
    bgmPlayer->Play();
    return clip;
}

void SoundManager::loadCommonSound(const std::string& name) {
    if (IsRegistered(name)) return;
    const std::string path = std::string(kCommonFolder) + "/" + name;
    Register(name, Audio::LoadClip(path) ? path : std::string());
}

bool SoundManager::addSoundClip(const std::string& key, const std::string& clip) {
    if (key.empty() || clip.empty() || IsRegistered(key)) {
        Engine::Log::Error("SoundManager::addSoundClip() - Add Error key : " + key + " sound :" + clip);
        return false;
    }
    // The path is registered as given, with no LoadClip call; Reset later unloads it like the
    // others.
    Register(key, clip);
    return true;
}

const Engine::FieldTable& AudioClipMan::Fields() {
    static const auto table = Engine::FieldTable::Make<AudioClipMan>({
        Engine::Member("_audio", &AudioClipMan::_audio),
    });
    return table;
}
