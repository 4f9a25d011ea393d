#include "scenes/TutorialPanels.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "scenes/GameplayHud.h"
#include "scenes/HudWidgets.h"
#include "ui/ClosablePanel.h"
#include "ui/GamePlayGui.h"
#include "ui/HudLayout.h"
#include "ui/PopUpWindow.h"
#include "ui/TutorialHandler.h"

using namespace hud_widgets;

namespace {

const glm::vec4 kBubble{0.98f, 0.96f, 0.88f, 1.0f};
const glm::vec4 kInk{0.12f, 0.12f, 0.18f, 1.0f};

// The guide: a builder in a hard hat and a high-visibility vest, made of plain shapes.
engine::GameObject& Guide(engine::World& world, engine::GameObject& parent, glm::vec2 at) {
    auto& guide = Box(world, parent, "Guide", {300.0f, 520.0f}, at);
    Panel(world, guide, "Legs", {150.0f, 150.0f}, {0.0f, -180.0f}, {0.2f, 0.3f, 0.55f, 1.0f});
    auto& vest = Panel(world, guide, "Vest", {230.0f, 220.0f}, {0.0f, -20.0f}, {1.0f, 0.5f, 0.08f, 1.0f});
    Panel(world, vest.gameObject(), "Stripe", {230.0f, 26.0f}, {0.0f, -30.0f}, {0.95f, 0.95f, 0.6f, 1.0f});
    auto& head = Panel(world, guide, "Head", {150.0f, 140.0f}, {0.0f, 150.0f}, {0.96f, 0.78f, 0.62f, 1.0f});
    Panel(world, head.gameObject(), "EyeL", {20.0f, 24.0f}, {-32.0f, 8.0f}, kInk);
    Panel(world, head.gameObject(), "EyeR", {20.0f, 24.0f}, {32.0f, 8.0f}, kInk);
    Panel(world, head.gameObject(), "Smile", {60.0f, 12.0f}, {0.0f, -34.0f}, {0.7f, 0.25f, 0.2f, 1.0f});
    Panel(world, guide, "Hat", {190.0f, 60.0f}, {0.0f, 230.0f}, kGold);
    Panel(world, guide, "Brim", {240.0f, 20.0f}, {0.0f, 200.0f}, kGold);
    return guide;
}

// A speech bubble with a pointer towards what it talks about; it takes no clicks, so the
// control it points at stays pressable.
engine::GameObject& Hint(engine::World& world, engine::GameObject& holder, const std::string& name,
                         glm::vec2 anchor, glm::vec2 at, const std::string& line1, const std::string& line2,
                         float pointerY) {
    auto& panel = world.CreateObject(name, &holder);
    panel.AddComponent<engine::RectTransform>().Stretch();
    auto& bubble = world.CreateObject("Window", &panel);
    Rect(bubble, anchor, anchor, {760.0f, 220.0f}, at);
    auto& image = bubble.AddComponent<engine::Image>();
    image.color = kBubble;
    image.raycastTarget = false;
    auto& pointer = Panel(world, bubble, "Pointer", {70.0f, 70.0f}, {0.0f, pointerY}, kBubble);
    pointer.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    Label(world, bubble, "Text", line1, 48, {720.0f, 80.0f}, {0.0f, 40.0f}, kInk);
    Label(world, bubble, "Text2", line2, 38, {720.0f, 70.0f}, {0.0f, -45.0f}, kInk);
    panel.AddComponent<UiScripts::PopUpWindow>();
    panel.SetActive(false);
    return panel;
}

void BuildWelcome(engine::World& world, engine::GameObject& holder, UiScripts::TutorialHandler& tutorial) {
    auto& panel = Backdrop(world, holder, "WelcomeWindow", 0.6f);
    // The whole screen is the button: a tap closes the welcome once it may be closed.
    auto& tap = panel.AddComponent<engine::Button>();
    tap.normalColor = glm::vec4(1.0f);
    tap.onClick.AddListener([&tutorial] { tutorial.HidePanel(); });
    auto& window = Panel(world, panel, "Window", {960.0f, 900.0f}, {0.0f, 0.0f}, kWindow).gameObject();
    Label(world, window, "Title", "WELCOME, BOSS!", 80, {900.0f, 110.0f}, {0.0f, 360.0f}, kGold);
    // Built off to the left; it slides into its place when the window opens.
    auto& guide = Guide(world, window, {-700.0f, -60.0f});
    tutorial.hookMan = &guide;
    tutorial.hookManPos = glm::vec3(-270.0f, -60.0f, 0.0f);
    const char* lines[] = {"Your crew builds", "the world's landmarks.", "Every piece they place", "pays you money."};
    for (int i = 0; i < 4; ++i) {
        auto& line = Label(world, window, "Line" + std::to_string(i), lines[i], 40, {520.0f, 64.0f},
                           {190.0f, 170.0f - 75.0f * static_cast<float>(i)});
        line.alignment = engine::TextAnchor::MiddleLeft;
    }
    auto& skip = Label(world, window, "TapToSkip", "Tap to continue", 48, {860.0f, 80.0f}, {0.0f, -370.0f});
    skip.gameObject().SetActive(false);
    tutorial.tapToSkip = &skip.gameObject();
    panel.AddComponent<UiScripts::ClosablePanel>().closeButton = &tap;
    panel.SetActive(false);
    tutorial.WelcomeWindow = &panel;
}

void BuildTapping(engine::World& world, engine::GameObject& holder, UiScripts::GamePlayGui& gui,
                  UiScripts::TutorialHandler& tutorial) {
    auto& panel = world.CreateObject("TapTapPanel", &holder);
    auto& panelRect = panel.AddComponent<engine::RectTransform>();
    panelRect.Stretch();
    ArrangeBetweenColumns(gui, panelRect); // in landscape, between the HUD's columns
    // Over the site only: the counters above and the upgrades below stay in reach.
    auto& area = world.CreateObject("TapArea", &panel);
    Rect(area, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -760.0f}, {0.0f, 30.0f});
    area.AddComponent<engine::Image>().color = {1.0f, 1.0f, 1.0f, 0.06f};
    auto& tap = area.AddComponent<engine::Button>();
    tap.normalColor = glm::vec4(1.0f);
    tap.onClick.AddListener([&tutorial] { tutorial.OnTapPanelClick(); });
    auto& window = world.CreateObject("Window", &area);
    Rect(window, {0.5f, 1.0f}, {0.5f, 1.0f}, {860.0f, 200.0f}, {0.0f, -130.0f});
    auto& bubble = window.AddComponent<engine::Image>();
    bubble.color = kBubble;
    bubble.raycastTarget = false;
    Label(world, window, "Text", "TAP! TAP! TAP!", 64, {820.0f, 90.0f}, {0.0f, 40.0f}, kInk);
    Label(world, window, "Text2", "Tap fast: the crew runs while you tap", 36, {820.0f, 60.0f}, {0.0f, -50.0f},
          kInk);
    panel.SetActive(false);
    tutorial.TapTapPanel = &panel;
}

} // namespace

UiScripts::TutorialHandler& BuildTutorial(engine::World& world, UiScripts::GamePlayGui& gui) {
    engine::GameObject& root = gui.gameObject();
    auto& holder = world.CreateObject("Tutorial", &root);
    holder.SetActive(false); // wakes with its panels in place
    holder.AddComponent<engine::RectTransform>().Stretch();
    auto& tutorial = holder.AddComponent<UiScripts::TutorialHandler>();
    // A gold edge on the upgrade row, where the hints point, under every panel; it steps
    // back for the welcome and goes with the tutorial.
    auto& strip = world.CreateObject("TutorialEdge", gui.bottomPanel != nullptr ? gui.bottomPanel : &root);
    Rect(strip, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 10.0f}, {0.0f, 5.0f});
    auto& stripImage = strip.AddComponent<engine::Image>();
    stripImage.color = kGold;
    stripImage.raycastTarget = false;
    tutorial.bottomBG = &strip;
    tutorial.levelUpButton = gui.levelUpButton;
    BuildWelcome(world, holder, tutorial);
    // Over the WORKERS button, the right one of the bottom row.
    tutorial.UpgradeWorkerPanel = &Hint(world, holder, "UpgradeWorkerPanel", {0.5f, 0.0f}, {80.0f, 520.0f},
                                        "Hire more workers!", "Tap WORKERS when you can pay", -110.0f);
    if (engine::Transform* pointer = tutorial.UpgradeWorkerPanel->transform().Find("Window/Pointer")) {
        pointer->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({265.0f, -110.0f});
    }
    BuildTapping(world, holder, gui, tutorial);
    // Under the LEVEL UP! button, which takes the level bar's place.
    tutorial.LevelUpPanel = &Hint(world, holder, "LevelUpPanel", {0.5f, 1.0f}, {0.0f, -470.0f},
                                  "Level up!", "Tap LEVEL UP! for your reward", 110.0f);
    // In landscape the hints stand beside the columns that hold their buttons.
    if (auto* layout = root.GetComponent<UiScripts::HudLayout>()) {
        using Placement = UiScripts::HudLayout::Placement;
        auto arrange = [layout](engine::GameObject* panel, const char* child, const Placement& p) {
            if (engine::Transform* t = panel->transform().Find(child)) {
                layout->Arrange(*t->gameObject().GetComponent<engine::RectTransform>(), p);
            }
        };
        arrange(tutorial.UpgradeWorkerPanel, "Window", {{1.0f, 0.5f}, {1.0f, 0.5f}, {760.0f, 220.0f}, {-790.0f, -345.0f}});
        arrange(tutorial.UpgradeWorkerPanel, "Window/Pointer", {glm::vec2(0.5f), glm::vec2(0.5f), {70.0f, 70.0f}, {380.0f, 0.0f}});
        arrange(tutorial.LevelUpPanel, "Window", {{0.0f, 1.0f}, {0.0f, 1.0f}, {760.0f, 220.0f}, {950.0f, -410.0f}});
        // The edge over the bottom row has no row to edge in landscape.
        layout->Arrange(*strip.GetComponent<engine::RectTransform>(), {glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f)});
        arrange(tutorial.LevelUpPanel, "Window/Pointer", {glm::vec2(0.5f), glm::vec2(0.5f), {70.0f, 70.0f}, {-380.0f, 0.0f}});
    }
    holder.SetActive(true);
    return tutorial;
}
