#include "AudioOutput.h"

#include <string>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/audio/MixerDevice.h"
#include "platform/engine/Log.h"

namespace App {

bool OpenAudioOutput(bool wanted) {
    if (!wanted) return false;
    std::string why;
    auto mixer = Audio::MixerDevice::Open(16, &why);
    if (!mixer) {
        // A machine without a sound card is not an error: the game goes on without sound.
        Engine::Log::Warning("Audio: no audio output (" + why + "); playing without sound");
        return false;
    }
    Engine::Log::Info("Audio: sound through the '" + mixer->driver() + "' audio driver");
    Audio::SetDevice(std::move(mixer));
    return true;
}

}  // namespace App
