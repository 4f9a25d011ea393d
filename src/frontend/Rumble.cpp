/*
 * Plays the device's recorded feedback requests on one SDL output. Open takes a game controller if
 * one opens and tries haptic devices only otherwise. Pump walks the request record from where it
 * last stopped, and Play sends each new request to whichever device is open. With none open,
 * requests still count as seen.
 */
#include "frontend/Rumble.h"

#include "engine/Log.h"

#include <algorithm>
#include <string>

namespace frontend {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

int Milliseconds(const engine::FeedbackRequest& r) {
    switch (r.kind) {
    case engine::FeedbackRequest::Kind::Vibration:
        return std::clamp(r.value, 1, 2000);
    case engine::FeedbackRequest::Kind::Impact:
        // Each step adds 10 ms, so 0 gives 15, 2 gives 35 and 4 or more gives 55.
        return 15 + 10 * std::clamp(r.value, 0, 4); // light to heavy
    case engine::FeedbackRequest::Kind::Notification:
        return 40;
    }
    return 0;
}
} // namespace

Rumble::~Rumble() {
    if (_controller != nullptr) {
        SDL_GameControllerClose(_controller);
    }
    if (_haptic != nullptr) {
        SDL_HapticClose(_haptic);
    }
    // Devices are closed first because they belong to these subsystems; the flag pairs the quit
    // with a successful init.
    if (_subsystems) {
        SDL_QuitSubSystem(kSubsystems);
    }
}

void Rumble::Open() {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        engine::EngineLog().Info(std::string("No vibration: ") + SDL_GetError());
        return;
    }
    _subsystems = true;
    for (int i = 0; i < SDL_NumJoysticks() && _controller == nullptr; ++i) {
        if (SDL_IsGameController(i) == SDL_TRUE) {
            _controller = SDL_GameControllerOpen(i);
        }
    }
    if (_controller != nullptr) {
        engine::EngineLog().Info(std::string("Vibration through the controller ") +
                                 (SDL_GameControllerName(_controller) ? SDL_GameControllerName(_controller) : "?"));
        return;
    }
    for (int i = 0; i < SDL_NumHaptics() && _haptic == nullptr; ++i) {
        _haptic = SDL_HapticOpen(i);
        // A device that opens but cannot rumble is closed again, and the search goes on with the
        // next.
        if (_haptic != nullptr && SDL_HapticRumbleInit(_haptic) != 0) {
            SDL_HapticClose(_haptic);
            _haptic = nullptr;
        }
    }
    if (_haptic != nullptr) {
        engine::EngineLog().Info("Vibration through a haptic device");
    }
}

void Rumble::Pump(const engine::Device& device) {
    const auto& requests = device.Feedback();
    // With 5 seen and only 2 now present, both are new and get played.
    if (requests.size() < _seen) {
        _seen = 0; // the record was cleared
    }
    for (; _seen < requests.size(); ++_seen) {
        Play(requests[_seen]);
    }
}

void Rumble::Play(const engine::FeedbackRequest& request) {
    const auto ms = static_cast<Uint32>(Milliseconds(request));
    bool felt = false;
    if (_controller != nullptr) {
        felt = SDL_GameControllerRumble(_controller, 0x6000, 0xA000, ms) == 0;
    } else if (_haptic != nullptr) {
        felt = SDL_HapticRumblePlay(_haptic, 0.6f, ms) == 0;
    }
    if (felt) {
        ++_played;
    } else if (!_toldNoDevice) {
        // Logged once, so a run of unfelt requests does not fill the log.
        _toldNoDevice = true;
        engine::EngineLog().Info("No controller or haptic device: vibrations are not felt");
    }
}

} // namespace frontend
