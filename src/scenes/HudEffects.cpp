#include "scenes/HudEffects.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "rewards/RewardButton.h"
#include "scenes/HudWidgets.h"
#include "ui/ColorFade.h"
#include "ui/DelayedObjects.h"
#include "ui/DisableObject.h"
#include "ui/DisableShinyEffect.h"
#include "ui/EnableObject.h"
#include "ui/GamePlayGui.h"
#include "ui/MoveUpDownAnim.h"
#include "ui/ObjectPopUpScript.h"
#include "ui/PanelScript.h"
#include "ui/ShinyEffect.h"
#include "ui/TextColorSetter.h"

#include <string>

using namespace hud_widgets;

namespace scenes {

namespace {

engine::GameObject* Child(engine::GameObject& root, const std::string& path) {
    engine::Transform* t = root.transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

// A band of light under the control, clipped by it, that sweeps while it can be pressed.
void AddShine(engine::World& world, engine::GameObject& control) {
    auto* button = control.GetComponent<engine::Button>();
    const auto* rect = control.GetComponent<engine::RectTransform>();
    if (button == nullptr || rect == nullptr) {
        return;
    }
    // A window of the control's own size clips the band (and nothing else of the control).
    auto& window = world.CreateObject("ShineMask", &control);
    Rect(window, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f));
    window.AddComponent<engine::RectMask>();
    auto& band = Panel(world, window, "Shine", {56.0f, rect->sizeDelta.y * 1.6f}, {0.0f, 0.0f},
                       {1.0f, 1.0f, 1.0f, 0.32f});
    band.transform().SetLocalEulerAngles({0.0f, 0.0f, -20.0f});
    band.gameObject().SetActive(false);
    auto& shine = control.AddComponent<Helpers::ShinyEffect>();
    shine.shine = band.gameObject().GetComponent<engine::RectTransform>();
    auto& gate = control.AddComponent<Helpers::DisableShinyEffect>();
    gate._button = button;
    gate._shinyEffectForUgui = &shine;
}

void LevelUpPanelEffects(engine::World& world, UiScripts::GamePlayGui& gui) {
    engine::GameObject* panel = gui.levelUpPanel;
    engine::GameObject* window = panel != nullptr ? Child(*panel, "Window") : nullptr;
    if (window == nullptr) {
        return;
    }
    // The title, the caption and the coin pop in one after another; the amount and the
    // choices are there at once, to be read and pressed.
    auto& pop = window->AddComponent<Other::ObjectPopUpScript>();
    pop.isCheckScale = true;
    for (const char* part : {"Title", "RewardLabel", "Coin"}) {
        if (engine::GameObject* o = Child(*window, part)) {
            pop.objectsToPopUp.push_back(o);
        }
    }
    // A greeting that makes room after two seconds.
    auto& hint = Label(world, *window, "Hint", "Pick your reward!", 40, {860.0f, 56.0f}, {0.0f, -325.0f},
                       {1.0f, 0.95f, 0.7f, 1.0f});
    auto& late = panel->AddComponent<EnableObjsOnDeActiveThis>();
    late.ObjectsToPopUp.push_back(&hint.gameObject());

    // The video choice's label is bright once a video can be watched.
    if (engine::GameObject* video = Child(*window, "VideoButton")) {
        auto& colour = video->AddComponent<TextColorSetter>();
        colour.button = video->GetComponent<engine::Button>();
        colour.rewardButton = video->GetComponent<RewardButton>();
        if (engine::GameObject* label = Child(*video, "Label")) {
            colour.childText = label->GetComponent<engine::Text>();
        }
        colour.enableColor = glm::vec4(1.0f);
        colour.disableColor = {0.75f, 0.75f, 0.78f, 1.0f};
    }
}

} // namespace

void HudEffects::AddTo(engine::World& world, engine::GameObject& hudRoot, UiScripts::GamePlayGui& gui) {
    for (const char* path : {"BottomPanel/EarningButton", "BottomPanel/SpeedButton", "BottomPanel/CountButton",
                             "LevelUpButton"}) {
        if (engine::GameObject* control = Child(hudRoot, path)) {
            AddShine(world, *control);
        }
    }

    // "TAP!" under the full level bar's button when the player has not pressed it for a while.
    if (engine::GameObject* levelUp = gui.levelUpButton) {
        auto& hint = Label(world, *levelUp, "Hint", "TAP!", 44, {200.0f, 60.0f}, {0.0f, -100.0f},
                           {1.0f, 0.95f, 0.7f, 1.0f});
        auto& dip = hint.gameObject().AddComponent<MoveUpDownAnim>();
        dip.myY = -100.0f;
        dip.downY = -125.0f;
        hint.gameObject().SetActive(false);
        levelUp->AddComponent<EnableObjOnActive>().ObjectsToPopUp.push_back(&hint.gameObject());
    }

    // A badge on the speed upgrade while a speed boost runs.
    if (engine::GameObject* speed = Child(hudRoot, "BottomPanel/SpeedButton")) {
        auto& badge = Panel(world, *speed, "Boost", {150.0f, 50.0f}, {95.0f, 160.0f}, {1.0f, 0.45f, 0.1f, 1.0f});
        Label(world, badge.gameObject(), "Text", "BOOST", 34, {0.1f, 0.06f, 0.02f, 1.0f});
        badge.gameObject().SetActive(false);
        if (gui.bottomPanel != nullptr) {
            gui.bottomPanel->AddComponent<EnableObject>().obj = &badge.gameObject();
        }
    }

    // The failing-save banner pulses, so that it is not taken for decoration.
    if (gui.saveProblemBanner != nullptr) {
        auto& fade = gui.saveProblemBanner->AddComponent<ColorFade>();
        fade.material = gui.saveProblemBanner->GetComponent<engine::Image>();
        fade.startColor = {0.75f, 0.12f, 0.1f, 0.92f};
        fade.endColor = {0.98f, 0.4f, 0.2f, 0.92f};
    }

    // Coin bursts end by themselves and then cost nothing.
    for (engine::GameObject* burst : gui.coinParticle) {
        burst->AddComponent<DisableObject>().deactiveTime = 1.0f;
    }

    LevelUpPanelEffects(world, gui);
}

void HudEffects::AddToPanels(UiScripts::GamePlayGui& gui) {
    // The ornament shop shows its offer a moment before the way back.
    if (gui.ornamentPanel != nullptr && gui.ornamentBackButton != nullptr) {
        auto& late = gui.ornamentPanel->AddComponent<PanelScript>();
        late.backButton = gui.ornamentBackButton;
        late.myButton = gui.ornamentBackButton->GetComponent<engine::Button>();
    }
}

} // namespace scenes
