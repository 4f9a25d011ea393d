#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
} // namespace engine

namespace UiScripts {

// The developer panel of a development build (`--dev`): money and gems at will, a boost
// of any factor and length, the crew's queue wait, a skip to the next landmark, a reload
// through the loader and the deletion of every saved preference. Its opening button
// works only in a development build.
class InfiniteEarning : public engine::Behaviour {
public:
    static constexpr double infiniteMoney = 1e8;
    static constexpr int infiniteDiamonds = 5000;

    bool developmentBuild = false;
    // The button that opens the panel, and the panel.
    engine::Button* myButton = nullptr;
    engine::GameObject* panel = nullptr;
    // "Building 3": the saved position in the building order, counted from 1.
    engine::Text* buildingText = nullptr;
    // Activated to reload the game scene through the loader.
    engine::GameObject* loaderObject = nullptr;
    // The boost's factor and its minutes, and the queue wait in seconds, each with the
    // text that shows its value.
    engine::Slider* factorSlider = nullptr;
    engine::Slider* minutesSlider = nullptr;
    engine::Slider* waitSlider = nullptr;
    engine::Text* factorText = nullptr;
    engine::Text* minutesText = nullptr;
    engine::Text* waitText = nullptr;
    // Asks before every preference is deleted; its text says what failed, if anything.
    engine::GameObject* confirmPanel = nullptr;
    engine::Text* confirmText = nullptr;

    void Start() override;

    void OpenPanel();
    void ClosePanel();
    void AddInfiniteEarnings();
    void AddInfiniteDiamonds();
    void ActivateLoader();
    // Asks first; DeleteAllPreferences does it: every saved key and its backups go, and
    // the game quits without saving again.
    void AskDeleteAllPreferences();
    void DeleteAllPreferences();
    void StartBoost();
    void OnSliderChanged();
    // Leaves this landmark: the next one of the order, or the reset after the last.
    void SkipBuilding();

    // "x2.5", "3 min", "0.30 s".
    static std::string FactorLabel(float factor);
    static std::string MinutesLabel(float minutes);
    static std::string WaitLabel(float seconds);
};

} // namespace UiScripts
