/*
 * Builds the button, the two overlay windows and the tap-anywhere screen shown around the end of a
 * landmark, and wires their clicks to GamePlayGui. Each builder creates its widgets, then stores
 * pointers to them in the gui, so nothing here keeps state of its own and later changes to texts
 * and visibility go through those pointers. The three overlays hang under the gui's own object and
 * are handed over inactive, while the ornament button goes into the side column and starts
 * visible. The click handlers hold a reference to the gui, which therefore has to outlive the
 * buttons.
 */
#include "scenes/CompletionPanels.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "scenes/HudWidgets.h"
#include "ui/ClosablePanel.h"
#include "ui/DisabledTint.h"
#include "ui/GamePlayGui.h"

#include <string>

using namespace hud_widgets;

namespace {

const glm::vec4 kGreen{0.2f, 0.7f, 0.3f, 1.0f};
const glm::vec4 kRow{0.2f, 0.24f, 0.42f, 1.0f};
const glm::vec4 kOrnamentColor{0.85f, 0.45f, 0.75f, 1.0f};

void BuildOrnamentButton(engine::World& world, engine::GameObject& side, UiScripts::GamePlayGui& gui) {
    auto& button = MakeButton(world, side, "OrnamentButton", {150.0f, 150.0f}, {0.0f, -275.0f}, kOrnamentColor,
                              [&gui] { gui.OnOrnamentButtonClick(); });
    Label(world, button.gameObject(), "Mark", "*", 72, {150.0f, 90.0f}, {0.0f, 20.0f}, kDark);
    Label(world, button.gameObject(), "Label", "DECOR", 30, {150.0f, 50.0f}, {0.0f, -45.0f}, kDark);
    // The marker overhangs the button's corner: its right edge is at 55 + 35 = 90 against the
    // button's 75, its top at 60 + 22 = 82 against 75.
    auto& marker = Panel(world, button.gameObject(), "New", {70.0f, 44.0f}, {55.0f, 60.0f}, {0.9f, 0.2f, 0.2f, 1.0f});
    Label(world, marker.gameObject(), "Text", "NEW", 26);
    marker.gameObject().SetActive(false);
    gui.ornamentButton = &button.gameObject();
    // The gui gets the whole marker object, not its text, so switching it on or off takes the red
    // plate and the word together.
    gui.newAvailableObject = &marker.gameObject();
}

void BuildOrnamentPanel(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    auto& panel = Backdrop(world, root, "OrnamentPanel", 0.6f);
    auto& window = Panel(world, panel, "Window", {940.0f, 1380.0f}, {0.0f, 0.0f}, kWindow).gameObject();
    Label(world, window, "Title", "DECORATE", 80, {900.0f, 110.0f}, {0.0f, 590.0f}, kGold);
    for (int i = 0; i < kOrnamentSlots; ++i) {
        // Rows go down in steps of 190 and are 170 high, which leaves a gap of 20. Slot 0 sits at
        // 410 and slot 4 at 410 - 760 = -350, so the last row ends at -435, above the back
        // button's top edge at -530. A sixth row would reach -625 and cover that button.
        const float y = 410.0f - 190.0f * static_cast<float>(i);
        auto& row = Panel(world, window, "Slot" + std::to_string(i), {880.0f, 170.0f}, {0.0f, y}, kRow);
        auto& name = Label(world, row.gameObject(), "Name", "", 50, {480.0f, 70.0f}, {-180.0f, 30.0f});
        name.alignment = engine::TextAnchor::MiddleLeft;
        auto& notify = Label(world, row.gameObject(), "Notify", "", 30, {480.0f, 50.0f}, {-180.0f, -40.0f});
        notify.alignment = engine::TextAnchor::MiddleLeft;
        // The index is captured by value so that each button keeps its own slot; a reference to
        // the loop variable would dangle once the loop is over.
        auto& add = MakeButton(world, row.gameObject(), "AddButton", {300.0f, 120.0f}, {270.0f, 0.0f}, kGreen,
                               [&gui, i] { gui.UnlockNewOrnament(i); });
        add.gameObject().AddComponent<UiScripts::DisabledTint>();
        auto& price = Label(world, add.gameObject(), "Price", "Add", 44);
        // The four lists grow together, one entry a row, so index i means the same row in all of
        // them and matches the i passed to UnlockNewOrnament. This relies on the lists being empty
        // before the first row.
        gui.ornamentBuyButtons.push_back(&add);
        gui.ornamentPriceText.push_back(&price);
        gui.notifyText.push_back(&notify);
        gui.ornamentNameText.push_back(&name);
    }
    auto& back = MakeButton(world, window, "BackButton", {400.0f, 120.0f}, {0.0f, -590.0f},
                            {0.85f, 0.3f, 0.25f, 1.0f}, [&gui] { gui.OnOrnamentBackButtonClick(); });
    Label(world, back.gameObject(), "Text", "BACK", 56);
    gui.ornamentBackButton = &back.gameObject();
    // Esc is Back; on a finished landmark, whose panel has no back button, it does nothing.
    panel.AddComponent<UiScripts::ClosablePanel>().closeButton = &back;
    panel.SetActive(false);
    gui.ornamentPanel = &panel;
}

// The whole screen is the button: a tap anywhere goes on to the next landmark.
void BuildTapToContinuePanel(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    auto& panel = Backdrop(world, root, "TapToContinuePanel", 0.35f);
    // The button sits on the backdrop object itself, so no separate click area has to be kept in
    // step with the screen's size.
    auto& tap = panel.AddComponent<engine::Button>();
    tap.normalColor = glm::vec4(1.0f);
    tap.onClick.AddListener([&gui] { gui.OnTapToContinueClick(); });
    Label(world, panel, "Title", "LANDMARK COMPLETE!", 84, {1000.0f, 130.0f}, {0.0f, 520.0f}, kGold);
    Label(world, panel, "Text", "Tap to continue", 64, {1000.0f, 100.0f}, {0.0f, -520.0f});
    panel.SetActive(false);
    gui.tapToContinuePanel = &panel;
}

void BuildPrestigePanel(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    auto& panel = Backdrop(world, root, "PrestigePanel", 0.6f);
    auto& window = Panel(world, panel, "Window", {920.0f, 1000.0f}, {0.0f, 0.0f}, kWindow).gameObject();
    Label(world, window, "Title", "WORLD COMPLETE!", 80, {880.0f, 110.0f}, {0.0f, 390.0f}, kGold);
    Label(world, window, "Text", "Start again from the first landmark", 40, {880.0f, 60.0f}, {0.0f, 280.0f});
    Label(world, window, "Choose", "and take a reward:", 40, {880.0f, 60.0f}, {0.0f, 220.0f});
    auto& speed = MakeButton(world, window, "SpeedButton", {740.0f, 170.0f}, {0.0f, 40.0f},
                             {0.16f, 0.5f, 0.92f, 1.0f}, [&gui] { gui.Get50PercentPrestige(); });
    Label(world, speed.gameObject(), "Text", "FASTER UPGRADES", 48);
    auto& gems = MakeButton(world, window, "GemsButton", {740.0f, 170.0f}, {0.0f, -200.0f},
                            {0.1f, 0.62f, 0.72f, 1.0f}, [&gui] { gui.GetGemsAsPrestige(); });
    // The amount is read from the gui once, while the panel is built: a prestigeGems of 50 would
    // read "+50 GEMS". The label keeps no link to the value afterwards.
    Label(world, gems.gameObject(), "Text",
          "+" + std::to_string(UiScripts::GamePlayGui::prestigeGems) + " GEMS", 56);
    panel.SetActive(false);
    gui.prestigePanel = &panel;
}

} // namespace

void BuildCompletionPanels(engine::World& world, UiScripts::GamePlayGui& gui) {
    engine::GameObject& root = gui.gameObject();
    // Without a side column the ornament button falls back to the gui's root, where its offset of
    // -275 counts from the root instead.
    engine::GameObject* side = gui.otherPanel != nullptr ? gui.otherPanel : &root;
    BuildOrnamentButton(world, *side, gui);
    BuildOrnamentPanel(world, root, gui);
    BuildTapToContinuePanel(world, root, gui);
    BuildPrestigePanel(world, root, gui);
}
