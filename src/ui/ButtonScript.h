#pragma once

#include "engine/Behaviour.h"

#include <functional>

namespace engine {
class Image;
}

namespace UiScripts {

// The countdown of a timed-bonus button: its ring empties over `seconds` from the moment
// the button is shown; then the button hides itself and `onElapsed` runs (told whether
// the button was still out, i.e. the player let it go). The countdown runs on even while
// the button is hidden by its own panel, so that the next timed bonus comes whether or
// not the player used this one.
class ButtonScript : public engine::Behaviour {
public:
    float seconds = 15.0f;
    engine::Image* ring = nullptr;
    std::function<void(bool stillOut)> onElapsed;

    void OnEnable() override;

    bool Counting() const { return _counting; }

private:
    void Elapsed();
    bool _counting = false;
};

} // namespace UiScripts
