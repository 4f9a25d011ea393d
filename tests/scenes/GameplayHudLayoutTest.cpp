/*
 * Checks where the HUD's controls land on portrait screens of four sizes, first by comparing
 * rectangles and then by tapping the places those rectangles give. Each test sets the screen size
 * and the game state before Build, since the HUD is made from them. Screen coordinates start at
 * the bottom, so the top bar ends at the screen's height and the bottom panel starts at 0.
 */
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/UiLayout.h"
#include "ui/HudFixture.h"

namespace {

// HudFixture is already a test fixture, so only the parameter interface is added; the parameter is
// the screen's width and height in pixels.
class GameplayHudLayoutTest : public HudFixture, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    engine::UiRect RectOf(const std::string& path) {
        auto rect = engine::UiLayout::ScreenRect(Object(path));
        // EXPECT is used because ASSERT cannot leave a function that returns a value. A control
        // without a rectangle is recorded as a failure and the test goes on with an empty one.
        EXPECT_TRUE(rect.has_value()) << path;
        return rect.value_or(engine::UiRect{});
    }

    static bool Inside(const engine::UiRect& inner, const engine::UiRect& outer) {
        // Edges count as inside, so a control may sit flush with its container.
        return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
               inner.max.y <= outer.max.y;
    }
    static bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
        // Strict comparisons: a rectangle ending at x = 100 and one starting at x = 100 touch but
        // do not overlap.
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    // Taps the centre of a control with the pointer, as a player would.
    void Tap(const std::string& path) {
        // The tap is booked for the next frame, and three frames are run so that it is delivered
        // and its effect has time to show.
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
    // The bar may touch the counters above it, but it needs a real gap to the upgrades below.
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
            const auto left = RectOf(Hud("BottomPanel/" + buttons[i - 1]));
            EXPECT_LT(left.max.x, r.min.x) << buttons[i];
        }
    }

    for (const engine::UiElement& e : engine::UiLayout::Layout(world)) {
        if (const auto* text = e.object->GetComponent<engine::Text>(); text != nullptr) {
            // The height on screen is the font size times the layout's scale: size 36 at scale 0.5
            // gives 18 and just passes.
            EXPECT_GE(static_cast<float>(text->fontSize) * e.scale.y, 18.0f) << e.object->Path();
            EXPECT_TRUE(Inside(e.rect, all)) << e.object->Path();
        }
    }
}

// Taps at the controls' places on screen reach them and nothing behind.
TEST_P(GameplayHudLayoutTest, PointerTapsReachTheControls) {
    const glm::ivec2 screen = GetParam();
    engine::Camera::SetScreenSize(world, screen.x, screen.y);
    // Enough money for an upgrade, but too few gems for the gem choice, which has to open the
    // no-gems box below. The full bar brings the level-up button up without waiting for a whole
    // level.
    gm->totalMoney = Money(1.0, MoneyPrefix::M);
    gm->totalDiamonds = 3;
    DataManager::Instance->SetCurrentLevelFillBarValue(1.0f);
    Build();
    Tap(Hud("BottomPanel/EarningButton"));
    EXPECT_EQ(gm->earningIndex, 2);
    ASSERT_TRUE(driver.RunUntil([this] { return Shown(Hud("LevelUpButton")); }, 600));
    Tap(Hud("LevelUpButton"));
    ASSERT_TRUE(Shown(Hud("LevelUpPanel")));
    // The dimmed screen under the panel keeps taps off the upgrades.
    const auto before = gm->earningIndex;
    engine::Input::Of(world).ScheduleTap(world.time().frameCount + 1,
                                         RectOf(Hud("BottomPanel/EarningButton")).Center());
    driver.StepFrames(3);
    // The tap lands on the place that raised this index earlier in the test, so an unchanged value
    // shows that the panel took it.
    EXPECT_EQ(gm->earningIndex, before);
    Tap(Hud("LevelUpPanel/Window/GemButton"));
    EXPECT_TRUE(Shown(Hud("NoGemsPanel")));
    Tap(Hud("NoGemsPanel/Window/CloseButton"));
    EXPECT_FALSE(Shown(Hud("NoGemsPanel")));
    Tap(Hud("LevelUpPanel/Window/CollectButton"));
    EXPECT_FALSE(Shown(Hud("LevelUpPanel")));
    EXPECT_EQ(gm->currentLevel, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameplayHudLayoutTest,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920),
                                           glm::ivec2(720, 1600), glm::ivec2(768, 1024)),
                         [](const auto& info) {
                             // Names each run after its size, such as "540x960"; GoogleTest
                             // accepts only letters, digits and underscores here, hence the x.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace
