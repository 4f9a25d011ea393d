/*
 * Checks whether a source may play and hands its requests to the world's Audio system. Whether the
 * main clip still plays is worked out from its start time and length, not asked of the mixer. Stop
 * clears that state, and disabling takes the same path.
 */
#include "engine/AudioSource.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

bool AudioSource::CanPlay() const {
    if (IsActiveAndEnabled()) {
        return true;
    }
    EngineLog().Warning("AudioSource: cannot play on an inactive or disabled source of '" + gameObject().Name() + "'");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay()) {
        return;
    }
    if (!clip) {
        return;
    }
    _playing = true;
    _startedAt = world().time().unscaledTime;
    Audio::Of(world()).RecordPlay(*this, clip, volume, loop, false);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!CanPlay()) {
        return;
    }
    if (!oneShot) {
        return;
    }
    // A source volume of 0.5 with a scale of 0.5 is recorded as 0.25.
    Audio::Of(world()).RecordPlay(*this, oneShot, volume * volumeScale, false, true);
}

void AudioSource::Stop() {
    _playing = false;
    if (auto* audio = world().GetSystem<Audio>()) {
        audio->RecordStop(*this);
    }
}

bool AudioSource::IsPlaying() const {
    if (!_playing || !clip) {
        return false;
    }
    // A 2 second clip started at 10 counts as playing until unscaled time reaches 12.
    return loop || world().time().unscaledTime - _startedAt < clip->Seconds();
}

void AudioSource::Start() {
    if (playOnAwake) {
        Play();
    }
}

// One-shots stop with the source as well, so the mixer is told in any case.
void AudioSource::OnDisable() { Stop(); }

} // namespace engine
