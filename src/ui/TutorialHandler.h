#pragma once

#include "economy/GameEvent.h"
#include "engine/Behaviour.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class PreferenceStore;
} // namespace engine

namespace UiScripts {

class GamePlayGui;

// Walks a new player through the first minutes: a welcome window with the guide, a hint
// to buy a worker, a tapping panel that speeds the crew up while the player taps, and a
// hint to press the level-up button. Every panel goes through the HUD's pop-up slot, so a
// tutorial panel is the open pop-up; a step whose panel finds the slot taken waits until
// it is free, and the tutorial only ever closes its own panels (never a panel holding an
// unpaid reward).
//
// The steps seen are kept ("tutorialSteps", a bit each) so that a player who leaves
// half-way goes on where they were; once all four are seen "tutorial" is 1 and the
// tutorial never shows again, whatever the worker count.
class TutorialHandler : public engine::Behaviour {
public:
    enum Step : int {
        Welcome = 1 << 0,
        WorkerHint = 1 << 1,
        Tapping = 1 << 2,
        LevelUpHint = 1 << 3,
    };
    static constexpr int allSteps = Welcome | WorkerHint | Tapping | LevelUpHint;

    engine::GameObject* WelcomeWindow = nullptr;
    engine::GameObject* TapTapPanel = nullptr;
    engine::GameObject* UpgradeWorkerPanel = nullptr;
    engine::GameObject* LevelUpPanel = nullptr;
    // The guide slides from where it is built to `hookManPos` (local) when the welcome opens.
    engine::GameObject* hookMan = nullptr;
    glm::vec3 hookManPos{0.0f};
    // Hidden while the welcome window shows, and once the tutorial is done.
    engine::GameObject* bottomBG = nullptr;
    // "Tap to continue", shown once the welcome may be closed.
    engine::GameObject* tapToSkip = nullptr;
    // The HUD's level-up button: the level-up hint points at it while it is shown.
    engine::GameObject* levelUpButton = nullptr;

    static constexpr float openDelay = 1.0f;
    static constexpr float skipDelay = 5.0f;
    static constexpr float hookManSlide = 0.5f;
    static constexpr float tapBoostFactor = 2.0f;
    static constexpr float tapBoostSeconds = 0.4f;
    // The press that closes the tapping panel.
    static constexpr int tapsToClose = 16;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // A press on the tapping panel: the crew runs at double speed until shortly after the
    // last one; the 16th closes the panel.
    void OnTapPanelClick();
    // A press on the welcome window: closes it once it may be closed.
    void HidePanel();

    // The game events that drive it.
    void ShowWorkerUpdateTutorial(); // money changed
    void HideWorkerUpdateTutorial(); // a worker was bought
    void ShowLevelUpTutorial();      // the level-up bar is full
    void HideLevelUpTutorial();      // the level-up button was pressed

    int StepsSeen() const { return _seen; }
    bool CanSkip() const { return _canSkip; }
    int TapCount() const { return _tapCount; }
    // The tutorial panel now in the pop-up slot, or null.
    engine::GameObject* ShownPanel() const { return _shown; }

    // Whether the tutorial is over for the player of this store.
    static bool IsDone(const engine::PreferenceStore& store);

private:
    // The panel the tutorial wants to show now, or null.
    engine::GameObject* Wanted() const;
    void Open(engine::GameObject& panel);
    // Closes the tutorial's own panel when it is the open pop-up.
    void CloseOwn();
    void See(int steps);
    void SetBoost();

    int _seen = 0;
    bool _canSkip = false;
    int _tapCount = 0;
    bool _levelUpDue = false;
    double _enabledAt = 0.0;
    double _welcomeShownAt = -1.0;
    engine::GameObject* _shown = nullptr;
    Managers::GameEvent::ListenerId _money = 0, _worker = 0, _levelUp = 0, _levelUpClick = 0;
};

} // namespace UiScripts
