/*
 * Keeps the state and the clock of a video player; no decoding happens here. Prepare probes the
 * file at once but posts the outcome to the main thread queue, where FinishPrepare turns it into
 * Prepared or Failed and runs the callbacks. Play on an unprepared player only notes the wish and
 * prepares, and FinishPrepare calls it again. The attempt number ties each posted outcome to the
 * preparation that asked for it.
 */
#include "engine/VideoPlayer.h"

#include <filesystem>
#include <fstream>

#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

void VideoPlayer::Prepare() {
    if (_state == State::Preparing || IsPrepared()) {
        return;
    }
    _state = State::Preparing;
    const std::uint64_t attempt = ++_attempt;
    std::error_code ec;
    // With an error code the check answers false on failure instead of throwing; opening the file
    // below also proves that it can be read.
    bool readable = !url.empty() && std::filesystem::is_regular_file(url, ec);
    if (readable) {
        std::ifstream probe(url, std::ios::binary);
        readable = probe.good();
    }
    std::string error = readable ? std::string() : "VideoPlayer: cannot read video file '" + url + "'";
    // The player may be destroyed before the posted task runs, so the task holds a weak reference
    // and not this.
    WeakRef<Component> self(static_cast<Component*>(this));
    world().mainThread().Post([self, attempt, readable, error] {
        if (auto* player = static_cast<VideoPlayer*>(self.Get())) {
            player->FinishPrepare(attempt, readable, error);
        }
    });
}

void VideoPlayer::FinishPrepare(std::uint64_t attempt, bool readable, const std::string& error) {
    if (attempt != _attempt || _state != State::Preparing) {
        return; // stopped or prepared again meanwhile
    }
    if (!readable) {
        _state = State::Failed;
        _playWhenPrepared = false;
        EngineLog().Warning(error);
        if (errorReceived) {
            errorReceived(*this, error);
        }
        return;
    }
    _state = State::Prepared;
    if (prepareCompleted) {
        prepareCompleted(*this);
    }
    // The callback may have stopped or started the player, so the state is checked again.
    if (_playWhenPrepared && _state == State::Prepared) {
        _playWhenPrepared = false;
        Play();
    }
}

void VideoPlayer::Play() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (_state == State::Playing) {
        return;
    }
    if (_state == State::Prepared || _state == State::Paused) {
        _state = State::Playing;
        _playStartedAt = world().time().unscaledTime;
        return;
    }
    _playWhenPrepared = true;
    if (_state == State::Failed) {
        _state = State::Idle;
    }
    Prepare();
}

void VideoPlayer::Pause() {
    if (_state == State::Playing) {
        // The time must be read before the state changes, because PlaybackTime adds the running
        // span only while Playing.
        _playedBefore = PlaybackTime();
        _state = State::Paused;
    }
}

void VideoPlayer::Stop() {
    _state = State::Idle;
    _playWhenPrepared = false;
    _playedBefore = 0.0;
    ++_attempt; // a pending preparation is void
}

// Played from 10 and paused at 14, _playedBefore is 4; resumed at 20, the time at 23 is 4 + 3 = 7.
double VideoPlayer::PlaybackTime() const {
    if (_state != State::Playing) {
        return _playedBefore;
    }
    return _playedBefore + (world().time().unscaledTime - _playStartedAt);
}

void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
    // Track numbers other than 0 and 1 are ignored here, and the getters answer false or null for
    // them.
    if (Valid(track)) {
        _trackEnabled[track] = enabled;
    }
}

bool VideoPlayer::IsAudioTrackEnabled(int track) const { return Valid(track) && _trackEnabled[track]; }

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
    if (Valid(track)) {
        _trackMuted[track] = mute;
    }
}

bool VideoPlayer::GetDirectAudioMute(int track) const { return Valid(track) && _trackMuted[track]; }

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
    if (Valid(track)) {
        _trackSource[track] = static_cast<Component*>(source);
    }
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
    return Valid(track) ? static_cast<AudioSource*>(_trackSource[track].Get()) : nullptr;
}

void VideoPlayer::Start() {
    if (playOnAwake) {
        Play();
    }
}

void VideoPlayer::OnDisable() { Stop(); }

} // namespace engine
