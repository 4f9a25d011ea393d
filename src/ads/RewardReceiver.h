#pragma once

// A control that plays a rewarded video and grants what it stands for (the reward
// buttons of the game screen). The ad pacing switches it as videos come and go, and
// hands it the reward when the player earned it.
class RewardReceiver {
public:
    virtual ~RewardReceiver() = default;
    virtual void enableMe() = 0;
    virtual void disableMe() = 0;
    // Grants the reward; called once per video the player watched to its end.
    virtual void Rewarded() = 0;
};
