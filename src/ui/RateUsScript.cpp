/*
 * Runs the rating prompts and stores the player's answers. ShowRateUsPanel picks a dialog from the
 * stored answers and passes it to Ask, which keeps it in a single pending slot. Update moves it to
 * the HUD once no other pop-up is open. The button handlers store the answer and close their
 * dialog, and a "yes" to the first question leads to the second after a delay.
 */
#include "ui/RateUsScript.h"

#include "economy/DataManager.h"
#include "economy/KeyRegistry.h"
#include "economy/Preferences.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PersistentSingleton.h"
#include "engine/PreferenceStore.h"
#include "ui/GamePlayGui.h"

namespace Helpers {

using UiScripts::GamePlayGui;

RateUsScript* RateUsScript::Instance = nullptr;

namespace {
constexpr auto alreadyLikeGame = KeyRegistry::Int("AlreadyLikeGame");
constexpr auto alreadyRated = KeyRegistry::Int("AlreadyRated");
} // namespace

RateUsScript::~RateUsScript() {
    engine::ReleaseInstance(*this, Instance);
}

// Both keys must be 1; an unset key reads as 0 and so does not count as declined.
bool RateUsScript::Declined() {
    const engine::PreferenceStore& store = DataManager::Store();
    return store.GetInt(alreadyLikeGame.key, 0) == 1 && store.GetInt(alreadyRated.key, 0) == 1;
}

void RateUsScript::Awake() {
    if (!engine::ClaimInstance(*this, Instance)) {
        return;
    }
    if (Declined()) {
        gameObject().SetActive(false);
    }
}

void RateUsScript::Update() {
    GamePlayGui* gui = GamePlayGui::Instance;
    if (_pending != nullptr && gui != nullptr && gui->IsStackEmpty) {
        engine::GameObject* dialog = _pending;
        // Cleared before the HUD is called, so the dialog is handed over once and not again next
        // frame.
        _pending = nullptr;
        gui->ShowPopUp(*dialog);
    }
}

// A newer request replaces one still waiting. Once "never" has switched this object off, requests
// are dropped here.
void RateUsScript::Ask(engine::GameObject* dialog) {
    if (dialog == nullptr || !gameObject().ActiveInHierarchy()) {
        return;
    }
    _pending = dialog;
    Update(); // at once when the slot is free
}

// Only the topmost pop-up can be taken off through the HUD; a dialog that is elsewhere or was
// never shown is just switched off.
void RateUsScript::Close(engine::GameObject* dialog) {
    GamePlayGui* gui = GamePlayGui::Instance;
    if (gui != nullptr && !gui->PopUps().empty() && gui->PopUps().back() == dialog) {
        gui->HidePopUp();
    } else if (dialog != nullptr) {
        dialog->SetActive(false);
    }
}

void RateUsScript::ShowRateUsPanel() {
    engine::EngineLog().Info("show rate us panel");
    const Preferences& p = Preferences::Instance();
    if (p.Like_game() == 0) {
        Ask(likeGame);
    } else if (p.Rate_game() == 0) {
        Ask(rateUsFiveStar);
    } else {
        engine::EngineLog().Info("Game Rated by all dialogs process completed");
    }
}

void RateUsScript::YesLikeUsButtonClick() {
    Preferences::Instance().SetLike_game(1);
    Close(likeGame);
    // The name must match the one neverRateButtonClick passes to CancelInvoke.
    Invoke("DelayRate5Star", rateDialogDelay, [this] { DelayRate5Star(); });
}

void RateUsScript::noLikeButtonClick() {
    Preferences::Instance().SetLike_game(0);
    Close(likeGame);
}

void RateUsScript::yesRateUsButtonClick() {
    Preferences::Instance().SetRate_game(1);
    ShowRateUs();
    Close(rateUsFiveStar);
}

void RateUsScript::noRateButtonClick() {
    Preferences::Instance().SetRate_game(0);
    Close(rateUsFiveStar);
}

void RateUsScript::neverRateButtonClick() {
    engine::PreferenceStore& store = DataManager::Store();
    store.SetInt(alreadyLikeGame.key, 1);
    store.SetInt(alreadyRated.key, 1);
    store.Flush();
    // Drops both the delayed second question and a waiting dialog, so neither can appear after the
    // refusal.
    CancelInvoke("DelayRate5Star");
    _pending = nullptr;
    Close(rateUsFiveStar);
    Close(likeGame);
    gameObject().SetActive(false);
}

void RateUsScript::ShowRateUs() {
    // The order matters: calling an empty std::function would throw, so it is tested before use.
    if (!openAddress || storePageAddress.empty() || !openAddress(storePageAddress)) {
        engine::EngineLog().Warning("The store page could not be opened: " + storePageAddress);
    }
}

void RateUsScript::DelayRate5Star() {
    Ask(rateUsFiveStar);
}

} // namespace Helpers
