/*
 * Plays clips through SDL2_mixer, where a voice is a mixer channel plus the generation of the play
 * last started on it. Open brings up SDL audio and the mixer before it constructs the device, and
 * the destructor takes them down in reverse. Play stamps its channel with a new generation; Stop,
 * IsPlaying and SetVolume check it through Owns, so a handle whose channel was reused has no
 * effect.
 */
#include "platform/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/audio/WavInfo.h"
#include "platform/engine/Log.h"

namespace Audio {
namespace {
constexpr int kRate = 22050;
constexpr int kChunkSamples = 1024;

int MixVolume(float volume) {
    // A non-finite volume becomes silence, because NaN would pass the clamp and has no integer
    // value to round to. MIX_MAX_VOLUME is 128, so 0.5 gives 64.
    return static_cast<int>(
        std::lround(std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

void MixerDevice::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<MixerDevice> MixerDevice::Open(int voices, std::string* why) {
    const auto fail = [why](std::string reason) {
        if (why) {
            *why = std::move(reason);
        } else {
            Engine::Log::Error("Audio: " + reason);
        }
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(std::string("no audio subsystem: ") + SDL_GetError());
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkSamples) != 0) {
        std::string reason = std::string("cannot open the output: ") + Mix_GetError();
        // No MixerDevice exists yet whose destructor would undo the subsystem start.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(std::move(reason));
    }
    auto device = std::unique_ptr<MixerDevice>(new MixerDevice(std::max(1, voices)));
    const char* driver = SDL_GetCurrentAudioDriver();
    device->driver_ = driver ? driver : "";
    return device;
}

MixerDevice::MixerDevice(int voices)
    : generations_(static_cast<std::size_t>(voices), 0), playing_(static_cast<std::size_t>(voices), nullptr) {
    Mix_AllocateChannels(voices);
}

MixerDevice::~MixerDevice() {
    Mix_HaltChannel(-1);
    // Chunks are freed after the channels halt and before the mixer closes; left to member
    // destruction, they would go after Mix_CloseAudio.
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerDevice::LoadClip(std::string_view clip, const std::string& bytes) {
    const auto info = ReadWavInfo(bytes);
    if (!info || clip.empty()) return false;
    // The stream only points into `bytes`, which is enough because the chunk is fully decoded
    // before the load call returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, /*freesrc=*/1) : nullptr;
    if (!chunk) {
        Engine::Log::Error(std::string("Audio: cannot decode clip ") + std::string(clip) + ": " +
                           Mix_GetError());
        return false;
    }
    // The old clip goes only after the new data has decoded, so bad data leaves it usable. It must
    // go before emplace, which does not overwrite an existing name.
    UnloadClip(clip);
    clips_.emplace(std::string(clip), Clip{std::unique_ptr<Mix_Chunk, ChunkFree>(chunk), info->seconds});
    return true;
}

void MixerDevice::UnloadClip(std::string_view clip) {
    const auto it = clips_.find(clip);
    if (it == clips_.end()) return;
    // A chunk may only be freed once no channel plays it.
    for (std::size_t ch = 0; ch < playing_.size(); ++ch) {
        // playing_ is not cleared when a sound ends by itself, so this may halt a channel that is
        // already silent, which does no harm.
        if (playing_[ch] == it->second.chunk.get()) {
            Mix_HaltChannel(static_cast<int>(ch));
            playing_[ch] = nullptr;
        }
    }
    clips_.erase(it);
}

bool MixerDevice::HasClip(std::string_view clip) const {
    return clips_.find(clip) != clips_.end();
}

double MixerDevice::ClipLength(std::string_view clip) const {
    const auto it = clips_.find(clip);
    return it == clips_.end() ? 0 : it->second.seconds;
}

VoiceHandle MixerDevice::Play(std::string_view clip, bool loop, float volume) {
    const auto it = clips_.find(clip);
    if (it == clips_.end()) return {};
    // Channel -1 asks for the first free one; a loop count of -1 repeats endlessly and 0 plays
    // once.
    const int ch = Mix_PlayChannel(-1, it->second.chunk.get(), loop ? -1 : 0);
    if (ch < 0 || static_cast<std::size_t>(ch) >= generations_.size()) return {};
    Mix_Volume(ch, MixVolume(volume));
    // The counter starts at 1, which keeps generation 0 meaning "no voice".
    generations_[ch] = next_generation_++;
    playing_[ch] = it->second.chunk.get();
    return {static_cast<std::uint32_t>(ch), generations_[ch]};
}

bool MixerDevice::Owns(VoiceHandle voice) const {
    return voice && voice.index < generations_.size() && generations_[voice.index] == voice.generation;
}

void MixerDevice::Stop(VoiceHandle voice) {
    if (Owns(voice)) Mix_HaltChannel(static_cast<int>(voice.index));
}

bool MixerDevice::IsPlaying(VoiceHandle voice) const {
    return Owns(voice) && Mix_Playing(static_cast<int>(voice.index)) != 0;
}

void MixerDevice::SetVolume(VoiceHandle voice, float volume) {
    if (Owns(voice)) Mix_Volume(static_cast<int>(voice.index), MixVolume(volume));
}

void MixerDevice::StopAll() {
    Mix_HaltChannel(-1);
}

}  // namespace Audio
