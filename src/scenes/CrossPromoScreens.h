#pragma once

namespace engine {
class World;
}

namespace SDKBundle {
class InterDisplayer;
class NativeController;
class SquareController;
} // namespace SDKBundle

// The layouts of the cross-promotion creatives, each on its own canvas above the game.
namespace crosspromo_screens {

// Full screen: the picture, a click on it opens the promoted app; the close button comes later.
SDKBundle::InterDisplayer& BuildInterstitial(engine::World& world);
// A card at the top of the screen: square picture, title, call to action, badge, close.
SDKBundle::SquareController& BuildSquare(engine::World& world);
// A card below the square one: the picture and the app's name, close.
SDKBundle::NativeController& BuildNative(engine::World& world);

} // namespace crosspromo_screens
