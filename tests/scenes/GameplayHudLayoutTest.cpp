/*
 * Checks the HUD by measuring its controls as screen rectangles in pixels and by sending pointer
 * taps to where they stand. Each test sets the screen size from its parameter first, then calls
 * Build, and only then measures or taps, since the rectangles depend on both. The y axis grows
 * upwards, so the top edge of the screen is the largest y and the bottom edge is 0. Portrait and
 * landscape sizes run as two separate suites over one shared fixture, because the expected
 * arrangement of the bars differs.
 */
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/UiLayout.h"
#include "scenes/BoosterPanels.h"
#include "scenes/GameplayHud.h"
#include "ui/HudFixture.h"
#include "ui/HudLayout.h"

namespace {

class GameplayHudLayoutTest : public HudFixture, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // A control without a rectangle is recorded as a failure but does not stop the test: an empty
    // rectangle stands in, so later checks on it may fail as well. Look at the first failure,
    // which carries the path.
    engine::UiRect RectOf(const std::string& path) {
        auto rect = engine::UiLayout::ScreenRect(Object(path));
        EXPECT_TRUE(rect.has_value()) << path;
        return rect.value_or(engine::UiRect{});
    }

    // Shared edges count as inside, so a bar that ends exactly at the screen's edge still passes.
    static bool Inside(const engine::UiRect& inner, const engine::UiRect& outer) {
        return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
               inner.max.y <= outer.max.y;
    }
    // The comparisons are strict, so rectangles that only touch do not overlap: spans 0 to 100 and
    // 100 to 200 give 100 < 100, which is false.
    static bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    // Taps the centre of a control with the pointer, as a player would.
    void Tap(const std::string& path) {
        // The tap is aimed at where the control stands now and set for the frame after the current
        // one, so it has to be scheduled before the frames are stepped. Stepping three leaves room
        // for the control's reaction.
        engine::Input::Of(world).ScheduleTap(world.time().frameCount + 1, RectOf(path).Center());
        driver.StepFrames(3);
    }
};

// Counters on top, the bar under them, the upgrades along the bottom, side by
// side and on screen; every text at least 18 pixels high.
TEST_P(GameplayHudLayoutTest, ThePortraitLayoutFitsAndStaysReadable) {
    const glm::ivec2 screen = GetParam();
    engine::Camera::SetScreenSize(world, screen.x, screen.y);
    gm->totalMoney = Money(1.0, MoneyPrefix::M);
    Build();
    const engine::UiRect all{{0.0f, 0.0f}, glm::vec2(screen)};

    const auto top = RectOf(Hud("TopBar"));
    const auto bar = RectOf(Hud("LevelBar"));
    const auto bottom = RectOf(Hud("BottomPanel"));
    EXPECT_FLOAT_EQ(top.max.y, static_cast<float>(screen.y));
    // The level bar may touch the top bar from below but not reach into it, while the gap above
    // the bottom panel, checked further down, must be larger than zero.
    EXPECT_LE(bar.max.y, top.min.y);
    EXPECT_FLOAT_EQ(bottom.min.y, 0.0f);
    EXPECT_GT(bar.min.y, bottom.max.y);
    EXPECT_TRUE(Inside(RectOf(Hud("TopBar/MoneyCounter")), all));
    EXPECT_TRUE(Inside(RectOf(Hud("TopBar/GemCounter")), all));
    EXPECT_FALSE(Overlap(RectOf(Hud("TopBar/MoneyCounter")), RectOf(Hud("TopBar/GemCounter"))));

    const std::string buttons[] = {"EarningButton", "SpeedButton", "CountButton"};
    for (int i = 0; i < 3; ++i) {
        const auto r = RectOf(Hud("BottomPanel/" + buttons[i]));
        EXPECT_TRUE(Inside(r, bottom)) << buttons[i];
        if (i > 0) {
            // Each button is compared with the one before it in the array, so the array's order is
            // the expected order from left to right, with a gap between neighbours.
            const auto left = RectOf(Hud("BottomPanel/" + buttons[i - 1]));
            EXPECT_LT(left.max.x, r.min.x) << buttons[i];
        }
    }

    for (const engine::UiElement& e : engine::UiLayout::Layout(world)) {
        if (const auto* text = e.object->GetComponent<engine::Text>(); text != nullptr) {
            // The height on screen is the font size times the element's scale, so a font of 36 at
            // scale 0.5 gives 18 and just passes. A small screen shrinks the scale and is the
            // first to break this.
            EXPECT_GE(static_cast<float>(text->fontSize) * e.scale.y, 18.0f) << e.object->Path();
            EXPECT_TRUE(Inside(e.rect, all)) << e.object->Path();
        }
    }
}

// Taps at the controls' places on screen reach them and nothing behind.
TEST_P(GameplayHudLayoutTest, PointerTapsReachTheControls) {
    const glm::ivec2 screen = GetParam();
    engine::Camera::SetScreenSize(world, screen.x, screen.y);
    gm->totalMoney = Money(1.0, MoneyPrefix::M);
    // Three gems are too few for the gem button of the level-up panel, and that shortage is what
    // brings up NoGemsPanel below.
    gm->totalDiamonds = 3;
    // A full bar is what makes the level-up button appear. It is set before Build, and the test
    // then waits for the button instead of expecting it at once.
    DataManager::Instance->SetCurrentLevelFillBarValue(1.0f);
    Build();
    Tap(Hud("BottomPanel/EarningButton"));
    EXPECT_EQ(gm->earningIndex(), 2);
    ASSERT_TRUE(driver.RunUntil([this] { return Shown(Hud("LevelUpButton")); }, 600));
    Tap(Hud("LevelUpButton"));
    ASSERT_TRUE(Shown(Hud("LevelUpPanel")));
    // The dimmed screen under the panel keeps taps off the upgrades.
    const auto before = gm->earningIndex();
    engine::Input::Of(world).ScheduleTap(world.time().frameCount + 1,
                                         RectOf(Hud("BottomPanel/EarningButton")).Center());
    driver.StepFrames(3);
    // Compared with the value read while the panel was already open, so the earlier, intended
    // upgrade does not count here.
    EXPECT_EQ(gm->earningIndex(), before);
    Tap(Hud("LevelUpPanel/Window/GemButton"));
    EXPECT_TRUE(Shown(Hud("NoGemsPanel")));
    Tap(Hud("NoGemsPanel/Window/CloseButton"));
    EXPECT_FALSE(Shown(Hud("NoGemsPanel")));
    // Closing NoGemsPanel has to leave the level-up panel open and reachable, otherwise this tap
    // would hit nothing and the level would not rise.
    Tap(Hud("LevelUpPanel/Window/CollectButton"));
    EXPECT_FALSE(Shown(Hud("LevelUpPanel")));
    EXPECT_EQ(gm->currentLevel, 1);
}

// The part of the screen left to the landmark lies between the bars and stays put
// when the LEVEL UP! button takes the level bar's place, so the camera does not jump.
TEST_P(GameplayHudLayoutTest, TheClearAreaIsBetweenTheBarsAndStaysPut) {
    const glm::ivec2 screen = GetParam();
    engine::Camera::SetScreenSize(world, screen.x, screen.y);
    Build();
    driver.StepFrames(1);
    auto* layout = Object(kGameplayHudRoot).GetComponent<UiScripts::HudLayout>();
    ASSERT_NE(layout, nullptr);
    // The area is given in fractions of the screen: x is the left edge, y the bottom, z the right
    // and w the top. With a height of 960, a w of 0.8 means a top edge at pixel 768, hence the
    // multiplications below.
    const glm::vec4 clear = layout->ClearArea();
    EXPECT_FLOAT_EQ(clear.w * static_cast<float>(screen.y), RectOf(Hud("LevelBar")).min.y);
    EXPECT_FLOAT_EQ(clear.y * static_cast<float>(screen.y), RectOf(Hud("BottomPanel")).max.y);
    EXPECT_FLOAT_EQ(clear.x * static_cast<float>(screen.x), RectOf(Hud("OtherPanel")).max.x)
        << "nothing to see under the side buttons";
    // In portrait only the left side has a column of buttons, so the area runs to the right edge.
    EXPECT_FLOAT_EQ(clear.z, 1.0f);
    // The swap is made by hand, without filling the bar, so that nothing else in the HUD changes
    // between the two readings.
    Object(Hud("LevelBar")).SetActive(false);
    Object(Hud("LevelUpButton")).SetActive(true);
    driver.StepFrames(1);
    const glm::vec4 after = layout->ClearArea();
    // All four edges are compared exactly: even a small shift would move the camera.
    EXPECT_EQ(after, clear);
}

// The first two sizes share the 9:16 shape at different scales, the third is a taller 9:20 and the
// last a wide 3:4. A layout that only works at one scale or one shape fails in at least one of
// them.
INSTANTIATE_TEST_SUITE_P(Screens, GameplayHudLayoutTest,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920),
                                           glm::ivec2(720, 1600), glm::ivec2(768, 1024)),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the two numbers are joined by an x, as in 540x960.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace

namespace {

// A type of its own gives these tests their own list of sizes. It inherits the helpers, but the
// portrait tests belong to the other suite and are not run for landscape sizes.
class LandscapeHudTest : public GameplayHudLayoutTest {};

// On a landscape window the HUD keeps to a column on each side: the counters, the
// bar and the shop buttons on the left, the upgrades stacked on the right, and the
// middle, where the landmark stands, left clear from top to bottom.
TEST_P(LandscapeHudTest, TheHudMovesToTheSides) {
    const glm::ivec2 screen = GetParam();
    engine::Camera::SetScreenSize(world, screen.x, screen.y);
    gm->totalMoney = Money(1.0, MoneyPrefix::M);
    Build();
    driver.StepFrames(2);
    const engine::UiRect all{{0.0f, 0.0f}, glm::vec2(screen)};
    const float w = static_cast<float>(screen.x);
    const auto left = RectOf(Hud("TopBar"));
    const auto right = RectOf(Hud("BottomPanel"));
    EXPECT_FLOAT_EQ(left.min.x, 0.0f);
    EXPECT_FLOAT_EQ(right.max.x, w);
    // The gap between the columns must exceed 35 percent of the width, which is 336 pixels on a
    // window 960 wide.
    EXPECT_GT(right.min.x - left.max.x, 0.35f * w) << "the middle is the landmark's";
    for (const char* path : {"TopBar/MoneyCounter", "TopBar/GemCounter", "LevelBar", "OtherPanel"}) {
        const auto r = RectOf(Hud(path));
        EXPECT_TRUE(Inside(r, all)) << path;
        EXPECT_LE(r.max.x, left.max.x + 1.0f) << path << " keeps to the left column";
    }
    const std::string buttons[] = {"EarningButton", "SpeedButton", "CountButton"};
    for (int i = 0; i < 3; ++i) {
        const auto r = RectOf(Hud("BottomPanel/" + buttons[i]));
        EXPECT_TRUE(Inside(r, right)) << buttons[i];
        EXPECT_TRUE(Inside(r, all)) << buttons[i];
        if (i > 0) {
            // With y growing upwards, the earlier button stands higher: its lower edge must lie
            // above the upper edge of the next one.
            EXPECT_GT(RectOf(Hud("BottomPanel/" + buttons[i - 1])).min.y, r.max.y) << buttons[i];
        }
    }
    for (const engine::UiElement& e : engine::UiLayout::Layout(world)) {
        if (const auto* text = e.object->GetComponent<engine::Text>(); text != nullptr) {
            EXPECT_GE(static_cast<float>(text->fontSize) * e.scale.y, 18.0f) << e.object->Path();
            EXPECT_TRUE(Inside(e.rect, all)) << e.object->Path();
        }
    }
    // The booster badges slide in at the right of the middle, not over the upgrades.
    BuildBoosterPanels(world, *gui);
    driver.StepFrames(1);
    for (const char* holder : {"BoosterTime", "PermanentEarning"}) {
        const auto r = RectOf(Hud(holder));
        // Each holder spans the whole gap between the columns, within a pixel, so its left edge
        // meets the left column and its right edge the upgrades.
        EXPECT_NEAR(r.min.x, left.max.x, 1.0f) << holder;
        EXPECT_NEAR(r.max.x, right.min.x, 1.0f) << holder;
    }
    auto* layout = Object(kGameplayHudRoot).GetComponent<UiScripts::HudLayout>();
    ASSERT_NE(layout, nullptr);
    const glm::vec4 clear = layout->ClearArea();
    // No bar crosses the middle in landscape, so the area takes the full height, from 0 to 1.
    EXPECT_FLOAT_EQ(clear.y, 0.0f);
    EXPECT_FLOAT_EQ(clear.w, 1.0f);
    EXPECT_NEAR(clear.x * w, left.max.x, 1.0f);
    EXPECT_NEAR(clear.z * w, right.min.x, 1.0f);

    // Turned back to portrait, the bars return to the top and the bottom.
    engine::Camera::SetScreenSize(world, screen.y, screen.x);
    // Width and height were swapped on the HUD already built, so 960 by 540 becomes 540 by 960 and
    // screen.y is the width in the checks below. This covers turning a live window, not just
    // building at a given size.
    driver.StepFrames(2);
    const auto bottom = RectOf(Hud("BottomPanel"));
    EXPECT_FLOAT_EQ(bottom.min.y, 0.0f);
    EXPECT_FLOAT_EQ(bottom.max.x, static_cast<float>(screen.y));
    EXPECT_FLOAT_EQ(RectOf(Hud("BoosterTime")).max.x, static_cast<float>(screen.y))
        << "the badge at the edge again";
    const glm::vec4 portrait = layout->ClearArea();
    // The side buttons still take a strip on the left, but it must stay under a fifth of the
    // width.
    EXPECT_LT(portrait.x, 0.2f);
    EXPECT_FLOAT_EQ(portrait.z, 1.0f);
    EXPECT_GT(portrait.y, 0.0f);
    EXPECT_LT(portrait.w, 1.0f);
}

// Two sizes of 16:9 and one of 4:3, the narrowest shape here and so the tightest for the gap
// between the columns.
INSTANTIATE_TEST_SUITE_P(Screens, LandscapeHudTest,
                         ::testing::Values(glm::ivec2(960, 540), glm::ivec2(1920, 1080),
                                           glm::ivec2(1024, 768)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace
