#pragma once

#include "engine/Behaviour.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}
namespace Helpers {
class VipBonusVehicleScript;
}
namespace Other {
class BonusScreen;
}
class RVListManager;

namespace VorlanSdk::Scripts {

// The VIP bonus: from a tuned landmark on, a VIP vehicle comes to the site now and then
// and waits; tapping it opens the VIP panel, whose rewarded video pays a large amount.
// Once the reward is taken or the panel cancelled the vehicle leaves, and the next one
// comes Bonus_vip_frequency - 4 seconds later.
class BonusVip : public engine::Behaviour {
public:
    static BonusVip* Instance() { return _instance; }

    // Seconds the vehicle is called before the frequency is up, for its drive in.
    static constexpr float callAhead = 4.0f;

    Helpers::VipBonusVehicleScript* vipVehicleScript = nullptr;
    engine::GameObject* vipBaseObject = nullptr;
    RVListManager* _rvListManager = nullptr;
    // Game time the last vehicle left; the first comes as if one left 45 s before the start.
    float lastShownTime = -45.0f;
    // The next vehicle may be called.
    bool flagDelay = false;
    Other::BonusScreen* screen = nullptr;
    std::function<void(const std::string&)> reportBonusDisplayed;

    BonusVip() = default;
    BonusVip(const BonusVip&) = delete;
    ~BonusVip() override;

    // The VIP bonus runs on this landmark (switch on and the landmark far enough).
    bool IsOn() const { return _on; }

    // The VIP panel's video was watched.
    void GiveVipReward();
    // The vehicle is sent away (reward taken, or the panel cancelled).
    void OnVipGone();
    // The waiting vehicle was tapped with the pop-up slot free.
    void OnVehicleTapped();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static BonusVip* _instance;
    bool _on = false;
};

} // namespace VorlanSdk::Scripts
