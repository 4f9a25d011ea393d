#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace SDKBundle {
class GDPRController;
}

// The screens of the start-up: the splash behind the first scenes, the loading overlay
// and the consent popup. Built from the engine's UI, so the frontend draws them.
namespace startup_screens {

// The title screen behind the consent gate and the loader.
engine::GameObject& BuildSplash(engine::World& world);
// The loading overlay's object ("LoadingAnimation" with its panel "pnLoading"), kept for
// the whole run. Does nothing when one exists.
void EnsureLoadingAnimation(engine::World& world);
// The consent popup "GDPRCanvas", wired to its controller.
SDKBundle::GDPRController& BuildConsentPopup(engine::World& world);

} // namespace startup_screens
