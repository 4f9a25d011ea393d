/*
 * Computes the icon pixel by pixel from shapes given in unit coordinates, so the same picture
 * comes out at different sizes. Sample finds the colour at one point by painting layers from back
 * to front, later ones overwriting earlier ones. Draw averages a grid of samples for each pixel
 * and stores the result as RGBA bytes.
 */
#include "app/AppIcon.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

struct Colour {
    float r, g, b, a;
};

// Linear blend from a at t = 0 to b at t = 1; t is not clamped here.
Colour Mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Clamps the point to the box shrunk by the radius and compares its distance from that spot with
// the radius, which rounds only the corners. For the sky tile, (0.06, 0.06) clamps to (0.25,
// 0.25); the squared distance 0.0722 exceeds 0.04, so the point is outside. The radius must not
// exceed half a side, or the clamp bounds would cross.
bool InRoundedBox(float x, float y, float x0, float y0, float x1, float y1, float radius) {
    const float cx = std::clamp(x, x0 + radius, x1 - radius);
    const float cy = std::clamp(y, y0 + radius, y1 - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius && x >= x0 && x <= x1 && y >= y0 &&
           y <= y1;
}

bool InBox(float x, float y, float x0, float y0, float x1, float y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// The icon at one point of the unit square, y downwards.
Colour Sample(float x, float y) {
    constexpr Colour skyTop{0.30f, 0.62f, 0.93f, 1.0f};
    constexpr Colour skyLow{0.62f, 0.86f, 1.00f, 1.0f};
    constexpr Colour stone{0.42f, 0.43f, 0.50f, 1.0f};
    constexpr Colour stoneTop{0.66f, 0.67f, 0.73f, 1.0f};
    constexpr Colour brick{0.86f, 0.42f, 0.24f, 1.0f};
    constexpr Colour brickLit{0.95f, 0.56f, 0.33f, 1.0f};
    constexpr Colour mortar{0.55f, 0.25f, 0.15f, 1.0f};
    constexpr Colour gold{1.00f, 0.80f, 0.20f, 1.0f};
    constexpr Colour goldRim{0.78f, 0.52f, 0.08f, 1.0f};

    Colour c{0, 0, 0, 0};
    if (InRoundedBox(x, y, 0.05f, 0.05f, 0.95f, 0.95f, 0.2f)) {
        c = Mix(skyTop, skyLow, std::clamp((y - 0.05f) / 0.9f, 0.0f, 1.0f));
    } else {
        // Points outside the tile stay fully transparent, whatever the later layers would draw
        // there.
        return c;
    }
    // The plinth.
    if (InBox(x, y, 0.14f, 0.76f, 0.86f, 0.88f)) {
        c = y < 0.79f ? stoneTop : stone;
    }
    // Three tiers of bricks, each narrower, with mortar joints offset per course.
    constexpr float tiers[3][3] = {{0.20f, 0.80f, 0.62f}, {0.29f, 0.71f, 0.48f}, {0.38f, 0.62f, 0.34f}};
    for (int t = 0; t < 3; ++t) {
        // A row of tiers holds the left edge, right edge and top. The first tier runs from 0.62 to
        // 0.76, where the plinth begins.
        const float x0 = tiers[t][0], x1 = tiers[t][1], y0 = tiers[t][2], y1 = y0 + 0.14f;
        if (!InBox(x, y, x0, y0, x1, y1)) {
            continue;
        }
        const float course = (y - y0) / 0.07f; // two courses a tier
        const int row = static_cast<int>(course);
        // Bricks are 0.12 wide, and odd courses shift by half a brick. At (0.23, 0.71) in the
        // first tier, course is about 1.29, so row is 1 and across is 0.25 + 0.5 = 0.75: no joint,
        // and left of the middle, so brickLit.
        const float across = (x - x0) / 0.12f + (row % 2 == 0 ? 0.0f : 0.5f);
        const bool joint = course - static_cast<float>(row) < 0.14f || across - std::floor(across) < 0.1f;
        c = joint ? mortar : (x < (x0 + x1) * 0.5f ? brickLit : brick);
    }
    // The coin.
    const float dx = x - 0.75f, dy = y - 0.25f;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d <= 0.13f) {
        c = d > 0.105f ? goldRim : gold;
        if (std::abs(dx) < 0.018f && std::abs(dy) < 0.06f) {
            c = goldRim; // the mark on its face
        }
    }
    return c;
}

} // namespace

engine::PixelImage AppIcon::Draw(int size) {
    engine::PixelImage image;
    // Sizes out of range are pulled in, so 0 gives an image of one pixel.
    size = std::clamp(size, 1, 1024);
    image.width = size;
    image.height = size;
    image.rgba.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    constexpr int kSamples = 4; // per axis: edges are smooth at 16 pixels too
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Colour sum{0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x =
                        (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / size;
                    const float y =
                        (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / size;
                    const Colour s = Sample(x, y);
                    // Averaged with premultiplied alpha, so transparent samples add no colour.
                    sum = {sum.r + s.r * s.a, sum.g + s.g * s.a, sum.b + s.b * s.a, sum.a + s.a};
                }
            }
            const float n = kSamples * kSamples;
            const float a = sum.a / n;
            std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(py) * size + px) * 4];
            auto byte = [](float v) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            // Dividing by the alpha sum undoes the premultiplying, so a half-covered edge pixel
            // keeps its full colour and only its alpha is halved. The test avoids dividing by zero
            // where no sample hit the tile.
            out[0] = byte(a > 0 ? sum.r / sum.a : 0);
            out[1] = byte(a > 0 ? sum.g / sum.a : 0);
            out[2] = byte(a > 0 ? sum.b / sum.a : 0);
            out[3] = byte(a);
        }
    }
    return image;
}

} // namespace app
