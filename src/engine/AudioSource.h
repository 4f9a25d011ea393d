#pragma once

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"

namespace engine {

// Plays clips for its object. Nothing plays while it is disabled or its
// object is inactive.
class AudioSource : public Cloneable<AudioSource, Behaviour> {
public:
    AudioClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    AudioBus bus = AudioBus::Effects;

    // Starts `clip` from the beginning (restarting it if it plays).
    void Play();
    // Mixes a clip over whatever plays, at volume × volumeScale; it does not
    // change IsPlaying() and Stop() silences it too.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);
    void Stop();
    // The main clip is playing (looping, or not yet at its end).
    bool IsPlaying() const;

    void Start() override;
    void OnDisable() override;

private:
    bool CanPlay() const;
    bool _playing = false;
    double _startedAt = 0.0; // unscaled seconds
};

} // namespace engine
