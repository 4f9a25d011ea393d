#pragma once

#include "scenes/StartupConfig.h"

#include <functional>
#include <string>

namespace engine {
class World;
}
namespace Managers {
class BoosterManager;
class GameManager;
} // namespace Managers
namespace Helpers {
class PermanentEarningBonus;
}
namespace UiScripts {
class GamePlayGui;
}
namespace SDKBundle {
class SDKBundleManager;
}
class ABTesting;

namespace scenes {

// Connects the analytics layer to the rest of the game. The game's folders below it only
// declare what they report (a function member); these calls fill them with the reporter's
// operations, looked up at the time of the report so that a missing reporter skips it.
namespace analytics_wiring {

// The reporter, the analytics start-up and the launch counter with the reminders, wired
// to the service root's wrappers; the upload waits for the root's consent.
void BuildServices(engine::World& world, const StartupConfig& config, SDKBundle::SDKBundleManager& bundle);
void WireAbTesting(ABTesting& ab);
void WireGameManager(Managers::GameManager& gm);
void WireHud(UiScripts::GamePlayGui& gui);
void WireBoosters(Managers::BoosterManager& boosters, Helpers::PermanentEarningBonus& doubler);
// The "bonus_displayed" report, for the bonus pick-ups.
std::function<void(const std::string&)> BonusDisplayedReport();

} // namespace analytics_wiring
} // namespace scenes
