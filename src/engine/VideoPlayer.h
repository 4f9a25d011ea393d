#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/Behaviour.h"
#include "engine/WeakRef.h"

namespace engine {

class AudioSource;

// Plays a video file into a texture slot that the frontend fills and draws.
// Preparing checks that the file can be read; the outcome is delivered at the
// start of the next frame (prepareCompleted or errorReceived), never inside
// the call, as a real decoder would answer.
class VideoPlayer : public Cloneable<VideoPlayer, Behaviour> {
public:
    enum class AudioOutputMode { None, AudioSource, Direct };
    static constexpr int kMaxAudioTracks = 2;

    std::string url; // a file path
    bool isLooping = false;
    bool playOnAwake = false;
    AudioOutputMode audioOutputMode = AudioOutputMode::Direct;

    std::function<void(VideoPlayer&)> prepareCompleted;
    std::function<void(VideoPlayer&, const std::string&)> errorReceived;

    void Prepare();
    bool IsPreparing() const { return _state == State::Preparing; }
    bool IsPrepared() const { return _state == State::Prepared || _state == State::Playing; }
    // Prepares first when needed; plays once prepared.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _state == State::Playing; }
    // Seconds played (unscaled time since Play, paused time excluded).
    double PlaybackTime() const;

    void EnableAudioTrack(int track, bool enabled);
    bool IsAudioTrackEnabled(int track) const;
    void SetDirectAudioMute(int track, bool mute);
    bool GetDirectAudioMute(int track) const;
    void SetTargetAudioSource(int track, AudioSource* source);
    AudioSource* GetTargetAudioSource(int track) const;

    // Filled by the frontend's decoder: an opaque texture handle and the frame size.
    std::uintptr_t texture = 0;
    glm::ivec2 frameSize{0};

    void Start() override;
    void OnDisable() override;

private:
    enum class State { Idle, Preparing, Prepared, Playing, Paused, Failed };
    void FinishPrepare(std::uint64_t attempt, bool readable, const std::string& error);
    static bool Valid(int track) { return track >= 0 && track < kMaxAudioTracks; }

    State _state = State::Idle;
    bool _playWhenPrepared = false;
    std::uint64_t _attempt = 0;
    double _playedBefore = 0.0;
    double _playStartedAt = 0.0;
    std::array<bool, kMaxAudioTracks> _trackEnabled{true, true};
    std::array<bool, kMaxAudioTracks> _trackMuted{};
    std::array<WeakRef<Component>, kMaxAudioTracks> _trackSource{};
};

} // namespace engine
