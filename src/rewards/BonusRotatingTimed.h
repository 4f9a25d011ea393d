#pragma once

#include "engine/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class RVListManager;

// The timed bonus: now and then one of the game screen's speed, golden-brick and
// super-worker buttons comes out; each opens a panel whose rewarded video grants a short
// effect. One button is out at a time; the next may come once its reward was granted or
// its countdown ran out, Bonus_timed_frequency seconds after the last one and after the
// last rewarded video. The run-wide flags live in the world's BonusSession, so that they
// survive the scene being opened again within one run of the app.
class BonusRotatingTimed : public engine::Behaviour {
public:
    static BonusRotatingTimed* Instance;

    // The game screen's buttons, set by the scene; the tuning decides which are candidates.
    engine::GameObject* speedBoosterButton = nullptr;
    engine::GameObject* goldenBrickButton = nullptr;
    engine::GameObject* superEmployeeButton = nullptr;
    std::vector<engine::GameObject*> inLoopBonuses;
    RVListManager* rvListManager = nullptr;
    // Mirrors the session's "a timed bonus may be shown".
    bool check = false;
    float lastShownTime = -45.0f;
    std::function<void(const std::string&)> reportBonusDisplayed;

    // The reward button whose video availability decides (index 4 of the list).
    static constexpr std::size_t videoButtonIndex = 4;

    BonusRotatingTimed() = default;
    BonusRotatingTimed(const BonusRotatingTimed&) = delete;
    ~BonusRotatingTimed() override;

    // A timed reward was granted, or the button's countdown ran out: the next may come.
    void ResetDelay();
    // Whether a rewarded video is loaded for the fifth reward button.
    bool VideoReady() const;

    void Start() override;
    void Update() override;

private:
    void ShowTimedBonus(double now);
};
