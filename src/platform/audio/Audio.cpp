/*
 * Keeps one output device per engine context and routes clip loading to it. Slot looks the holder
 * up in the current context on each call, so no device is cached here across a change of context.
 */
#include "platform/audio/Audio.h"

#include <string>

#include "platform/audio/RecordingDevice.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace Audio {
namespace {
// The device of one engine context: a fresh engine context starts with a fresh recording device.
struct PerContext {
    std::unique_ptr<AudioDevice> device = std::make_unique<RecordingDevice>();
};

std::unique_ptr<AudioDevice>& Slot() {
    return Engine::Context::Current().Service<PerContext>()->device;
}
}  // namespace

AudioDevice& Device() {
    return *Slot();
}

void SetDevice(std::unique_ptr<AudioDevice> device) {
    // Null is swapped for a RecordingDevice, so the slot stays filled and Device can dereference
    // it unchecked.
    Slot() = device ? std::move(device) : std::make_unique<RecordingDevice>();
}

bool LoadClip(std::string_view path) {
    // AudioSource::Play comes through here on every start; a clip the device already holds costs
    // no resource read.
    if (Device().HasClip(path)) return true;
    const auto resource = Engine::Resources::Load(path);
    if (!resource) {
        Engine::Log::Warning("Audio: no sound at " + std::string(path));
        return false;
    }
    if (!Device().LoadClip(path, resource->text())) {
        Engine::Log::Warning("Audio: not a sound: " + std::string(path));
        return false;
    }
    return true;
}

void UnloadClip(std::string_view path) {
    Device().UnloadClip(path);
}

}  // namespace Audio
