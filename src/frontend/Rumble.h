#pragma once

#include "engine/Device.h"

#include <SDL.h>
#include <cstddef>

namespace frontend {

// The game's vibrations felt through a game controller's rumble or a haptic device,
// whichever is plugged in first. Without either, vibrations are skipped and the log
// says so once.
class Rumble {
public:
    Rumble() = default;
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;
    ~Rumble();

    void Open();
    bool HasDevice() const { return _controller != nullptr || _haptic != nullptr; }
    // Plays the requests the device recorded since the last call.
    void Pump(const engine::Device& device);
    // One request: a vibration of its length, haptics as short pulses by their style.
    void Play(const engine::FeedbackRequest& request);
    std::size_t Played() const { return _played; }

private:
    SDL_GameController* _controller = nullptr;
    SDL_Haptic* _haptic = nullptr;
    bool _subsystems = false;
    bool _toldNoDevice = false;
    std::size_t _seen = 0;
    std::size_t _played = 0;
};

} // namespace frontend
