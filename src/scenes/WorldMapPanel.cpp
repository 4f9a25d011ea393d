/*
 * Builds the pop-up list of buildings and the WORLD button that opens it. The list manager on the
 * viewport receives two factories, one for a building's card and one for the "Coming soon" card,
 * and both create their card inside the scrolled content. A card's VIEW button reports back to the
 * list manager, while opening and closing go through the HUD's pop-up calls. The panel is switched
 * off before its parts are added, so they are wired before it is first shown.
 */
#include "scenes/WorldMapPanel.h"

#include "buildings/HouseProgress.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "scenes/HudWidgets.h"
#include "ui/ClosablePanel.h"
#include "ui/GamePlayGui.h"
#include "world/UIWorldOrderManager.h"
#include "world/WorldListScroll.h"

using namespace hud_widgets;

namespace {

const glm::vec4 kCard{0.2f, 0.24f, 0.42f, 1.0f};
const glm::vec4 kLockedCard{0.16f, 0.17f, 0.24f, 1.0f};
const glm::vec4 kGreen{0.2f, 0.7f, 0.3f, 1.0f};
const glm::vec4 kGrey{0.6f, 0.6f, 0.65f, 1.0f};
const glm::vec4 kRed{1.0f, 0.45f, 0.4f, 1.0f};
constexpr float kListWidth = 900.0f;
// The window adds 60 to the list's width and 330 to this height, giving 960 by 1680. The header,
// title, footer and close button derive their positions from the same sum, so change the 330 in
// all of them together.
constexpr float kViewportHeight = 1350.0f;

UiScripts::HouseProgress& MakeCard(engine::World& world, engine::GameObject& content,
                                   UIWorldOrderManager& list) {
    auto& card = world.CreateObject("Card", &content);
    // Kept inactive while it is filled, so HouseProgress does not wake with missing widgets. The
    // card is returned still inactive, and showing it is up to the caller.
    card.SetActive(false);
    Rect(card, {0.5f, 1.0f}, {0.5f, 1.0f}, {860.0f, 420.0f});
    card.AddComponent<engine::Image>().color = kCard;
    auto& progress = card.AddComponent<UiScripts::HouseProgress>();
    // The number is the count of cards the list holds at this moment: an empty list gives Card0,
    // one with three cards gives Card3.
    card.SetName("Card" + std::to_string(list.Cards().size()));

    // A white tint leaves the picture's own colours unchanged, and preserveAspect keeps it from
    // being stretched to the square frame.
    auto& picture = Panel(world, card, "Picture", {380.0f, 380.0f}, {-220.0f, 0.0f}, glm::vec4(1.0f));
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    progress.houseImage = &picture;
    progress.idLabel = &Label(world, card, "Number", "1", 56, {90.0f, 80.0f}, {-365.0f, 150.0f});
    progress.idLabel->bold = true;
    // Both badges occupy the same spot, and the gold one is created later and would cover the grey
    // one, so they are meant as alternatives. HouseProgress gets both.
    progress.idLocked =
        &Panel(world, card, "LockBadge", {40.0f, 40.0f}, {-365.0f, 90.0f}, kGrey).gameObject();
    progress.idUnlocked =
        &Panel(world, card, "OpenBadge", {40.0f, 40.0f}, {-365.0f, 90.0f}, kGold).gameObject();
    progress.nameLabel = &Label(world, card, "Name", "", 48, {420.0f, 110.0f}, {200.0f, 130.0f});

    // This panel, DeactivePanel and Unavailable share the right side of the card. All three are
    // created switched on, and HouseProgress holds each of them so that it can choose.
    auto& active = world.CreateObject("ActivePanel", &card);
    Rect(active, glm::vec2(0.5f), glm::vec2(0.5f), {860.0f, 420.0f});
    progress.activePanel = &active;
    auto& track = Panel(world, active, "Track", {400.0f, 36.0f}, {200.0f, 30.0f}, {0.0f, 0.0f, 0.0f, 0.45f});
    track.raycastTarget = false;
    // 8 units smaller than the track both ways, which leaves a dark rim of 4 units on each side.
    // Being a horizontal fill, it can show progress without a change of its rectangle.
    auto& fill = Panel(world, active, "Fill", {392.0f, 28.0f}, {200.0f, 30.0f}, {0.32f, 0.86f, 0.36f, 1.0f});
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.raycastTarget = false;
    progress.fillBarImage = &fill;
    // The references stay good for as long as the click can happen: progress sits on the card that
    // owns this button, and the list sits above the card in the same panel.
    auto& open = MakeButton(world, active, "OpenButton", {300.0f, 100.0f}, {200.0f, -140.0f}, kGreen,
                            [&list, &progress] { list.OnCardClicked(progress); });
    Label(world, open.gameObject(), "Text", "VIEW", 48);

    auto& building = world.CreateObject("WorkerCount", &active);
    Rect(building, glm::vec2(0.5f), glm::vec2(0.5f), {420.0f, 100.0f}, {200.0f, -40.0f});
    Label(world, building, "State", "Under construction", 32, {420.0f, 44.0f}, {0.0f, 22.0f}, kGold);
    progress.countLabel = &Label(world, building, "Workers", "", 32, {420.0f, 44.0f}, {0.0f, -22.0f});
    progress.workerCount = &building;
    // Takes exactly the rectangle of WorkerCount, so only one of the two can be read at a time.
    auto& done = world.CreateObject("Completed", &active);
    Rect(done, glm::vec2(0.5f), glm::vec2(0.5f), {420.0f, 100.0f}, {200.0f, -40.0f});
    Label(world, done, "State", "Completed", 40, kGreen);
    progress.completed = &done;

    auto& locked = world.CreateObject("DeactivePanel", &card);
    Rect(locked, glm::vec2(0.5f), glm::vec2(0.5f), {420.0f, 200.0f}, {200.0f, -60.0f});
    Label(world, locked, "State", "Locked", 48, kGrey);
    progress.deactivePanel = &locked;

    // Same rectangle as the locked state, but with a reason under it, so that an unreadable
    // building is not mistaken for one still to be unlocked.
    auto& unavailable = world.CreateObject("Unavailable", &card);
    Rect(unavailable, glm::vec2(0.5f), glm::vec2(0.5f), {420.0f, 200.0f}, {200.0f, -60.0f});
    Label(world, unavailable, "State", "Unavailable", 48, {420.0f, 70.0f}, {0.0f, 30.0f}, kRed);
    Label(world, unavailable, "Why", "its file could not be read", 30, {420.0f, 50.0f}, {0.0f, -35.0f}, kRed);
    progress.unavailablePanel = &unavailable;
    return progress;
}

// Has the anchors and the 860 by 420 size of a building card, so it fits the same column, but
// carries no HouseProgress and no button. It too is returned inactive.
engine::GameObject& MakeComingSoon(engine::World& world, engine::GameObject& content) {
    auto& card = world.CreateObject("ComingSoon", &content);
    card.SetActive(false);
    Rect(card, {0.5f, 1.0f}, {0.5f, 1.0f}, {860.0f, 420.0f});
    card.AddComponent<engine::Image>().color = kLockedCard;
    Label(world, card, "Text", "Coming soon", 72, {820.0f, 120.0f}, {0.0f, 40.0f}, kGold);
    Label(world, card, "Hint", "More landmarks are on their way", 36, {820.0f, 60.0f}, {0.0f, -60.0f}, kGrey);
    return card;
}

} // namespace

void BuildWorldMapPanel(engine::World& world, UiScripts::GamePlayGui& gui) {
    engine::GameObject& root = gui.gameObject();
    auto& panel = world.CreateObject("WorldList", &root);
    panel.AddComponent<engine::RectTransform>().Stretch();
    panel.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.62f};
    // Switched off this early so that the components added below wake only when the panel is first
    // opened, after their fields are set.
    panel.SetActive(false);
    auto& window =
        Panel(world, panel, "Window", {kListWidth + 60.0f, kViewportHeight + 330.0f}, {0.0f, 0.0f}, kWindow)
            .gameObject();

    auto& viewport = world.CreateObject("Viewport", &window);
    Rect(viewport, glm::vec2(0.5f), glm::vec2(0.5f), {kListWidth, kViewportHeight}, {0.0f, -20.0f});
    auto& content = world.CreateObject("Content", &viewport);
    auto& contentRect = Rect(content, {0.5f, 1.0f}, {0.5f, 1.0f}, {kListWidth, 0.0f});
    // With the pivot on the top edge, a change of the content's height, zero at first, extends it
    // downwards and leaves the first card's place alone.
    contentRect.pivot = {0.5f, 1.0f};
    viewport.AddComponent<engine::RectMask>();
    auto& scroll = viewport.AddComponent<WorldListScroll>();
    scroll.content = &contentRect;

    // The header and footer come after the list, so that cards scrolled past the
    // viewport pass under them.
    Panel(world, window, "Header", {kListWidth + 60.0f, 150.0f},
          {0.0f, (kViewportHeight + 330.0f) / 2 - 75.0f}, kWindow);
    Label(world, window, "Title", "WORLD", 84, {700.0f, 120.0f},
          {0.0f, (kViewportHeight + 330.0f) / 2 - 80.0f}, kGold);
    // The footer's centre is -840 + 80 = -760, so it spans -840 to -680. The viewport, shifted
    // down by 20, ends at -695, so the footer covers its last 15 units.
    Panel(world, window, "Footer", {kListWidth + 60.0f, 160.0f},
          {0.0f, -(kViewportHeight + 330.0f) / 2 + 80.0f}, kWindow);
    auto& close = MakeButton(world, window, "CloseButton", {420.0f, 120.0f},
                             {0.0f, -(kViewportHeight + 330.0f) / 2 + 80.0f}, {0.85f, 0.3f, 0.25f, 1.0f},
                             [&gui] { gui.HidePopUp(); });
    Label(world, close.gameObject(), "Text", "CLOSE", 56);
    panel.AddComponent<UiScripts::ClosablePanel>().closeButton = &close;

    auto& list = viewport.AddComponent<UIWorldOrderManager>();
    list.contentPanel = &contentRect;
    list.scroll = &scroll;
    // The factories are stored in the list they refer to, so that reference cannot outlive it.
    // MakeCard needs the list for the card's name and its click.
    list.itemPrefab = [&world, &list](engine::GameObject& c) -> UiScripts::HouseProgress& {
        return MakeCard(world, c, list);
    };
    list.comingSoonItem = [&world](engine::GameObject& c) -> engine::GameObject& {
        return MakeComingSoon(world, c);
    };

    // The button goes into the HUD's side panel when there is one, and otherwise straight onto the
    // HUD root, with the same offset in both cases.
    engine::GameObject* side = gui.otherPanel != nullptr ? gui.otherPanel : &root;
    // The click captures the panel object itself, which is a child of the HUD's own object and is
    // reused at each opening, not rebuilt.
    auto& button = MakeButton(world, *side, "WorldButton", {150.0f, 150.0f}, {0.0f, 250.0f + 175.0f},
                              {0.3f, 0.72f, 0.95f, 1.0f}, [&gui, &panel] { gui.ShowPopUp(panel); });
    Label(world, button.gameObject(), "Mark", "(o)", 52, {150.0f, 90.0f}, {0.0f, 20.0f}, kDark);
    Label(world, button.gameObject(), "Label", "WORLD", 30, {150.0f, 50.0f}, {0.0f, -45.0f}, kDark);
}
