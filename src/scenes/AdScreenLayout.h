#pragma once

namespace engine {
class World;
}
namespace UiScripts {
class AdScreen;
}

// Name of the ad screen's root object; the ad controls' paths start with it
// ("AdScreen/Player/CloseButton", ".../ConfirmPanel/Window/ConfirmCloseButton").
inline constexpr const char* kAdScreenRoot = "AdScreen";

namespace scenes {

// The full-screen ad player over everything of the game screen, playing what the local
// ad network has on screen (nothing shows while it has none).
UiScripts::AdScreen& BuildAdScreen(engine::World& world);

} // namespace scenes
