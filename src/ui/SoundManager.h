#pragma once

#include "engine/Behaviour.h"

// The game's sounds and vibration. The clips, sources and settings toggles come with
// the screen's effects; until then the game core's calls play nothing.
class SoundManager : public engine::Behaviour {
public:
    static SoundManager* Instance;
    SoundManager();
    ~SoundManager() override;

    // The upgrade buttons' confirmation sound.
    void PlayButtonCloseSound() {}
    // The short vibration of pop-ups and upgrade presses; the argument is ignored.
    void PlayVibration(int /*unused*/) {}
    // The coin burst's sound.
    void PlayMoneySound() {}
};
