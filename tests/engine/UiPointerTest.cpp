/*
 * Feeds pointer positions into Input, steps the World and checks who got the tap: the top UI
 * element, one behind it, or the crate's collider in the world. Screen builds the scene, and most
 * elements are stacked over the centre pixel, where the crate also lies, so a click that the UI
 * wrongly lets through shows up in the crate's count. Pointer input takes effect through
 * World::Step, so a press, move or release is followed by a step before the next one.
 * Button::Click and Slider::SetValue are also called directly, to check the path that needs no
 * pointer.
 */
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/UiLayout.h"
#include "engine/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
constexpr float kDt = 1.0f / 60.0f;

// Counts OnMouseDown calls. Despite its name the call stands for a finished tap: a press on the
// collider that is released elsewhere leaves the count as it was.
struct Tappable : Behaviour {
    int taps = 0;
    void OnMouseDown() override { ++taps; }
};

// A screen with a camera looking at a tappable crate at the centre and a
// canvas over it; the centre pixel is (540, 960).
struct Screen {
    World world;
    Input& input = Input::Of(world);
    GameObject& canvasObject = world.CreateObject("Canvas");
    GameObject& crate = world.CreateObject("Crate");
    Tappable& crateTaps = crate.AddComponent<Tappable>();

    Screen() {
        GameObject& cam = world.CreateObject("Main Camera");
        cam.AddComponent<Camera>();
        cam.transform().SetPosition({0, 0, -10});
        crate.AddComponent<BoxCollider>();
        canvasObject.AddComponent<Canvas>();
    }
    // A centred element of the given size.
    GameObject& Element(const std::string& name, glm::vec2 size, GameObject* parent = nullptr) {
        GameObject& o = world.CreateObject(name, parent != nullptr ? parent : &canvasObject);
        o.AddComponent<RectTransform>().sizeDelta = size;
        return o;
    }
    Button& MakeButton(const std::string& name, int* clicks, GameObject* parent = nullptr) {
        GameObject& o = Element(name, {200, 100}, parent);
        // The Image is what the pointer hits; with its raycastTarget off the button gets no taps.
        // The listener keeps the bare clicks pointer, so the int must live as long as the button
        // can be clicked.
        o.AddComponent<Image>();
        auto& b = o.AddComponent<Button>();
        b.onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    void Tap(glm::vec2 at = {540, 960}) {
        // Press and release go in separate steps, so the world sees the pointer down once before
        // it comes up.
        input.FeedPointer(at, true);
        world.Step(kDt);
        input.FeedPointer(at, false);
        world.Step(kDt);
    }
};
} // namespace

TEST(UiPointer, WorldTapReachesTheColliderUnderThePointer) {
    Screen s;
    s.Tap();
    EXPECT_EQ(s.crateTaps.taps, 1);
    s.Tap({10, 10});
    EXPECT_EQ(s.crateTaps.taps, 1) << "missed";
    // Pressed on the crate, released elsewhere: no tap.
    s.input.FeedPointer({540, 960}, true);
    s.world.Step(kDt);
    s.input.FeedPointer({10, 10}, false);
    s.world.Step(kDt);
    EXPECT_EQ(s.crateTaps.taps, 1);
}

TEST(UiPointer, ButtonClickDoesNotReachTheColliderBehindIt) {
    Screen s;
    int clicks = 0;
    s.MakeButton("Button", &clicks);
    s.Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(s.crateTaps.taps, 0);
    s.input.FeedPointerMove({540, 960});
    s.world.Step(kDt);
    EXPECT_TRUE(s.input.PointerOverUI());
    s.input.FeedPointerMove({10, 10});
    s.world.Step(kDt);
    EXPECT_FALSE(s.input.PointerOverUI());
}

TEST(UiPointer, TopmostTargetWinsAndHiddenOnesAreSkipped) {
    Screen s;
    int lower = 0;
    int upper = 0;
    s.MakeButton("Lower", &lower);
    Button& top = s.MakeButton("Upper", &upper);
    // The label over the upper button does not take input, so the button still gets it.
    GameObject& label = s.Element("Label", {200, 100}, &top.gameObject());
    label.AddComponent<Text>().text = "Buy";
    s.Tap();
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);

    top.gameObject().SetActive(false);
    s.Tap();
    EXPECT_EQ(lower, 1);

    top.gameObject().SetActive(true);
    top.gameObject().GetComponent<Image>()->raycastTarget = false;
    s.Tap();
    EXPECT_EQ(lower, 2) << "a graphic that takes no input is not a target";
    EXPECT_EQ(upper, 1);
}

TEST(UiPointer, NonInteractableButtonPassesClicksUnlessAPanelBlocks) {
    Screen s;
    int behind = 0;
    int disabled = 0;
    s.MakeButton("Behind", &behind);
    Button& off = s.MakeButton("Off", &disabled);
    off.interactable = false;
    s.Tap();
    EXPECT_EQ(disabled, 0);
    EXPECT_EQ(behind, 1) << "the click goes to the button behind";
    EXPECT_FALSE(off.Click());

    // Over the world alone, the click becomes a world tap.
    s.world.Destroy(*s.world.Find("Canvas/Behind"));
    s.world.Step(kDt);
    s.Tap();
    EXPECT_EQ(s.crateTaps.taps, 1);

    // An opaque panel under the disabled button swallows it.
    GameObject& panel = s.Element("Panel", {1000, 1000});
    panel.AddComponent<Image>();
    // Index 0 puts the panel first among the canvas's children, under Off but still in front of
    // the world.
    panel.transform().SetSiblingIndex(0);
    s.Tap();
    EXPECT_EQ(s.crateTaps.taps, 1);
    EXPECT_EQ(disabled, 0);
    // Off lies higher, but a button that is not interactable is passed over together with its own
    // graphic.
    EXPECT_EQ(UiLayout::RaycastTarget(s.world, {540, 960}), &panel);
}

TEST(UiPointer, ClickNeedsPressAndReleaseOnTheSameButton) {
    Screen s;
    int clicks = 0;
    Button& b = s.MakeButton("Button", &clicks);
    s.input.FeedPointer({540, 960}, true);
    s.world.Step(kDt);
    s.input.FeedPointer({10, 10}, false);
    s.world.Step(kDt);
    EXPECT_EQ(clicks, 0) << "dragged off before release";
    EXPECT_EQ(s.crateTaps.taps, 0);

    // Listeners can be replaced; a click from code obeys the same rules.
    b.onClick.RemoveAllListeners();
    int replaced = 0;
    auto handle = b.onClick.AddListener([&] { ++replaced; });
    EXPECT_TRUE(b.Click());
    EXPECT_EQ(replaced, 1);
    b.onClick.RemoveListener(handle);
    // True with no listeners left: the result tells whether the button accepted the click, not
    // whether anyone heard it.
    EXPECT_TRUE(b.Click());
    EXPECT_EQ(replaced, 1);
    b.gameObject().SetActive(false);
    b.onClick.AddListener([&] { ++replaced; });
    EXPECT_FALSE(b.Click()) << "inactive";
    EXPECT_EQ(replaced, 1);
    // Found by path like any object.
    b.gameObject().SetActive(true);
    EXPECT_EQ(s.world.Find("Canvas/Button"), &b.gameObject());
}

TEST(UiPointer, SliderNotifiesChangesAndFollowsTheDrag) {
    Screen s;
    GameObject& o = s.Element("Slider", {400, 50}); // x 340 .. 740 on screen
    o.AddComponent<Image>();
    auto& slider = o.AddComponent<Slider>();
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    // The first call notifies, the second changes nothing, the third clamps 3 to 1, and the silent
    // one moves the value to 0.5.
    slider.SetValue(0.25f);
    slider.SetValue(0.25f);
    slider.SetValue(3.0f);
    slider.SetValueWithoutNotify(0.5f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f})) << "only changes notify; values clamp";
    EXPECT_EQ(slider.Value(), 0.5f);

    seen.clear();
    slider.wholeNumbers = true;
    slider.SetValue(0.4f);
    EXPECT_EQ(slider.Value(), 0.0f);
    // The 0.4 above rounded to 0, a change from 0.5, and gave the first entry. The press alone
    // then moves the slider: (700 - 340) / 400 = 0.9 rounds to 1. The drag to 360 gives 20 / 400 =
    // 0.05, which rounds to 0, and the release there changes nothing.
    s.input.FeedPointer({700, 960}, true);
    s.world.Step(kDt);
    s.input.FeedPointerMove({360, 960});
    s.world.Step(kDt);
    s.input.FeedPointer({360, 960}, false);
    s.world.Step(kDt);
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(s.crateTaps.taps, 0);
}

TEST(UiPointer, ASliderSetFromCodeCanCarryAClickButton) {
    // An on/off switch: the slider shows the state, a button on the same object flips it.
    Screen s;
    GameObject& o = s.Element("Consent", {400, 50});
    o.AddComponent<Image>();
    auto& slider = o.AddComponent<Slider>();
    // This stops the pointer from setting the value, while SetValue still works. Otherwise a press
    // at 700 would set 1 and the click would then flip it back to 0.
    slider.interactable = false;
    slider.wholeNumbers = true;
    auto& button = o.AddComponent<Button>();
    button.onClick.AddListener([&] { slider.SetValue(1.0f - slider.Value()); });
    s.Tap({700, 960});
    EXPECT_EQ(slider.Value(), 1.0f);
    s.Tap({360, 960});
    EXPECT_EQ(slider.Value(), 0.0f) << "flipped by the click, not set by the pointer's position";
    EXPECT_EQ(s.crateTaps.taps, 0);
}

namespace {
// A scrolled list: the part of a button outside its masked viewport neither shows nor
// takes clicks, the part inside does.
TEST(UiPointer, AMaskedViewportClipsWhatItsChildrenShowAndTakeClicks) {
    Screen s;
    GameObject& viewport = s.Element("Viewport", {400, 200});
    viewport.AddComponent<RectMask>();
    int clicks = 0;
    Button& button = s.MakeButton("Button", &clicks, &viewport);
    // The viewport spans y 860..1060. Moved up by 100, the button has its centre on the top edge
    // and spans 1010..1110, so only 1010..1060 lies inside.
    button.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition(
        {0, 100}); // half above the viewport
    s.world.Step(kDt);
    const auto items = UiLayout::DrawList(s.world);
    const auto drawn = std::find_if(items.begin(), items.end(), [&](const UiDrawItem& i) {
        return i.element.object == &button.gameObject();
    });
    ASSERT_NE(drawn, items.end());
    ASSERT_TRUE(drawn->element.clip.has_value());
    const UiRect viewRect = *UiLayout::ScreenRect(viewport);
    // The draw item keeps the button's full rect and carries the cut separately in clip, which
    // ends at the viewport's top edge.
    EXPECT_EQ(drawn->element.clip->max.y, viewRect.max.y);

    const glm::vec2 above{viewRect.Center().x, viewRect.max.y + 10.0f};
    const glm::vec2 inside{viewRect.Center().x, viewRect.max.y - 10.0f};
    // Proves that the point is on the button itself, so a click lost there is lost to the mask.
    // The two taps land at y 1070 and 1050.
    ASSERT_TRUE(drawn->element.rect.Contains(above));
    s.Tap(above);
    EXPECT_EQ(clicks, 0);
    s.Tap(inside);
    EXPECT_EQ(clicks, 1);
}
} // namespace
