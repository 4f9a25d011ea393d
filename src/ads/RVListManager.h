#pragma once

#include "engine/Behaviour.h"

#include <vector>

class RewardReceiver;

// Collects the reward buttons of the game screen for the ad pacing, which switches them
// all as rewarded videos come and go.
class RVListManager : public engine::Behaviour {
public:
    // The buttons placed in the scene; the optional bonus buttons are added at start.
    std::vector<RewardReceiver*> myRewardedList;
    RewardReceiver* btnx2Permanent = nullptr;
    RewardReceiver* btnBonusSpeed = nullptr;
    RewardReceiver* btnBonusGolden = nullptr;
    RewardReceiver* btnBonusTeam = nullptr;

    ~RVListManager() override;

    void Start() override;
    // Opens the current scene again (bound to a button of the scene).
    void btnReloadScene();
};
