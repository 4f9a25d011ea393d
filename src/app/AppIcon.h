#pragma once

#include "engine/PixelImage.h"

namespace app {

// The game's icon, drawn from shapes at any size: a stepped landmark of bricks on a
// stone plinth under a sky, with a gold coin. The window shows it, and the build draws
// the installed hicolor icons from it (tools/icons), so no picture is kept by hand.
class AppIcon {
public:
    static engine::PixelImage Draw(int size);
};

} // namespace app
