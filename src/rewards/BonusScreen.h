#pragma once

namespace Other {

// The calls the bonus pick-ups make into the game screen, which lives above them; the
// screen implements it and the scene hands it to each bonus.
class BonusScreen {
public:
    virtual ~BonusScreen() = default;
    // No panel holds the pop-up slot.
    virtual bool IsStackEmpty() const = 0;
    // A falling or flying bonus was tapped: opens the in-game bonus panel. False when the
    // slot was taken and nothing opened (that bonus is lost).
    virtual bool ShowBonusPanel() = 0;
    // The waiting VIP vehicle was tapped: opens the VIP panel with a fresh amount.
    virtual bool ShowVipBonusPanel() = 0;
    // The VIP panel's video was watched: pays its amount and closes it.
    virtual void GiveVipBonusReward() = 0;
};

} // namespace Other
