/*
 * Builds the object tree of the ad player and hands the screen component pointers to the parts it
 * drives. The root carries the canvas and the AdScreen component, while everything visible sits
 * under a Player child that starts hidden. Clicks travel back through lambdas that call the
 * screen's handlers. The root is kept inactive until every pointer is set, and playback itself is
 * left to AdScreen.
 */
#include "scenes/AdScreenLayout.h"

#include "ads/LocalMediationNetwork.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "scenes/HudWidgets.h"
#include "ui/AdScreen.h"
#include "ui/ClosablePanel.h"

#include <string>

using namespace hud_widgets;

namespace scenes {

namespace {
const glm::vec4 kBlack{0.02f, 0.02f, 0.04f, 1.0f};
const glm::vec4 kRed{0.85f, 0.3f, 0.25f, 1.0f};
const glm::vec4 kGreen{0.2f, 0.7f, 0.3f, 1.0f};
constexpr int kTowerRows = 9;
constexpr int kTowerColumns = 5;
constexpr glm::vec2 kBrick{120.0f, 56.0f};

// Makes a child that stretches over its whole parent and is filled with one colour; it serves as
// the player's backdrop and as the veil behind the close question.
engine::GameObject& FullScreen(engine::World& world, engine::GameObject& parent, const std::string& name,
                               const glm::vec4& color) {
    auto& o = world.CreateObject(name, &parent);
    o.AddComponent<engine::RectTransform>().Stretch();
    o.AddComponent<engine::Image>().color = color; // swallows clicks meant for the game behind
    return o;
}

// The house creative: a landmark that rises brick by brick as the video plays.
void BuildCreative(engine::World& world, engine::GameObject& player, UiScripts::AdScreen& screen) {
    screen.sky =
        &Panel(world, player, "Sky", {1080.0f, 1240.0f}, {0.0f, 180.0f}, {0.36f, 0.62f, 0.92f, 1.0f});
    Panel(world, player, "Sun", {130.0f, 130.0f}, {380.0f, 660.0f}, {1.0f, 0.9f, 0.5f, 1.0f});
    Panel(world, player, "Ground", {1080.0f, 220.0f}, {-0.0f, -530.0f}, {0.32f, 0.6f, 0.26f, 1.0f});
    // The box measures 600 by 504, five bricks by nine. Centred at -170 it reaches down to -422,
    // just below the ground's top edge at -420, so no gap shows under the wall.
    auto& tower =
        Box(world, player, "Tower", {kBrick.x * kTowerColumns, kBrick.y * kTowerRows}, {0.0f, -170.0f});
    // Rows run from the bottom up and columns from left to right, and screen.bricks keeps that
    // order. Revealing the list from its start therefore raises the wall from the ground.
    for (int row = 0; row < kTowerRows; ++row) {
        // Every other course is shifted by half a brick, as a wall is laid.
        const float shift = row % 2 == 0 ? 0.0f : kBrick.x * 0.25f;
        for (int column = 0; column < kTowerColumns; ++column) {
            // Positions are relative to the tower's centre: column 0 is at -240 in an even row and
            // at -210 in an odd one, and row 0 is at -224.
            const glm::vec2 at{(static_cast<float>(column) - (kTowerColumns - 1) * 0.5f) * kBrick.x + shift,
                               (static_cast<float>(row) - (kTowerRows - 1) * 0.5f) * kBrick.y};
            // Names run from Brick0 to Brick44. Taking 8 units off each side length leaves visible
            // joints, since the spacing still uses the full brick size.
            auto& brick = Panel(world, tower, "Brick" + std::to_string(row * kTowerColumns + column),
                                kBrick - glm::vec2(8.0f), at, {0.78f, 0.36f, 0.22f, 1.0f});
            // The wall starts empty; a brick takes its place in the list although it is hidden.
            brick.gameObject().SetActive(false);
            screen.bricks.push_back(&brick.gameObject());
        }
    }
    // At a height of 110 and centred at -365, the worker's feet are at -420, exactly on the
    // ground. Changing its height means moving the centre as well.
    auto& worker =
        Panel(world, player, "Worker", {60.0f, 110.0f}, {0.0f, -365.0f}, {1.0f, 0.78f, 0.1f, 1.0f});
    // A child of the worker, so the carried brick moves along with it.
    Panel(world, worker.gameObject(), "Brick", {70.0f, 34.0f}, {0.0f, 70.0f}, {0.78f, 0.36f, 0.22f, 1.0f});
    screen.worker = worker.gameObject().GetComponent<engine::RectTransform>();
    Label(world, player, "Logo", "PLINTHOR TYCOON", 84, {1000.0f, 110.0f}, {0.0f, 560.0f}, kGold);
    // Empty here; the screen gets the pointer to fill in the text.
    screen.headline = &Label(world, player, "Headline", "", 52, {1000.0f, 80.0f}, {0.0f, 450.0f});
}

void BuildConfirm(engine::World& world, engine::GameObject& player, UiScripts::AdScreen& screen) {
    // The veil covers the whole player, so the video's own close button cannot be pressed while
    // the question is open.
    auto& confirm = FullScreen(world, player, "ConfirmPanel", {0.0f, 0.0f, 0.0f, 0.6f});
    auto& box = Panel(world, confirm, "Window", {880.0f, 560.0f}, {0.0f, 0.0f}, kWindow).gameObject();
    Label(world, box, "Title", "Close the video?", 72, {840.0f, 110.0f}, {0.0f, 170.0f}, kGold);
    Label(world, box, "Text", "You will lose your reward.", 44, {840.0f, 70.0f}, {0.0f, 60.0f});
    // The handler holds the screen by reference. That works because the button is a descendant of
    // the root object that carries the screen.
    auto& keep = MakeButton(world, box, "KeepWatchingButton", {380.0f, 130.0f}, {-205.0f, -140.0f}, kGreen,
                            [&screen] { screen.OnKeepWatchingClick(); });
    Label(world, keep.gameObject(), "Text", "KEEP WATCHING", 40);
    auto& close = MakeButton(world, box, "ConfirmCloseButton", {380.0f, 130.0f}, {205.0f, -140.0f}, kRed,
                             [&screen] { screen.OnConfirmCloseClick(); });
    Label(world, close.gameObject(), "Text", "CLOSE VIDEO", 40);
    // The panel's close button is the one that keeps the video, so dismissing the question this
    // way does not give up the reward.
    confirm.AddComponent<UiScripts::ClosablePanel>().closeButton = &keep;
    confirm.SetActive(false);
    screen.confirmPanel = &confirm;
    screen.keepWatchingButton = &keep;
    screen.confirmCloseButton = &close;
}

// The card shown in place of a further wait once the reward is earned; its one button leads to
// OnContinueClick. It starts hidden, and the screen holds the pointer to show it.
void BuildEndCard(engine::World& world, engine::GameObject& player, UiScripts::AdScreen& screen) {
    auto& card = Panel(world, player, "EndCard", {880.0f, 420.0f}, {0.0f, 120.0f}, kWindow).gameObject();
    Label(world, card, "Title", "Reward earned!", 80, {840.0f, 120.0f}, {0.0f, 100.0f}, kGold);
    auto& go = MakeButton(world, card, "ContinueButton", {480.0f, 130.0f}, {0.0f, -100.0f}, kGreen,
                          [&screen] { screen.OnContinueClick(); });
    Label(world, go.gameObject(), "Text", "CONTINUE", 56);
    card.SetActive(false);
    screen.endCard = &card;
    screen.continueButton = &go;
}
} // namespace

UiScripts::AdScreen& BuildAdScreen(engine::World& world) {
    auto& root = world.CreateObject(kAdScreenRoot);
    // Inactive while it is being built, so that the screen component does not start with its
    // pointers still unset.
    root.SetActive(false);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 100; // over the game screen and its panels
    canvas.matchWidthOrHeight = 0.0f;
    auto& screen = root.AddComponent<UiScripts::AdScreen>();
    // Looked up once, here: the network has to be in the world before this screen is built, or the
    // pointer stays null.
    screen.network = world.FindObjectOfType<SDKBundle::LocalMediationNetwork>(true);

    auto& player = FullScreen(world, root, "Player", kBlack);
    BuildCreative(world, player, screen);
    screen.kindText = &Label(world, player, "Kind", "AD", 36, {400.0f, 60.0f}, {-300.0f, 900.0f});
    screen.countdownText = &Label(world, player, "Countdown", "", 52, {900.0f, 80.0f}, {0.0f, -710.0f});
    auto& track =
        Panel(world, player, "Progress", {900.0f, 28.0f}, {0.0f, -790.0f}, {1.0f, 1.0f, 1.0f, 0.25f});
    // The fill has the full size of the track and shows progress through its fill amount, from 0
    // at the start, so its rectangle never needs resizing.
    auto& fill = Panel(world, track.gameObject(), "Fill", {900.0f, 28.0f}, {0.0f, 0.0f}, kGold);
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    screen.progressFill = &fill;
    auto& close = MakeButton(world, player, "CloseButton", {120.0f, 120.0f}, {440.0f, 880.0f},
                             {0.15f, 0.15f, 0.18f, 0.9f}, [&screen] { screen.OnCloseClick(); });
    Label(world, close.gameObject(), "Text", "X", 64);
    // The player and the question inside it each have their own ClosablePanel, with different
    // close buttons: this one asks to close the video, the inner one returns to it.
    player.AddComponent<UiScripts::ClosablePanel>().closeButton = &close;
    screen.closeButton = &close;
    // The end card and the question are children of the player, so hiding the player hides them
    // too.
    BuildEndCard(world, player, screen);
    BuildConfirm(world, player, screen);
    // Only the player is hidden. The screen component sits on the root, which becomes active
    // below, so it can keep running and show the player when there is a video.
    player.SetActive(false);
    screen.player = &player;

    root.SetActive(true);
    return screen;
}

} // namespace scenes
