/*
 * Builds three UI trees in code: the splash, the loading overlay and the consent popup, each from
 * its own canvas root with full-screen images, panels, labels and buttons under it. The splash and
 * the popup are made anew on each call and handed back, while the overlay is skipped when a
 * LoadingAnimation instance is there already. The popup's controller is created before its
 * widgets, because the switches bind their clicks to it; it then receives the address of each
 * widget it works with.
 */
#include "scenes/StartupScreens.h"

#include "ads/GDPRController.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "scenes/HudWidgets.h"
#include "world/LoadingAnimation.h"
#include "world/LoadingSpinner.h"

using namespace hud_widgets;

namespace startup_screens {

namespace {
const glm::vec4 kSky{0.42f, 0.66f, 0.9f, 1.0f};
const glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
const glm::vec4 kGreen{0.25f, 0.72f, 0.33f, 1.0f};
const glm::vec4 kRed{1.0f, 0.45f, 0.4f, 1.0f};
const glm::vec4 kMuted{0.3f, 0.33f, 0.45f, 1.0f};

// Anchors at 0 and 1 with a zero size make the object follow its parent's edges, so it covers the
// parent at any resolution.
engine::GameObject& FullScreen(engine::World& world, engine::GameObject& parent, const char* name,
                               const glm::vec4& color) {
    engine::GameObject& o = world.CreateObject(name, &parent);
    Rect(o, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f));
    o.AddComponent<engine::Image>().color = color;
    return o;
}

// One switch of the popup: a row that flips its slider when clicked, with the text
// beside it. The row is the click target; the slider only shows the state.
engine::Slider& Switch(engine::World& world, engine::GameObject& popup, const char* name, const std::string& text,
                       float y, engine::Image*& fill, SDKBundle::GDPRController& controller) {
    // The parts stay clear of each other inside the 860 wide row: the label is centred at -130 and
    // spans -410 to 150, the track is centred at 300 and spans 200 to 400.
    engine::Button& row = MakeButton(world, popup, name, {860.0f, 190.0f}, {0.0f, y}, kWindow, {});
    // Same colour as the enabled row, so switching the button off does not change its look.
    row.disabledColor = kWindow;
    auto& label = Label(world, row.gameObject(), "Label", text, 40, {560.0f, 180.0f}, {-130.0f, 0.0f});
    label.alignment = engine::TextAnchor::MiddleLeft;
    auto& track = Panel(world, row.gameObject(), "Track", {200.0f, 90.0f}, {300.0f, 0.0f}, kMuted);
    // The track, the fill and the knob image all refuse raycasts, so a click on the drawn switch
    // still reaches the row.
    track.raycastTarget = false;
    // The factor scales alpha as well as colour: kGreen becomes about (0.2, 0.58, 0.26, 0.8), and
    // a little of the muted track shows through.
    auto& lit = Panel(world, track.gameObject(), "Fill", {200.0f, 90.0f}, {0.0f, 0.0f}, kGreen * 0.8f);
    lit.type = engine::Image::Type::Filled;
    lit.raycastTarget = false;
    // Hands the image back through the reference, which at both call sites is a field of the
    // controller, so that field is set before the slider is returned.
    fill = &lit;
    auto& knob = world.CreateObject("Slider", &track.gameObject());
    Rect(knob, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f));
    auto& knobImage = knob.AddComponent<engine::Image>();
    knobImage.color = glm::vec4(0.0f);
    knobImage.raycastTarget = false;
    auto& slider = knob.AddComponent<engine::Slider>();
    // Whole values leave no half-way state, and a slider that is not interactable cannot be
    // dragged out of step with the row; clicks reach it through SliderClick.
    slider.wholeNumbers = true;
    slider.interactable = false;
    // The listener runs long after this function returns, so it keeps the component's address. The
    // controller sits on the popup's root, above this button.
    engine::Slider* target = &slider;
    row.onClick.AddListener([&controller, target] { controller.SliderClick(*target); });
    return slider;
}
} // namespace

engine::GameObject& BuildSplash(engine::World& world) {
    engine::GameObject& root = CanvasRoot(world, "Splash", 0);
    engine::GameObject& sky = FullScreen(world, root, "Background", kSky);
    Label(world, sky, "Title", "Plinthor Tycoon", 110, {1000.0f, 200.0f}, {0.0f, 420.0f}, kGold);
    Label(world, sky, "Subtitle", "Build the world's landmarks, brick by brick", 44, {1000.0f, 100.0f},
          {0.0f, 300.0f});
    return root;
}

void EnsureLoadingAnimation(engine::World& world) {
    if (LoadingAnimation::Instance != nullptr) {
        return;
    }
    engine::GameObject& root = CanvasRoot(world, "LoadingAnimation", 90);
    // The component goes on the root and not on the panel, so it stays on an active object while
    // the panel is hidden.
    auto& loading = root.AddComponent<LoadingAnimation>();
    engine::GameObject& panel = FullScreen(world, root, "pnLoading", glm::vec4(0.05f, 0.07f, 0.14f, 0.78f));
    auto& ring = Panel(world, panel, "Spinner", {150.0f, 150.0f}, {0.0f, 60.0f}, kGold);
    ring.gameObject().AddComponent<LoadingSpinner>();
    // An opaque square in the panel's own tint covers the middle of the gold one and leaves a
    // frame (150 - 90) / 2 = 30 units wide. As a child it follows the spinner's transform.
    Panel(world, ring.gameObject(), "Hole", {90.0f, 90.0f}, {0.0f, 0.0f}, glm::vec4(0.05f, 0.07f, 0.14f, 1.0f));
    Label(world, panel, "Text", "Loading...", 64, {800.0f, 120.0f}, {0.0f, -120.0f});
    loading.pnLoading = &panel;
    panel.SetActive(false);
}

SDKBundle::GDPRController& BuildConsentPopup(engine::World& world) {
    engine::GameObject& root = CanvasRoot(world, "GDPRCanvas", 100);
    // Created before the window, so it is drawn behind it.
    FullScreen(world, root, "Dim", kDim);
    auto& controller = root.AddComponent<SDKBundle::GDPRController>();
    auto& window = Panel(world, root, "Popup", {960.0f, 1480.0f}, {0.0f, 0.0f}, kWindow);
    engine::GameObject& popup = window.gameObject();
    controller.popupTransform = popup.GetComponent<engine::RectTransform>();

    Label(world, popup, "Title", "Your privacy", 76, {880.0f, 130.0f}, {0.0f, 610.0f}, kGold);
    auto& body = Label(world, popup, "Body",
                       "We and our partners use your data to show ads, measure them and improve the game. "
                       "You can read how in our privacy policy.",
                       38, {860.0f, 240.0f}, {0.0f, 440.0f});
    body.alignment = engine::TextAnchor::MiddleCenter;

    // The rows are 190 high and centred at 210 and 0, so they span 115 to 305 and -95 to 95, with
    // 20 units between them. Keep that spacing when a text or a row height changes.
    controller.confirmSlider = &Switch(world, popup, "ConfirmSwitch", "I am 16 years old or older", 210.0f,
                                       controller.confirmSliderFill, controller);
    controller.consentSlider = &Switch(world, popup, "ConsentSwitch",
                                       "I agree to the processing of my data for ads and analytics", 0.0f,
                                       controller.consentSliderFill, controller);

    auto& warning = Label(world, popup, "Warning", "Turn on both switches to play", 40, {860.0f, 90.0f},
                          {0.0f, -150.0f}, kRed);
    controller.warningText = &warning;

    // This button and the two below get an empty click action; what they do is left to the
    // controller that receives them.
    engine::Button& privacy =
        MakeButton(world, popup, "PrivacyButton", {520.0f, 100.0f}, {0.0f, -270.0f}, kMuted, {});
    Label(world, privacy.gameObject(), "Label", "Privacy policy", 40);
    controller.privatePolicyLink = &privacy;

    engine::Button& validate =
        MakeButton(world, popup, "ValidateButton", {640.0f, 150.0f}, {0.0f, -430.0f}, kGreen, {});
    Label(world, validate.gameObject(), "Label", "Accept and play", 56);
    controller.validateBtn = &validate;

    // A background with zero alpha leaves just the label visible, which makes refusing look
    // quieter than the green button above.
    engine::Button& quit = MakeButton(world, popup, "QuitButton", {640.0f, 100.0f}, {0.0f, -600.0f},
                                      glm::vec4(0.0f, 0.0f, 0.0f, 0.0f), {});
    Label(world, quit.gameObject(), "Label", "No thanks, close the game", 38, glm::vec4(0.8f, 0.82f, 0.9f, 1.0f));
    controller.quitBtn = &quit;
    return controller;
}

} // namespace startup_screens
