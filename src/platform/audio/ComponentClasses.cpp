/*
 * Enters the audio component class in the engine's component registry under the name
 * "AudioSource".
 */
#include "platform/audio/ComponentClasses.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterAudio() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Audio::AudioSource>("AudioSource");
}

}  // namespace ComponentClasses
