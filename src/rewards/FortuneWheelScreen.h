#pragma once

// What the fortune wheel asks of the screen it sits on. The wheel lives below the
// screen's code; the game screen implements this and the scene hands it to the wheel.
class FortuneWheelScreen {
public:
    virtual ~FortuneWheelScreen() = default;
    // A spin started: the watched video is used up.
    virtual void OnWheelTurned() = 0;
    // The boost sector: a 2x boost for 60 s with its confirmation.
    virtual void OnBoostButtonClick() = 0;
    // Gems won (already added): the gem reward panel with `amount` and picture `index`.
    virtual void ShowGemReward(int amount, int index) = 0;
    // Closes the wheel's pop-up after every stop.
    virtual void OnHideSpinWheelPanel() = 0;
    // The wheel passed a sector edge, and it stopped.
    virtual void PlayWheelTick() = 0;
    virtual void PlayWheelWin() = 0;
};
