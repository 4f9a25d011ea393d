/*
 * Assembles the widget trees for the three kinds of cross-promotion creative: a full-screen
 * picture, a square card and a native card. Each builder makes a canvas, adds the matching
 * controller, points the controller's fields at the new widgets and returns it, so that the caller
 * can supply the creative. The buttons are made with empty handlers and passed on by pointer. The
 * interstitial's canvas order of 120 puts it above the two cards, which share 110.
 */
#include "scenes/CrossPromoScreens.h"

#include "crosspromo/InterDisplayer.h"
#include "crosspromo/NativeController.h"
#include "crosspromo/SquareController.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "scenes/HudWidgets.h"

using namespace hud_widgets;

namespace crosspromo_screens {

namespace {
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kCard{0.13f, 0.16f, 0.3f, 0.96f};
const glm::vec4 kRed{0.9f, 0.25f, 0.2f, 1.0f};
const glm::vec4 kGreen{0.25f, 0.72f, 0.33f, 1.0f};

engine::RawImage& Picture(engine::World& world, engine::GameObject& parent, glm::vec2 size,
                          glm::vec2 position) {
    engine::GameObject& o = Box(world, parent, "Picture", size, position);
    auto& raw = o.AddComponent<engine::RawImage>();
    // The picture lies on top of a button, so it must not take the pointer; otherwise it would
    // swallow the clicks meant for the button under it.
    raw.raycastTarget = false;
    raw.color = glm::vec4(0.0f); // shown once the cached picture is in
    return raw;
}

engine::Button& CloseButton(engine::World& world, engine::GameObject& parent, glm::vec2 position,
                            float side) {
    engine::Button& close = MakeButton(world, parent, "CloseButton", {side, side}, position, kRed, {});
    // The letter's size follows the button's side and is cut to a whole number: 120 gives 66, and
    // 70 gives 38 from 38.5.
    Label(world, close.gameObject(), "Label", "X", static_cast<int>(side * 0.55f));
    return close;
}
} // namespace

SDKBundle::InterDisplayer& BuildInterstitial(engine::World& world) {
    engine::GameObject& root = CanvasRoot(world, "InterCanvas", 120);
    auto& displayer = root.AddComponent<SDKBundle::InterDisplayer>();
    engine::GameObject& back = world.CreateObject("ClickArea", &root);
    // Anchors in opposite corners with no extra size make the click area cover the whole canvas,
    // whatever the screen's proportions.
    Rect(back, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f));
    back.AddComponent<engine::Image>();
    auto& click = back.AddComponent<engine::Button>();
    click.normalColor = kBlack;
    displayer.clickArea = &click;
    displayer.image = &Picture(world, back, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    // The fixed 1080 x 1920 given above is replaced by stretching anchors. The size delta has to
    // be zeroed as well, because with such anchors it is added to the parent's size instead of
    // being the size itself.
    displayer.image->gameObject().GetComponent<engine::RectTransform>()->anchorMin = glm::vec2(0.0f);
    displayer.image->gameObject().GetComponent<engine::RectTransform>()->anchorMax = glm::vec2(1.0f);
    displayer.image->gameObject().GetComponent<engine::RectTransform>()->sizeDelta = glm::vec2(0.0f);
    engine::Button& close = CloseButton(world, root, {0.0f, 0.0f}, 120.0f);
    auto* rect = close.gameObject().GetComponent<engine::RectTransform>();
    // The anchors move to the top right corner before the position is set, as the offset counts
    // from them. A centre 90 in from both edges leaves a margin of 30 around the 120 wide button.
    rect->anchorMin = rect->anchorMax = glm::vec2(1.0f, 1.0f);
    rect->SetAnchoredPosition({-90.0f, -90.0f});
    displayer.closeBtn = &close;
    auto& ad = Label(world, root, "AdMark", "AD", 36, {120.0f, 60.0f}, {0.0f, 0.0f});
    auto* adRect = ad.gameObject().GetComponent<engine::RectTransform>();
    // The mark takes the opposite corner, top left, and so stays clear of the close button.
    adRect->anchorMin = adRect->anchorMax = glm::vec2(0.0f, 1.0f);
    adRect->SetAnchoredPosition({90.0f, -70.0f});
    return displayer;
}

SDKBundle::SquareController& BuildSquare(engine::World& world) {
    engine::GameObject& root = CanvasRoot(world, "SquareCanvas", 110);
    auto& card = Panel(world, root, "Square", {980.0f, 420.0f}, {0.0f, 560.0f}, kCard);
    engine::GameObject& o = card.gameObject();
    // The controller sits on the card and not on the canvas root, so switching the card off puts
    // the controller to sleep too.
    auto& square = o.AddComponent<SDKBundle::SquareController>();
    engine::Button& picture =
        MakeButton(world, o, "VideoZone", {360.0f, 360.0f}, {-280.0f, 0.0f}, kBlack, {});
    square.imageButton = &picture;
    square.image = &Picture(world, picture.gameObject(), {360.0f, 360.0f}, {0.0f, 0.0f});
    square.title = &Label(world, o, "Title", "", 46, {520.0f, 90.0f}, {190.0f, 130.0f}, kGold);
    square.videoTitle = &Label(world, o, "AppName", "", 36, {520.0f, 70.0f}, {190.0f, 50.0f});
    engine::Button& cta =
        MakeButton(world, o, "CallToAction", {420.0f, 110.0f}, {190.0f, -110.0f}, kGreen, {});
    square.callToActionTxt = &Label(world, cta.gameObject(), "Label", "", 44);
    square.redirectionBtn = &cta;
    auto& badge = Panel(world, o, "Urgent", {170.0f, 60.0f}, {-380.0f, 170.0f}, kRed);
    Label(world, badge.gameObject(), "Label", "HOT", 34);
    // The badge is handed over as an object, so its plate and its text are shown or hidden
    // together.
    square.notif = &badge.gameObject();
    // The button's centre plus half its side reaches 485 and 205, just inside the card's half size
    // of 490 and 210.
    square.closeBtn = &CloseButton(world, o, {450.0f, 170.0f}, 70.0f);
    o.SetActive(false);
    return square;
}

SDKBundle::NativeController& BuildNative(engine::World& world) {
    engine::GameObject& root = CanvasRoot(world, "NativeCanvas", 110);
    // The card spans 30 to 330 in height and the square one 350 to 770, so both can be on screen
    // at once with 20 between them despite their equal canvas order.
    auto& card = Panel(world, root, "Native", {980.0f, 300.0f}, {0.0f, 180.0f}, kCard);
    engine::GameObject& o = card.gameObject();
    auto& native = o.AddComponent<SDKBundle::NativeController>();
    engine::Button& picture =
        MakeButton(world, o, "NativeImg", {260.0f, 260.0f}, {-330.0f, 0.0f}, kBlack, {});
    native.providedBtn = &picture;
    native.nativeImg = &Picture(world, picture.gameObject(), {260.0f, 260.0f}, {0.0f, 0.0f});
    native.title = &Label(world, o, "AppName", "", 50, {600.0f, 120.0f}, {140.0f, 0.0f}, kGold);
    native.closeBtn = &CloseButton(world, o, {450.0f, 110.0f}, 70.0f);
    o.SetActive(false);
    return native;
}

} // namespace crosspromo_screens
