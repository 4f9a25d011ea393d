#pragma once

#include "engine/Behaviour.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace Helpers {

class EarningBoosterTimer;

// The permanent earning doubler: after a rewarded video every brick pays twice its
// money for 5 minutes, and a second video within that period adds 15 minutes. The
// setting booster_permanent_state counts the videos of the current period (0, 1, 2);
// the offer is shown again only once the period has ended.
class PermanentEarningBonus : public engine::Behaviour {
public:
    static PermanentEarningBonus* Instance;

    PermanentEarningBonus();
    ~PermanentEarningBonus() override;

    // The countdown; its object is a child of the badge and is active exactly while a
    // doubling period runs.
    EarningBoosterTimer* timer = nullptr;
    engine::Text* permanentBoosterTimer = nullptr;
    engine::GameObject* permanentEarningButton = nullptr;
    engine::GameObject* permanentEarningTimerImage = nullptr;
    engine::Transform* earningOuterTransform = nullptr;
    engine::Transform* earningInnerTransform = nullptr;
    // The time the offer was last reported as shown.
    float lT = -1000.0f;

    // Whether the offer's rewarded video can be played now (the ad pacing answers;
    // unset: always).
    std::function<bool()> isVideoLoaded;
    // Analytics reports: the offer was shown, and its video was watched (with
    // "permanent 5" or "permanent 15"); wired by the analytics reporter.
    std::function<void(const std::string&)> reportBonusDisplayed;
    std::function<void(const std::string&)> reportRewardedVideo;

    // The offer's video was watched.
    void RewardedToUser();
    // The period ended: normal earnings again and the badge slides away.
    void StopDoubler();

    bool FlagLate() const { return _flagLate; }

    void Start() override;
    void Update() override;

private:
    static constexpr float kLengthOfFirstVideo = 300.0f;
    static constexpr float kLengthAddedBySecondVideo = 900.0f;
    static constexpr float kPacing = 5.0f;
    static constexpr float kBadgeSlide = 0.25f;

    void UpdateLabel();
    void SlideBadgeIn();
    void ShowOfferButton();
    static std::string Placement(int state);

    engine::Button* _rewardButton = nullptr;
    bool _flagLate = false;
    bool _offerPending = false;
};

} // namespace Helpers
