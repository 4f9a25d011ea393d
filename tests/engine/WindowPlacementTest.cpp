/*
 * Checks how a saved window size and position are fitted to the displays present now. A table
 * pairs each saved placement and display list with the placement wanted, and one loop compares all
 * five fields, so a new case needs just a new row.
 */
#include "engine/WindowPlacement.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::ScreenRect;
using engine::WindowPlacement;

TEST(WindowPlacement, ARememberedWindowOpensWholeOnTheScreenItIsOn) {
    // A laptop panel with a taller monitor to its right.
    const std::vector<ScreenRect> two{{0, 0, 1280, 800}, {1280, 0, 1080, 1920}};
    struct Case {
        const char* name;
        WindowPlacement in;
        std::vector<ScreenRect> displays;
        WindowPlacement out;
    };
    // The monitor spans x 1280 to 2360, so a 540 wide window saved at 2000 slides left to 2360 -
    // 540 = 1820. One saved at 3000 touches neither display and goes to the first: its height
    // drops from 960 to 800 and x becomes 1280 - 540 = 740.
    const Case cases[] = {
        {"fits: unchanged", {540, 960, true, 1500, 100}, two, {540, 960, true, 1500, 100}},
        {"taller than the panel: shrunk and moved up",
         {540, 960, true, 100, 300},
         two,
         {540, 800, true, 100, 0}},
        {"off the right edge of the monitor", {540, 960, true, 2000, 500}, two, {540, 960, true, 1820, 500}},
        {"on a monitor that is gone: brought to the first",
         {540, 960, true, 3000, 100},
         two,
         {540, 800, true, 740, 0}},
        {"above the desktop", {540, 600, true, 200, -400}, two, {540, 600, true, 200, 0}},
        {"no position: only the size is clamped", {4000, 4000, false, 0, 0}, two, {1280, 800, false, 0, 0}},
        {"no display known: unchanged", {540, 960, true, 9000, 9000}, {}, {540, 960, true, 9000, 9000}},
        {"smaller than the minimum screen still fits",
         {540, 960, true, 0, 0},
         {{0, 0, 160, 200}},
         {160, 200, true, 0, 0}},
    };
    for (const Case& c : cases) {
        const WindowPlacement got = c.in.ClampedTo(c.displays);
        EXPECT_EQ(got.width, c.out.width) << c.name;
        EXPECT_EQ(got.height, c.out.height) << c.name;
        EXPECT_EQ(got.x, c.out.x) << c.name;
        EXPECT_EQ(got.y, c.out.y) << c.name;
        EXPECT_EQ(got.hasPosition, c.out.hasPosition) << c.name;
    }
}

} // namespace
