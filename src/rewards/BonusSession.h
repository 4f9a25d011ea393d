#pragma once

#include "engine/WorldSystem.h"

namespace engine {
class World;
}

namespace Other {

// What the bonuses keep for one run of the app: it outlives scene reloads (a landmark
// finished, the scene opened again) but not the app, since a new launch is a new world.
// It holds the timed bonus's run-wide flags and the counts of the bonuses the player saw,
// took and missed.
class BonusSession : public engine::WorldSystem {
public:
    // The world's session, made on first use.
    static BonusSession& Of(engine::World& world);

    // The timed bonus: true until its first start in this run.
    bool sessionCheck = true;
    // A timed bonus may be shown.
    bool flagDelay = false;
    // A timed-bonus button is out and unresolved.
    bool lastEnabled = false;
    // Game time at which flagDelay is raised (the first delay of the run); below 0: none
    // due. Kept here rather than as a scheduled call of the timed bonus, so that a scene
    // reload during the first delay does not cancel it.
    double flagDelayAt = -1.0;

    // Every bonus put in front of the player (falling, flying, timed button, VIP vehicle),
    // those the player tapped and got its panel for, and those that went without a panel:
    // timed out, flown away, or tapped while another panel held the pop-up slot.
    int shown = 0;
    int tapped = 0;
    int lost = 0;
};

} // namespace Other
