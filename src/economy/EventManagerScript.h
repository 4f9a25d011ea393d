#pragma once

#include "economy/GameEvent.h"

namespace Managers {

// The game's events for the interface: cash changed, the level-up button appeared or
// was pressed, a worker was bought. Listeners add themselves when they become active
// and remove themselves when they become inactive.
class EventManagerScript {
public:
    using OnMoneyUpdate = GameEvent::Listener;
    using OnLevelUp = GameEvent::Listener;
    using OnLevelUpClicked = GameEvent::Listener;
    using OnWorkerUpdated = GameEvent::Listener;

    static GameEvent OnMoneyUpdated;
    static GameEvent OnLevelUpdate;
    static GameEvent OnLevelUpClick;
    static GameEvent OnWorkerUpdate;

    static void OnMoneyUpdateCalled() { OnMoneyUpdated.Raise(); }
    static void OnLevelUpdateButtonVisible() { OnLevelUpdate.Raise(); }
    static void OnLevelUpdateButtonClick() { OnLevelUpClick.Raise(); }
    static void OnWorkerUpdateButtonClick() { OnWorkerUpdate.Raise(); }
};

} // namespace Managers
