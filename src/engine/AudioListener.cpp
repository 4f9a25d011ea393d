/*
 * Forwards the listener volume to the world's Audio system, which holds it; nothing is stored
 * here.
 */
#include "engine/AudioListener.h"

#include "engine/Audio.h"

namespace engine {

float AudioListener::Volume(World& world) { return Audio::Of(world).ListenerVolume(); }

void AudioListener::SetVolume(World& world, float volume) { Audio::Of(world).SetListenerVolume(volume); }

} // namespace engine
