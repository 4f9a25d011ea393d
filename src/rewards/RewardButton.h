#pragma once

#include "ads/RewardReceiver.h"
#include "engine/Behaviour.h"
#include "rewards/RewardType.h"

#include <cstdint>
#include <functional>

namespace engine {
class Button;
}

// Every rewarded action of the game screen goes through one of these: pressing it asks
// the ad pacing for a rewarded video, and when the player has earned the reward the
// pacing calls Rewarded, which grants what the button's type stands for. With no video
// loaded it is shown unavailable (greyed out, or hidden when `enabeState` is set).
class RewardButton : public engine::Behaviour, public RewardReceiver {
public:
    RewardType myRewardType = RewardType::BOOST1MIN;
    engine::Button* myButton = nullptr;
    // false: toggle the control's interactability; true: hide the control while no
    // video is available (it is shown again by its own screen).
    bool enabeState = false;
    // The last availability this button saw.
    bool rvLoaded = false;
    // What the type grants, wired by the screen that owns the button.
    std::function<void()> grant;

    ~RewardButton() override;

    void Awake() override;
    void OnEnable() override;

    void btnOnClick();
    void enableMe() override;
    void disableMe() override;
    void Rewarded() override;

    // Rewards granted by this button, for the debug console and tests.
    int RewardsGranted() const { return _granted; }

private:
    RewardButton* _button = nullptr;
    engine::Button* _boundTo = nullptr;
    int _granted = 0;
};
