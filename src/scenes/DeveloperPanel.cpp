/*
 * Builds the developer's tool window and connects it to an InfiniteEarning component. The
 * component lives on a holder object that stays inactive while its sliders, texts and panels are
 * created and assigned, and is woken as the very last step. Button clicks then call the
 * component's methods, apart from the super worker's, which goes to the game manager, and KEEP,
 * which just hides the question. The window, the delete question and the scene loader are each
 * left inactive when the holder wakes.
 */
#include "scenes/DeveloperPanel.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/HudWidgets.h"
#include "ui/ClosablePanel.h"
#include "ui/GamePlayGui.h"
#include "ui/InfiniteEarning.h"
#include "world/LoadScene.h"

#include <functional>
#include <string>

using namespace hud_widgets;

namespace {

const glm::vec4 kDev{0.85f, 0.2f, 0.2f, 1.0f};
const glm::vec4 kAction{0.2f, 0.24f, 0.42f, 1.0f};
const glm::vec4 kTrack{0.08f, 0.1f, 0.2f, 1.0f};

constexpr float kRowWidth = 880.0f;

// Two default buttons fit side by side: at offsets of -225 and 225 a width of 420 leaves 30
// between them. A button alone in its row, or one in the narrower question box, passes its own
// width.
engine::Button& Action(engine::World& world, engine::GameObject& window, const std::string& name,
                       const std::string& text, glm::vec2 position, const glm::vec4& color,
                       std::function<void()> onClick, float width = 420.0f) {
    auto& button = MakeButton(world, window, name, {width, 110.0f}, position, color, std::move(onClick));
    Label(world, button.gameObject(), "Text", text, 40);
    return button;
}

// A slider with its value text; "Down" and "Up" step it, for a script or a precise value.
engine::Slider& SliderRow(engine::World& world, engine::GameObject& window, const std::string& name,
                          const std::string& title, float y, float min, float max, float step, float value,
                          engine::Text*& valueText) {
    auto& row = Box(world, window, name, {kRowWidth, 110.0f}, {0.0f, y});
    auto& caption = Label(world, row, "Title", title, 32, {230.0f, 100.0f}, {-325.0f, 0.0f});
    caption.alignment = engine::TextAnchor::MiddleLeft;
    auto& track = Box(world, row, "Slider", {300.0f, 70.0f}, {70.0f, 0.0f});
    track.AddComponent<engine::Image>().color = kTrack;
    auto& slider = track.AddComponent<engine::Slider>();
    // The range goes in before the value, so that any limit the slider applies is this row's and
    // not its default one. The value is set silently because this is setup, not a change made by
    // the user.
    slider.minValue = min;
    slider.maxValue = max;
    slider.SetValueWithoutNotify(value);
    // The caller's pointer is filled in through the reference parameter, which puts the text
    // straight into the component's field. It starts empty.
    valueText = &Label(world, row, "Value", "", 36, {150.0f, 100.0f}, {370.0f, 0.0f}, kGold);
    engine::Slider* s = &slider;
    // The step is copied into the handler because the parameter is gone when the click comes. With
    // a step of 0.5, a value of 2 becomes 1.5. At an end of the range the sum goes past it, for
    // example 10 + 0.5, and is left to SetValue to deal with. The buttons are children of the
    // track but stand 10 outside its ends, so they don't cover it.
    auto& down = MakeButton(world, track, "Down", {60.0f, 60.0f}, {-190.0f, 0.0f}, kAction,
                            [s, step] { s->SetValue(s->Value() - step); });
    Label(world, down.gameObject(), "Text", "-", 44);
    auto& up = MakeButton(world, track, "Up", {60.0f, 60.0f}, {190.0f, 0.0f}, kAction,
                          [s, step] { s->SetValue(s->Value() + step); });
    Label(world, up.gameObject(), "Text", "+", 44);
    return slider;
}

} // namespace

void BuildDeveloperPanel(engine::World& world, UiScripts::GamePlayGui& gui) {
    engine::GameObject& root = gui.gameObject();
    engine::GameObject* side = gui.otherPanel != nullptr ? gui.otherPanel : &root;
    auto& holder = world.CreateObject("InfiniteEarning", &root);
    holder.AddComponent<engine::RectTransform>().Stretch();
    holder.SetActive(false); // wakes with its references in place
    auto& dev = holder.AddComponent<UiScripts::InfiniteEarning>();
    dev.developmentBuild = true;

    // This button belongs to the side column and not to the holder, so the holder's state doesn't
    // hide it.
    auto& open = MakeButton(world, *side, "DeveloperButton", {150.0f, 100.0f}, {0.0f, 600.0f}, kDev,
                            [&dev] { dev.OpenPanel(); });
    Label(world, open.gameObject(), "Text", "DEV", 44);
    dev.myButton = &open;

    auto& panel = Backdrop(world, holder, "DeveloperPanel", 0.6f);
    auto& window = Panel(world, panel, "Window", {980.0f, 1280.0f}, {0.0f, 60.0f}, kWindow).gameObject();
    Label(world, window, "Title", "DEVELOPER", 76, {900.0f, 100.0f}, {0.0f, 560.0f}, kGold);
    dev.buildingText = &Label(world, window, "Building", "Building 1", 44, {900.0f, 60.0f}, {0.0f, 480.0f});
    dev.panel = &panel;

    Action(world, window, "MoneyButton", "+100M MONEY", {-225.0f, 370.0f}, kGold * 0.8f, [&dev] { dev.AddInfiniteEarnings(); });
    Action(world, window, "GemsButton", "+5000 GEMS", {225.0f, 370.0f}, kGem * 0.7f, [&dev] { dev.AddInfiniteDiamonds(); });
    // The four numbers after the row's height are minimum, maximum, step and starting value: here
    // 1 to 10 in steps of 0.5, starting at 2.
    dev.factorSlider = &SliderRow(world, window, "BoostFactor", "Boost factor", 240.0f, 1.0f, 10.0f, 0.5f, 2.0f,
                                  dev.factorText);
    dev.minutesSlider = &SliderRow(world, window, "BoostMinutes", "Boost minutes", 120.0f, 1.0f, 60.0f, 1.0f, 1.0f,
                                   dev.minutesText);
    // Set after the row is built, which does no harm since the starting value and the step are
    // both 1 and need no rounding.
    dev.minutesSlider->wholeNumbers = true;
    Action(world, window, "BoostButton", "START BOOST", {-225.0f, 0.0f}, {0.25f, 0.78f, 0.35f, 1.0f},
           [&dev] { dev.StartBoost(); });
    // The super worker's 15 s, as its bonus grants them.
    Action(world, window, "SuperWorkerButton", "SUPER WORKER", {225.0f, 0.0f}, kGold * 0.8f, [] {
        // The manager is looked up at each click and not captured at build time, so the button
        // does nothing while there is none.
        if (auto* gm = Managers::GameManager::Instance) {
            gm->GiveSuperWorkerBoosterReward();
        }
    });
    dev.waitSlider = &SliderRow(world, window, "QueueWait", "Queue wait", -130.0f, 0.05f, 2.0f, 0.05f, 0.3f,
                                dev.waitText);
    Action(world, window, "SkipButton", "NEXT LANDMARK", {-225.0f, -270.0f}, kAction, [&dev] { dev.SkipBuilding(); });
    Action(world, window, "LoaderButton", "RELOAD SCENE", {225.0f, -270.0f}, kAction, [&dev] { dev.ActivateLoader(); });
    // This click only asks; the deletion hangs on the YES button of the question below.
    Action(world, window, "DeleteButton", "DELETE ALL PREFERENCES", {0.0f, -400.0f}, kDev,
           [&dev] { dev.AskDeleteAllPreferences(); }, 760.0f);
    auto& close = Action(world, window, "CloseButton", "CLOSE", {0.0f, -540.0f}, kAction, [&dev] { dev.ClosePanel(); });
    panel.AddComponent<UiScripts::ClosablePanel>().closeButton = &close;
    panel.SetActive(false);

    // The question before everything saved goes.
    auto& confirm = Backdrop(world, holder, "ConfirmDelete", 0.5f);
    auto& box = Panel(world, confirm, "Window", {860.0f, 520.0f}, {0.0f, 0.0f}, kWindow).gameObject();
    dev.confirmText = &Label(world, box, "Text", "", 44, {800.0f, 160.0f}, {0.0f, 100.0f});
    Action(world, box, "YesButton", "DELETE AND QUIT", {-200.0f, -130.0f}, kDev, [&dev] { dev.DeleteAllPreferences(); },
           380.0f);
    // The handler refers to the question's object in the world, not to a local variable, so it
    // stays valid after this function returns.
    auto& no = Action(world, box, "NoButton", "KEEP", {200.0f, -130.0f}, {0.2f, 0.7f, 0.3f, 1.0f},
                      [&confirm] { confirm.SetActive(false); }, 300.0f);
    // KEEP is named as the close button, so dismissing the question counts as a refusal and
    // deletes nothing.
    confirm.AddComponent<UiScripts::ClosablePanel>().closeButton = &no;
    confirm.SetActive(false);
    dev.confirmPanel = &confirm;

    // The loader of the first scene, which opens the game scene again behind the loading screen.
    auto& loader = world.CreateObject("Loader");
    loader.AddComponent<LoadScene>();
    loader.SetActive(false);
    // The loader has no parent, so it is independent of the holder and of the HUD's object tree.
    dev.loaderObject = &loader;

    // Has to stay last: the component wakes here and finds the references assigned above. The
    // panels keep their own inactive state, so waking the holder doesn't open them.
    holder.SetActive(true);
}
