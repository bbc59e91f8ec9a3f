#pragma once
// The audio service: the device in use and clips loaded by resource path
// ("Sounds/Common/RollWheel" is data/resources/Sounds/Common/RollWheel.wav). The app picks the
// device at start-up; until then (and in tests that do not pick one) a RecordingDevice. The
// device belongs to the engine context: Engine::Reset() puts a fresh RecordingDevice in place.
#include <memory>
#include <string_view>

#include "platform/audio/AudioDevice.h"

namespace Audio {

AudioDevice& Device();
// Replaces the device of the current engine context (null: a fresh RecordingDevice); what the
// old one held is gone.
void SetDevice(std::unique_ptr<AudioDevice> device);

// Loads the clip stored at the resource path under that path as its name, once; false when
// the resource is missing or no sound.
bool LoadClip(std::string_view path);
// Stops its voices and frees the data.
void UnloadClip(std::string_view path);

}  // namespace Audio
