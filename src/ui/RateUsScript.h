#pragma once

#include "engine/Behaviour.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace Helpers {

// The two dialogs that ask for a rating: "do you like the game?", then "rate it on the
// store?". Which comes is kept in the settings: Like_game 0 asks the first, Like_game 1
// and Rate_game 0 the second, both 1 nothing more. "No" and "Later" leave their stage to
// be asked again; "Never" stores "AlreadyLikeGame" and "AlreadyRated", and the prompt then
// stays off for good. When to ask is the HUD's rule (GamePlayGui::RateUsLevelConditions).
//
// A dialog goes through the HUD's pop-up slot, like every panel of the screen; one that
// finds the slot taken waits until it is free.
class RateUsScript : public engine::Behaviour {
public:
    static RateUsScript* Instance;
    // The game's page on the store; a setting ("store_page_url"), opened through the
    // device's browser, which passes only web and store addresses.
    static inline std::string storePageAddress = "market://details?id=com.plinthor.tycoon";

    engine::GameObject* rateUsFiveStar = nullptr;
    engine::GameObject* likeGame = nullptr;
    // Opens an address in the browser; true when it started.
    std::function<bool(const std::string&)> openAddress;

    static constexpr float rateDialogDelay = 1.0f;

    ~RateUsScript() override;
    void Awake() override;
    void Update() override;

    void ShowRateUsPanel();
    void YesLikeUsButtonClick();
    void noLikeButtonClick();
    void yesRateUsButtonClick();
    void noRateButtonClick();
    void neverRateButtonClick();
    void ShowRateUs();
    void DelayRate5Star();

    // The dialog waiting for the slot, or null.
    engine::GameObject* Pending() const { return _pending; }
    // Whether the player said "never" (both stored keys are 1).
    static bool Declined();

private:
    void Ask(engine::GameObject* dialog);
    void Close(engine::GameObject* dialog);

    engine::GameObject* _pending = nullptr;
};

} // namespace Helpers
