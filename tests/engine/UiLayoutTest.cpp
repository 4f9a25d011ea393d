/*
 * Checks how canvas elements become screen rectangles and a draw list, and how images and UI
 * tweens change them. A canvas scales its reference size of 1080 x 1920 to the window, and each
 * element is placed from its parent's rectangle by anchors, pivot, size and scale. Most tests
 * start from Hud, a bar with a button in it, and compare rectangles in pixels with y going up from
 * the bottom edge. Layout is asked for directly, so a change shows without a step; tweens do need
 * steps.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "engine/UiLayout.h"
#include "engine/UiTweens.h"
#include "engine/World.h"

using namespace engine;

namespace {
// The references are initialised in the order written: the world, then the canvas, then the bar
// that hangs under it and the button under that.
struct Hud {
    World world;
    GameObject& canvasObject = world.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    GameObject& bottom = world.CreateObject("BottomPanel", &canvasObject);
    GameObject& button = world.CreateObject("EmployeeCountButton", &bottom);

    Hud() {
        // A bar along the bottom edge, 300 reference pixels high, full width.
        auto& bar = bottom.AddComponent<RectTransform>();
        // The anchors span the parent's whole width, so a sizeDelta.x of 0 means exactly that
        // width. In y they coincide, so 300 is the height itself, and the pivot at the bottom
        // makes the bar grow upwards.
        bar.anchorMin = {0, 0};
        bar.anchorMax = {1, 0};
        bar.pivot = {0.5f, 0};
        bar.sizeDelta = {0, 300};
        bottom.AddComponent<Image>();
        // A 200 x 100 button centred in the bar, 150 to the right.
        auto& rect = button.AddComponent<RectTransform>();
        rect.sizeDelta = {200, 100};
        rect.SetAnchoredPosition({150, 0});
        button.AddComponent<Image>();
    }
    // ScreenRect gives no value for a hidden object, so call this just for objects that are
    // showing.
    UiRect Rect(const GameObject& o) const { return *UiLayout::ScreenRect(o); }
};

void ExpectRect(const UiRect& r, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}
} // namespace

TEST(UiLayout, ScaleFactorMatchesWidthOrHeight) {
    struct Case {
        glm::vec2 screen;
        float match;
        float expected;
    };
    // For 1920 x 1080 the width ratio is 16/9 and the height ratio 0.5625. Halfway between them
    // gives 1.0, their geometric mean, where a plain average would give about 1.17. An empty
    // screen falls back to 1 and so avoids a zero scale.
    const Case cases[] = {
        {{1080, 1920}, 0.5f, 1.0f},         {{540, 960}, 0.5f, 0.5f},      {{540, 960}, 0.0f, 0.5f},
        {{1920, 1080}, 0.0f, 16.0f / 9.0f}, {{1920, 1080}, 1.0f, 0.5625f}, {{1920, 1080}, 0.5f, 1.0f},
        {{1080, 2400}, 0.0f, 1.0f},         {{0, 0}, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, {1080, 1920}, c.match), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(UiLayout, RectsFollowTheWindow) {
    Hud hud;
    ExpectRect(hud.Rect(hud.bottom), {0, 0}, {1080, 300});
    // The bar's centre is (540, 150). Moved by 150 that is (690, 150), and half the size, 100 by
    // 50, lies on each side.
    ExpectRect(hud.Rect(hud.button), {590, 100}, {790, 200});

    // Half the reference size both ways, so the factor is 0.5 and every edge halves.
    Camera::SetScreenSize(hud.world, 540, 960);
    ExpectRect(hud.Rect(hud.bottom), {0, 0}, {540, 150});
    ExpectRect(hud.Rect(hud.button), {295, 50}, {395, 100});

    // Landscape, following the height: the bar still spans the whole width.
    Camera::SetScreenSize(hud.world, 1920, 1080);
    hud.canvas.matchWidthOrHeight = 1.0f;
    const float k = 1080.0f / 1920.0f;
    ExpectRect(hud.Rect(hud.bottom), {0, 0}, {1920, 300 * k});
    // The window's centre, 960, is not scaled, but the offset and the size are: the left edge is
    // 960 + 50 * 0.5625 = 988.125.
    ExpectRect(hud.Rect(hud.button), {960 + (150 - 100) * k, 100 * k}, {960 + 250 * k, 200 * k});
}

TEST(UiLayout, TransformScaleAndMovesReachTheRect) {
    Hud hud;
    // Scaling the panel about its pivot (bottom centre) scales its children too.
    hud.bottom.transform().SetLocalScale({0.5f, 0.5f, 1});
    // The pivot stays at (540, 0) and the width of 1080 shrinks to 540, so 270 lies on each side.
    ExpectRect(hud.Rect(hud.bottom), {270, 0}, {810, 150});
    // The button's edges were 50 and 250 right of that pivot and are now 25 and 125.
    ExpectRect(hud.Rect(hud.button), {540 + 25, 50}, {540 + 125, 100});

    hud.bottom.transform().SetLocalScale({1, 1, 1});
    // The transform's local position and the anchored position agree here: x = -150 puts the
    // centre at 390. The 40 frames last about 0.67 s, longer than the move.
    DoLocalMove(hud.button.transform(), {-150, 0, 0}, 0.5f);
    for (int i = 0; i < 40; ++i) {
        hud.world.Step(1.0f / 60.0f);
    }
    ExpectRect(hud.Rect(hud.button), {290, 100}, {490, 200});
}

TEST(UiLayout, DrawListFollowsTheHierarchyAndSkipsHiddenParts) {
    Hud hud;
    GameObject& label = hud.world.CreateObject("Label", &hud.button);
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = "MAX";
    GameObject& overlay = hud.world.CreateObject("Overlay");
    auto& top = overlay.AddComponent<Canvas>();
    top.sortingOrder = 5;
    GameObject& shade = hud.world.CreateObject("Shade", &overlay);
    shade.AddComponent<RectTransform>().Stretch();
    shade.AddComponent<Image>().color = {0, 0, 0, 0.5f};
    // Created last but sorted below everything.
    GameObject& back = hud.world.CreateObject("Back");
    back.AddComponent<Canvas>().sortingOrder = -1;
    GameObject& backdrop = hud.world.CreateObject("Backdrop", &back);
    backdrop.AddComponent<RectTransform>().Stretch();
    backdrop.AddComponent<Image>();

    auto names = [&] {
        std::vector<std::string> out;
        for (const UiDrawItem& item : UiLayout::DrawList(hud.world)) {
            out.push_back(item.element.object->Name());
        }
        return out;
    };
    // Canvases come in sorting order, lowest first, and within a canvas each parent comes before
    // its children, so later items cover earlier ones.
    EXPECT_EQ(names(),
              (std::vector<std::string>{"Backdrop", "BottomPanel", "EmployeeCountButton", "Label", "Shade"}));
    auto items = UiLayout::DrawList(hud.world);
    EXPECT_EQ(items[3].kind, UiDrawItem::Kind::Text);
    ExpectRect(items[3].element.rect, {590, 100}, {790, 200});
    ExpectRect(items[0].element.rect, {0, 0}, {1080, 1920});

    // Four ways to hide: the inactive button takes its label along, the bar's image alone is
    // disabled, the disabled canvas hides Shade, and the inactive Back hides Backdrop.
    hud.button.SetActive(false);
    hud.bottom.GetComponent<Image>()->enabled = false;
    overlay.GetComponent<Canvas>()->SetEnabled(false);
    back.SetActive(false);
    EXPECT_TRUE(names().empty());
    EXPECT_FALSE(UiLayout::ScreenRect(hud.button));
}

TEST(UiLayout, ImageFillAndNativeSize) {
    Hud hud;
    auto& image = *hud.button.GetComponent<Image>();
    image.SetFillAmount(1.7f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-2.0f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
    image.SetNativeSize();
    EXPECT_EQ(hud.button.GetComponent<RectTransform>()->sizeDelta, glm::vec2(200, 100))
        << "no sprite, no change";
    image.sprite = "Sprites/square/mask_square_video_A";
    image.spriteSize = {512, 256};
    image.SetNativeSize();
    // The size becomes the sprite's 512 x 256 around the unchanged centre (690, 150).
    ExpectRect(hud.Rect(hud.button), {540 + 150 - 256, 150 - 128}, {540 + 150 + 256, 150 + 128});
}

TEST(UiLayout, FillAndColourTweensBelongToTheirGraphic) {
    Hud hud;
    auto& bar = *hud.button.GetComponent<Image>();
    bar.type = Image::Type::Filled;
    bar.SetFillAmount(0.0f);
    bool full = false;
    DoFillAmount(bar, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { full = true; });
    auto& label = hud.world.CreateObject("Label", &hud.button).AddComponent<Text>();
    DoFade(label, 0.0f, 0.5f);
    // 30 frames make 0.5 s: half of the fill tween and the whole of the fade. The tolerance of
    // 0.02 allows for about one frame.
    for (int i = 0; i < 30; ++i) {
        hud.world.Step(1.0f / 60.0f);
    }
    EXPECT_NEAR(bar.FillAmount(), 0.5f, 0.02f);
    EXPECT_FALSE(full);
    EXPECT_NEAR(label.color.a, 0.0f, 1e-4f);
    EXPECT_EQ(label.color.r, 1.0f) << "fading keeps the colour";
    // The tween is found by the address of its graphic. Killed this way it stays where it was, as
    // the extra second shows.
    EXPECT_EQ(hud.world.tweens().Kill(&bar), 1);
    hud.world.Step(1.0f);
    EXPECT_NEAR(bar.FillAmount(), 0.5f, 0.02f);

    DoColor(*hud.bottom.GetComponent<Image>(), {1, 0, 0, 1}, 1.0f);
    // Just the component is destroyed and its object lives on, so the tween has to notice the loss
    // of the graphic itself.
    hud.world.Destroy(*hud.bottom.GetComponent<Image>());
    hud.world.Step(0.5f);
    hud.world.Step(0.5f); // the tween of a destroyed graphic ends quietly
    EXPECT_EQ(hud.bottom.GetComponent<Image>(), nullptr);
}
