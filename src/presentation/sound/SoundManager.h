#pragma once
// The one player of sound effects: a registry of clips by key (the first registration of a
// key wins), filled from the built-in sound lists and a machine scene's own clips, and a small
// pool of sources of which the first idle one plays each request. A clip is the resource path
// of its audio ("Sounds/Common/Click"); an empty path is a clip that failed to load.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class SoundManager {
  public:
    static constexpr std::size_t MAX_SOUNDS = 5;
    static constexpr const char* kCommonFolder = "Sounds/Common";
    static constexpr const char* kMachineFolder = "Sounds/RuzavEzirud";

    // The instance; the first call makes it and loads both built-in lists.
    static SoundManager& Inst();

    // Reset, then the built-in lists ("Sounds/RuzavEzirud" first).
    void ResetGameData();
    // Reset, then the scene's clips by asset name, then "Sounds/Common", then "Sounds/RuzavEzirud".
    void ResetGameData(const std::vector<std::string>& clips);
    // Unloads every clip, empties the registry and discards every pooled source.
    void Reset();

    // Plays the key once on a free source; the clip, or none when refused or not found.
    std::optional<std::string> playSound(const std::string& key);
    // Plays a random registered clip whose key contains `text`.
    std::optional<std::string> playRamdomSound(const std::string& text);
    // Plays the key looped on the music source.
    std::optional<std::string> playBGM(const std::string& key);

    void loadCommonSound(const std::string& name);
    // False (logged) for an empty key or clip, or a key registered already.
    bool addSoundClip(const std::string& key, const std::string& clip);
    // The settings switch: when it is off no effect sound plays.
    bool CheckSoundFlag(const std::string& key) const;

    bool isSoundOn = true;

    // What the registry holds under `key`: none when unregistered, "" for a failed load.
    std::optional<std::string> clipOf(const std::string& key) const;
    std::size_t poolSize() const { return player.size(); }
    Audio::AudioSource* bgmSource() const { return bgmPlayer.get(); }

  private:
    SoundManager() = default;
    void LoadList(const std::string& folder);
    bool IsRegistered(const std::string& key) const;
    void Register(const std::string& key, std::string clip);
    Audio::AudioSource* NewSource();
    Audio::AudioSource* TakeFreeSource();
    std::optional<std::string> PlayOnce(const std::string& clip);

    // In registration order, which the random pick walks.
    std::vector<std::pair<std::string, std::string>> soundData;
    std::vector<Engine::Ref<Audio::AudioSource>> player;
    Engine::Ref<Audio::AudioSource> bgmPlayer;
    // The scene object that carries the sources; it goes with its scene.
    Engine::Ref<Engine::GameObject> host_;
};

// Carries a machine scene's own clips (resource paths) on its "SoundMan" object.
class AudioClipMan : public Engine::Component {
  public:
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    std::vector<std::string> _audio;
};
REGISTER_COMPONENT(AudioClipMan);
