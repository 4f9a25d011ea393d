/*
 * Builds the rewards of the game screen: a free-gems video button, a sliding button that offers
 * the fortune wheel, the wheel's panel and the gem panel. The builders keep no state; they leave
 * pointers in the HUD object and the wheel manager, and the button callbacks lead back to those
 * two or to the gem panel. Video buttons are made without a click action and get their grant from
 * the reward wiring instead. Both panels are put together first and switched off at the end, to be
 * opened through the pointers stored in the HUD object.
 */
#include "scenes/RewardPanels.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/WheelPrize.h"
#include "scenes/GameplayHud.h"
#include "scenes/HudWidgets.h"
#include "scenes/RewardWiring.h"
#include "scenes/WheelArt.h"
#include "ui/ClosablePanel.h"
#include "ui/DiamondRewardPanel.h"
#include "ui/DisabledTint.h"
#include "ui/GamePlayGui.h"
#include "ui/WheelLabel.h"

#include <array>
#include <string>

using namespace hud_widgets;

namespace {

const glm::vec4 kGreen{0.2f, 0.7f, 0.3f, 1.0f};
const glm::vec4 kClose{0.85f, 0.3f, 0.25f, 1.0f};
const glm::vec4 kVideo{0.58f, 0.3f, 0.9f, 1.0f};
const glm::vec4 kRim{0.96f, 0.74f, 0.18f, 1.0f};

// Feeds the button's label, the gems added and the amount shown in the gem panel, so the three
// stay equal.
constexpr int kFreeGems = 30;
// Diameter of the disc. Other measures are derived from it: a rim of 800, labels at a radius of
// 235.6 and the pointer's centre at a height of 390.
constexpr float kWheelSize = 760.0f;

engine::Image& Round(engine::World& world, engine::GameObject& parent, const std::string& name, float size,
                     glm::vec2 position, const glm::vec4& color) {
    auto& image = Panel(world, parent, name, glm::vec2(size), position, color);
    image.shape = engine::Image::Shape::Ellipse;
    return image;
}

// A square turned by 45 degrees is as wide as its diagonal, about 1.414 times its side. The factor
// 0.72 thus makes the diamond roughly `size` across: a size of 200 gives a side of 144 and a width
// of about 204.
engine::Image& Gem(engine::World& world, engine::GameObject& parent, const std::string& name, float size,
                   glm::vec2 position) {
    auto& gem = Panel(world, parent, name, glm::vec2(size * 0.72f), position, kGem);
    gem.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    return gem;
}

// A film-frame mark on a control that plays a video.
void VideoMark(engine::World& world, engine::GameObject& control, glm::vec2 position) {
    auto& mark = Panel(world, control, "VideoMark", {46.0f, 34.0f}, position, {1.0f, 1.0f, 1.0f, 0.95f});
    Label(world, mark.gameObject(), "Play", ">", 26, kDark);
}

// The gem reward panel, over the pop-up slot (the wheel closes its own pop-up after it).
void BuildDiamondPanel(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    auto& backdrop = Backdrop(world, root, "DiamondRewardPanel", 0.6f);
    auto& window = Panel(world, backdrop, "Window", {820.0f, 760.0f}, {0.0f, 0.0f}, kWindow).gameObject();
    Label(world, window, "Title", "GEMS!", 90, {760.0f, 110.0f}, {0.0f, 280.0f}, kGold);
    auto& panel = backdrop.AddComponent<UiScripts::DiamondRewardPanel>();
    // The pictures: one gem, and a heap of them.
    auto& pictures = world.CreateObject("Pictures", &window);
    pictures.AddComponent<engine::RectTransform>();
    // The two pictures stay hidden under this inactive parent and serve only as sources: the panel
    // holds them in gemSprites, the single gem at index 0 and the heap at index 1. The picture on
    // view is the separate gemImage.
    pictures.SetActive(false);
    panel.gemSprites.push_back(&Panel(world, pictures, "OneGem", {150.0f, 150.0f}, {}, kGem));
    panel.gemSprites.push_back(&Panel(world, pictures, "GemHeap", {210.0f, 210.0f}, {}, {0.45f, 0.6f, 1.0f, 1.0f}));
    panel.gemImage = &Gem(world, window, "Picture", 200.0f, {0.0f, 100.0f});
    panel.amountText = &Label(world, window, "Amount", "0Gems", 84, {760.0f, 110.0f}, {0.0f, -70.0f}, kGem);
    // The callback outlives this function. It refers to the component itself and not to a local
    // object, so it holds for as long as the component does.
    auto& collect = MakeButton(world, window, "CollectButton", {480.0f, 130.0f}, {0.0f, -260.0f}, kGreen,
                               [&panel] { panel.OnCollectButtonClick(); });
    Label(world, collect.gameObject(), "Text", "COLLECT", 60);
    // There is no separate close button; the collect button also serves as the panel's close
    // control.
    backdrop.AddComponent<UiScripts::ClosablePanel>().closeButton = &collect;
    backdrop.SetActive(false);
    gui.diamondPanel = &backdrop;
}

// Free gems for a video, in the side column.
void BuildFreeGemsButton(engine::World& world, engine::GameObject& side, UiScripts::GamePlayGui& gui) {
    // The click action is null because WireRewardButton below ties the button to a video: the gems
    // follow from watching it, not from the press.
    auto& button = MakeButton(world, side, "FreeGemsButton", {150.0f, 150.0f}, {0.0f, -450.0f},
                              {0.16f, 0.42f, 0.85f, 1.0f}, nullptr);
    Gem(world, button.gameObject(), "Gem", 60.0f, {-10.0f, 34.0f});
    Label(world, button.gameObject(), "Amount", "+" + std::to_string(kFreeGems), 38, {150.0f, 50.0f},
          {0.0f, -10.0f});
    Label(world, button.gameObject(), "Label", "FREE", 30, {150.0f, 44.0f}, {0.0f, -48.0f}, kGold);
    VideoMark(world, button.gameObject(), {44.0f, 50.0f});
    scenes::WireRewardButton(gui, button, RewardType::GetGems, [&gui] {
        // The manager is looked up when the grant runs, not during the build; if there is none,
        // only the panel is shown.
        if (auto* gm = Managers::GameManager::Instance) {
            gm->UpdateDiamonds(kFreeGems);
        }
        gui.ShowGemReward(kFreeGems, 0);
    });
}

// The wheel: six sectors of 60 degrees on a turning disc; the sector a spin to entry e
// stops under the pointer is drawn e degrees counter-clockwise from the top, and its art
// is the prize the stop pays there, so picture and payout cannot disagree.
void BuildWheel(engine::World& world, engine::GameObject& window, FortuneWheelManager& wheel) {
    auto& area = Box(world, window, "Wheel", glm::vec2(kWheelSize), {0.0f, 90.0f});
    Round(world, area, "Rim", kWheelSize + 40.0f, {}, kRim);
    // Only this disc is handed to the wheel manager to turn. Rim, hub and pointer hang on the area
    // around it and so stand still.
    auto& disc = Box(world, area, "Circle", glm::vec2(kWheelSize), {});
    wheel.Circle = &disc;
    const auto& entries = wheel._sectorsAngles;
    // Comparing i + 1 with the size also keeps an empty list out of the loop, where an unsigned
    // size minus one would wrap round to a huge number.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) { // the last entry, 360, is the first sector again
        const float entry = entries[i];
        // The prize is looked up at the negated angle in whole degrees, so entry 60 asks for the
        // prize at -60. The label loop below must use the same expression, or colours and captions
        // would part.
        const WheelSectorLook look = WheelSectorLookOf(WheelPrizeAt(-static_cast<int>(entry)));
        auto& sector = Round(world, disc, "Sector" + std::to_string(i), kWheelSize, {}, look.color);
        sector.type = engine::Image::Type::Filled;
        sector.fillOrigin = 2; // from the top
        sector.fillClockwise = false;
        sector.SetFillAmount(FortuneWheelManager::sectorDegrees / 360.0f);
        // The fill runs counter-clockwise from the image's own top, so turning the image to half a
        // sector before the entry centres the slice on it: entry 60 gives a turn of 30, and the
        // slice covers 30 to 90 degrees.
        sector.transform().SetLocalEulerAngles({0.0f, 0.0f, entry - FortuneWheelManager::sectorDegrees * 0.5f});
    }
    // The labels ride the wheel upright.
    auto& labels = Box(world, area, "Labels", glm::vec2(kWheelSize), {});
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        const WheelPrize prize = WheelPrizeAt(-static_cast<int>(entries[i]));
        const WheelSectorLook look = WheelSectorLookOf(prize);
        auto& label = Box(world, labels, "Sector" + std::to_string(i), {230.0f, 150.0f}, {});
        // The label is not a child of the disc and does not inherit its rotation; this component
        // gets the disc's transform, a radius and the sector's angle to follow it by.
        auto& ride = label.AddComponent<UiScripts::WheelLabel>();
        ride.wheel = &disc.transform();
        ride.radius = kWheelSize * 0.31f;
        ride.angle = entries[i];
        // A further gem prize has to be added to this test, or it gets the text mark from its look
        // instead of a drawn gem.
        if (prize == WheelPrize::Gems10 || prize == WheelPrize::Gems15) {
            Gem(world, label, "Mark", 70.0f, {0.0f, 30.0f});
        } else {
            Label(world, label, "Mark", look.mark, 58, {230.0f, 80.0f}, {0.0f, 30.0f}, kDark);
        }
        auto& caption = Label(world, label, "Caption", look.caption, 38, {230.0f, 60.0f}, {0.0f, -36.0f});
        // The wheel manager keeps the two cash captions so that it can reach their text later.
        // Each has one slot: if two sectors paid the same cash prize, only the later caption would
        // be held.
        if (prize == WheelPrize::CashSmall) {
            wheel.bonusText1 = &caption;
        } else if (prize == WheelPrize::CashLarge) {
            wheel.bonusText2 = &caption;
        }
    }
    // Added after the disc and the labels, so that it covers the point where the sectors meet.
    Round(world, area, "Hub", 130.0f, {}, kRim);
    Round(world, area, "HubInner", 90.0f, {}, kWindow);
    // The pointer over the top of the wheel.
    auto& pointer = Panel(world, area, "Pointer", {70.0f, 70.0f}, {0.0f, kWheelSize * 0.5f + 10.0f}, kClose);
    // The turned square reaches about 49 from its centre, so its lower corner comes to about 340,
    // some 40 inside the disc's edge at 380.
    pointer.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
}

void BuildSpinWheelPanel(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    auto& backdrop = Backdrop(world, root, "SpinWheelPanel", 0.6f);
    auto& window = Panel(world, backdrop, "Window", {960.0f, 1380.0f}, {0.0f, 20.0f}, kWindow).gameObject();
    Label(world, window, "Title", "LUCKY WHEEL", 86, {900.0f, 110.0f}, {0.0f, 600.0f}, kGold);
    auto& wheel = window.AddComponent<FortuneWheelManager>();
    wheel.screen = &gui;
    BuildWheel(world, window, wheel);

    auto& play = MakeButton(world, window, "PlayButton", {560.0f, 140.0f}, {0.0f, -420.0f}, kGreen,
                            [&wheel] { wheel.TurnWheel(); });
    Label(world, play.gameObject(), "Text", "SPIN!", 66);
    play.gameObject().AddComponent<UiScripts::DisabledTint>();
    wheel.TurnButton = &play;
    gui.spinWheelPlayButton = &play.gameObject();

    // Lies in the same place as the play button. The HUD object holds both, so that one can be
    // shown instead of the other.
    auto& video = MakeButton(world, window, "VideoButton", {640.0f, 140.0f}, {0.0f, -420.0f}, kVideo, nullptr);
    Label(world, video.gameObject(), "Text", "WATCH VIDEO TO SPIN", 42, {560.0f, 100.0f}, {30.0f, 0.0f});
    VideoMark(world, video.gameObject(), {-270.0f, 0.0f});
    // Watching the video does not turn the wheel: the grant only asks for the ready button, and
    // the spin itself starts from the play button's callback.
    scenes::WireRewardButton(gui, video, RewardType::SpinWheelBonus, [&gui] { gui.ShowSpinWheelReadyButton(); });
    gui.spinWheelRewardedButton = &video.gameObject();

    auto& close = MakeButton(world, window, "CloseButton", {360.0f, 110.0f}, {0.0f, -590.0f}, kClose,
                             [&gui] { gui.OnHideSpinWheelPanel(); });
    Label(world, close.gameObject(), "Text", "CLOSE", 52);
    close.gameObject().AddComponent<UiScripts::DisabledTint>();
    // The wheel manager and the ClosablePanel below share this one button, so a change to its
    // interactable state counts for both.
    wheel.closeButton = &close;
    backdrop.AddComponent<UiScripts::ClosablePanel>().closeButton = &close;
    backdrop.SetActive(false);
    gui.spinWheelPanel = &backdrop;
}

// The button that offers the wheel: it slides in from the right edge now and then and
// slides away again if nobody takes it.
void BuildSpinWheelButton(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    // Offsets of the button's centre from the top right corner. With a width of 170, outX leaves
    // its left side 55 beyond the edge, and inX brings its right side 35 inside it.
    constexpr float inX = -120.0f;
    constexpr float outX = 140.0f;
    constexpr float y = -760.0f;
    auto& holder = world.CreateObject("SpinWheel", &root);
    auto& area = holder.AddComponent<engine::RectTransform>();
    area.Stretch();
    ArrangeBetweenColumns(gui, area);
    auto& button = MakeButton(world, holder, "SpinWheelButton", {170.0f, 170.0f}, {}, kRim,
                              [&gui] { gui.OnSpinWheelButtonClick(); });
    // MakeButton anchors at the parent's centre, while inX and outX count from the right edge, so
    // the anchors must move to the corner before the position is set.
    auto& rect = *button.gameObject().GetComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {1.0f, 1.0f};
    rect.SetAnchoredPosition({outX, y});
    button.gameObject().GetComponent<engine::Image>()->shape = engine::Image::Shape::Ellipse;
    // A little wheel with the big one's colours.
    for (int i = 0; i < 6; ++i) {
        // Follows the same six stops as the big wheel: slice 2 asks for the prize at -120 and is
        // turned by 90, so it covers 90 to 150 degrees. The 60 is written out here, so a change to
        // the sector size has to be repeated in this loop.
        auto& slice = Round(world, button.gameObject(), "Slice" + std::to_string(i), 120.0f, {0.0f, 16.0f},
                            WheelSectorLookOf(WheelPrizeAt(-60 * i)).color);
        slice.type = engine::Image::Type::Filled;
        slice.fillOrigin = 2;
        slice.fillClockwise = false;
        slice.SetFillAmount(1.0f / 6.0f);
        slice.transform().SetLocalEulerAngles({0.0f, 0.0f, 60.0f * static_cast<float>(i) - 30.0f});
    }
    Label(world, button.gameObject(), "Label", "SPIN", 30, {120.0f, 40.0f}, {0.0f, -58.0f}, kDark);
    button.gameObject().SetActive(false);
    gui.spinWheelButton = &button.gameObject();

    // Two empty rectangles of no size mark the ends of the slide. They share the button's parent,
    // anchors and height, so the way between them is purely horizontal.
    auto& in = world.CreateObject("ButtonIn", &holder);
    Rect(in, {1.0f, 1.0f}, {1.0f, 1.0f}, glm::vec2(0.0f), {inX, y});
    auto& out = world.CreateObject("ButtonOut", &holder);
    Rect(out, {1.0f, 1.0f}, {1.0f, 1.0f}, glm::vec2(0.0f), {outX, y});
    gui.swInnerTrans = &in.transform();
    gui.swOuterTrans = &out.transform();
}

} // namespace

void BuildRewardPanels(engine::World& world, UiScripts::GamePlayGui& gui) {
    engine::GameObject& root = gui.gameObject();
    // Without a side column the free-gems button hangs on the HUD root, with the same offset.
    engine::GameObject* side = gui.otherPanel != nullptr ? gui.otherPanel : &root;
    BuildFreeGemsButton(world, *side, gui);
    BuildSpinWheelButton(world, root, gui);
    BuildSpinWheelPanel(world, root, gui);
    BuildDiamondPanel(world, root, gui); // over the wheel, which closes after it
}
