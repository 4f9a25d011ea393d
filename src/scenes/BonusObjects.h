#pragma once

namespace engine {
class World;
}
namespace UiScripts {
class GamePlayGui;
}

// The bonus pick-ups of the game screen: the falling crates and the ground they land on,
// the flying bonus, the timed-bonus buttons with their countdown rings, the VIP vehicle
// with its platform and markers, the panels they open (the three timed bonuses, VIP; the
// crates and the balloon open the HUD's in-game bonus panel) and the services that show
// them. Call it after the HUD and its game panels are built.
void BuildBonusObjects(engine::World& world, UiScripts::GamePlayGui& gui);

// Object paths for scripts and the simple player.
inline constexpr const char* kFallingBonusPath = "FallingBonus";   // + index: FallingBonus0, FallingBonus1
inline constexpr const char* kFlyingBonusPath = "FlyingBonus";
inline constexpr const char* kVipVehiclePath = "VipVehicle";
inline constexpr const char* kTimedBonusPath = "GameplayHud/TimedBonus"; // + /SpeedButton, /GoldenButton, /TeamButton
