#pragma once

#include <filesystem>

// Draws the picture of a landmark's card: the building asset `assetFile`, fully built,
// seen from its own camera, written as a PNG to `png`. The window's renderer implements
// it; without a window there are no pictures and the cards show their plain frame.
class CardPainter {
public:
    virtual ~CardPainter() = default;
    virtual bool Paint(const std::filesystem::path& assetFile, const std::filesystem::path& png) = 0;
};
