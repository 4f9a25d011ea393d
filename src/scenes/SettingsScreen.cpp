/*
 * Adds the settings component to the HUD and draws the controls it works with: a gear button that
 * opens it and a dimmed panel with a column of rows. Presses go to the component's methods, and
 * the component holds pointers to the value labels, which start empty and are left for it to fill.
 * The rows are placed from the top down in the order of the statements that make them.
 */
#include "scenes/SettingsScreen.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "scenes/HudWidgets.h"
#include "ui/ClosablePanel.h"
#include "ui/SettingsPanel.h"

#include <functional>
#include <string>

using namespace hud_widgets;

namespace {

const glm::vec4 kRow{0.2f, 0.25f, 0.45f, 1.0f};
const glm::vec4 kStep{0.3f, 0.55f, 0.95f, 1.0f};
const glm::vec4 kDanger{0.78f, 0.2f, 0.2f, 1.0f};
constexpr float kRowWidth = 820.0f;
constexpr float kRowHeight = 110.0f;
constexpr int kFont = 48;

// A wide button whose label tells the current value ("Vibration: On").
engine::Text& WideButton(engine::World& world, engine::GameObject& window, const std::string& name, float y,
                         const glm::vec4& color, std::function<void()> onClick) {
    auto& button = MakeButton(world, window, name, {kRowWidth, kRowHeight}, {0.0f, y}, color, std::move(onClick));
    return Label(world, button.gameObject(), "Text", "", kFont);
}

// A value with "-" and "+" buttons beside it ("Music 60%").
engine::Text& Stepper(engine::World& world, engine::GameObject& window, const std::string& name, float y,
                      std::function<void(int)> change) {
    auto& row = Panel(world, window, name, {kRowWidth, kRowHeight}, {0.0f, y}, kRow).gameObject();
    auto& value = Label(world, row, "Text", "", kFont, {520.0f, kRowHeight}, {-140.0f, 0.0f});
    // Down sits at 210 and Up at 345, each 120 wide, so they span 150 to 270 and 285 to 405. That
    // keeps them clear of the value label, which ends at 120, and inside the row's half width of
    // 410. Each callback holds its own copy of `change`, since the parameter is gone once this
    // function returns.
    for (int dir : {-1, 1}) {
        auto& b = MakeButton(world, row, dir < 0 ? "Down" : "Up", {120.0f, 90.0f}, {dir < 0 ? 210.0f : 345.0f, 0.0f},
                             kStep, [change, dir] { change(dir); });
        Label(world, b.gameObject(), "Text", dir < 0 ? "-" : "+", 64);
    }
    return value;
}

} // namespace

void BuildSettingsScreen(engine::World& world, engine::GameObject& hud, engine::Canvas& canvas) {
    // The component sits on the HUD and not on the panel, so it stays active while the panel is
    // switched off and can answer the gear.
    auto& settings = hud.AddComponent<UiScripts::SettingsPanel>();
    settings.hudCanvas = &canvas;
    UiScripts::SettingsPanel* s = &settings;

    auto& gear = MakeButton(world, hud, "SettingsButton", {120.0f, 120.0f}, {0.0f, 0.0f}, {0.2f, 0.24f, 0.4f, 0.9f},
                            [s] { s->Open(); });
    // Under the gem counter, top right (the button is made centred; move its own rect).
    auto& gearRect = *gear.gameObject().GetComponent<engine::RectTransform>();
    gearRect.anchorMin = gearRect.anchorMax = {1.0f, 1.0f};
    gearRect.SetAnchoredPosition({-85.0f, -250.0f});
    // A gear drawn from squares: a turned square behind a square, a dark hub.
    Panel(world, gear.gameObject(), "Teeth", {74.0f, 74.0f}, {0.0f, 0.0f}, glm::vec4(0.85f))
        .transform()
        .SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    Panel(world, gear.gameObject(), "Body", {74.0f, 74.0f}, {0.0f, 0.0f}, glm::vec4(0.85f));
    Panel(world, gear.gameObject(), "Hub", {30.0f, 30.0f}, {0.0f, 0.0f}, {0.2f, 0.24f, 0.4f, 1.0f});

    auto& backdrop = Backdrop(world, hud, "SettingsPanel", 0.6f);
    const glm::vec2 size{900.0f, 1560.0f};
    auto& window = Panel(world, backdrop, "Window", size, {0.0f, 0.0f}, kWindow).gameObject();
    Label(world, window, "Title", "SETTINGS", 80, {size.x - 40.0f, 110.0f}, {0.0f, size.y / 2.0f - 80.0f}, kGold);

    // The first row lies at 570 and each further one 130 lower, so the nine rows end at -470. The
    // status line then takes -580 and the close button -690, with 10 left between those two;
    // another row needs a taller window.
    float y = size.y / 2.0f - 210.0f;
    const float gap = kRowHeight + 20.0f;
    // Captures y by reference and moves it on with each call, so a row's place depends on when its
    // statement runs. Swapping two statements swaps the rows.
    auto next = [&y, gap] {
        const float at = y;
        y -= gap;
        return at;
    };
    settings.musicText = &Stepper(world, window, "MusicVolume", next(), [s](int d) { s->ChangeMusic(d); });
    settings.effectsText = &Stepper(world, window, "EffectsVolume", next(), [s](int d) { s->ChangeEffects(d); });
    settings.vibrationText = &WideButton(world, window, "Vibration", next(), kRow, [s] { s->ToggleVibration(); });
    settings.focusText =
        &WideButton(world, window, "MuteOnFocusLoss", next(), kRow, [s] { s->ToggleMuteOnFocusLoss(); });
    settings.notationText = &WideButton(world, window, "Notation", next(), kRow, [s] { s->ToggleNotation(); });
    settings.scaleText = &Stepper(world, window, "UiScale", next(), [s](int d) { s->ChangeUiScale(d); });
    // The export and import labels have fixed wording, so their text is set here and the component
    // gets no pointer to them.
    WideButton(world, window, "ExportSave", next(), kRow, [s] { s->ExportSave(); }).text = "Export save";
    WideButton(world, window, "ImportSave", next(), kRow, [s] { s->ImportSave(); }).text = "Import save";
    settings.resetText = &WideButton(world, window, "ResetProgress", next(), kDanger, [s] { s->PressReset(); });
    auto& status = Label(world, window, "Status", "", 34, {kRowWidth, 90.0f}, {0.0f, next() + 20.0f});
    settings.statusText = &status;
    auto& close = MakeButton(world, window, "Close", {400.0f, kRowHeight}, {0.0f, -size.y / 2.0f + 90.0f}, kStep,
                             [s] { s->Close(); });
    Label(world, close.gameObject(), "Text", "Close", 56);
    backdrop.AddComponent<UiScripts::ClosablePanel>().closeButton = &close;
    settings.panel = &backdrop;
    // Switched off last, when the component already has its panel and labels.
    backdrop.SetActive(false);
}
