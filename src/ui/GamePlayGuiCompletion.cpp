// The end of a landmark on the game screen: the ornament panel, the completion
// effect, tap-to-continue and the prestige choice after the last landmark.
#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingOrnamentScript.h"
#include "economy/EarnedUpgradeTime.h"
#include "economy/Preferences.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "ui/GamePlayGui.h"
#include "ui/OptionalRefs.h"
#include "ui/ResetData.h"

#include <cmath>
#include <sstream>

namespace UiScripts {

using Managers::GameManager;

namespace {

// Looked up again on each call because a landmark brings its own script. Null when there is no
// building manager or when the manager holds no ornament script, so callers check it first.
BuildingScripts::BuildingOrnamentScript* Ornaments() {
    auto* manager = BuildingScripts::BuildingManagerScript::Instance;
    return manager != nullptr ? manager->ornamentScript : nullptr;
}

int OrnamentCount(const BuildingScripts::BuildingOrnamentScript& script) {
    return static_cast<int>(script.ornamentsList.size());
}

// A percentage as the panel writes it: 25, 12.5.
std::string Percent(float p) {
    // Default stream formatting drops trailing zeros, so 25 gives "25" where std::to_string would
    // give "25.000000".
    std::ostringstream out;
    out << p;
    return out.str();
}

} // namespace

void GamePlayGui::HideUiOnBuildingComplete() {
    SetActive(bottomPanel, false);
    SetActive(otherPanel, false);
    // A level-up or shop panel left open would keep the slot from the ornament panel.
    HidePopUp();
    SetActive(otherPanel, false);
}

// A landmark without a script, or with an empty ornament list, counts as fully owned. Otherwise
// ShowOrnamentPanelOnBuildingComplete would hold the player at a panel with nothing to add.
bool GamePlayGui::AllOrnamentsOwned() const {
    const auto* script = Ornaments();
    if (script == nullptr) {
        return true;
    }
    for (int i = 0; i < OrnamentCount(*script); ++i) {
        if (!script->IsOrnamentOwned(i)) {
            return false;
        }
    }
    return true;
}

// Reached from ShowOrnamentPanelOnBuildingComplete when nothing is left to add, and from
// HideOrnamentPanel once the last ornament is owned. The flag is set before anything else, so a
// second call neither repeats the effect nor schedules a second panel.
void GamePlayGui::FinishLandmark() {
    if (_isAllDone) {
        return; // the effect runs once per landmark
    }
    _isAllDone = true;
    CancelInvoke("IsNewOrnamentAvailable");
    if (GameManager* gm = GameManager::Instance) {
        gm->ShowCompleteEffect();
    }
    // The delay leaves the completion effect on screen before a panel covers it.
    Invoke("ShowTapToContinuePanel", tapPanelDelay, [this] { ShowTapToContinuePanel(); });
}

void GamePlayGui::ShowOrnamentPanelOnBuildingComplete() {
    if (BuildingCompleted() && AllOrnamentsOwned()) {
        FinishLandmark();
        return;
    }
    // Without a back button the only way on is to add the remaining ornaments; UnlockNewOrnament
    // then closes the panel through OnOrnamentBackButtonClick.
    SetActive(ornamentBackButton, false);
    // OnOrnamentButtonClick gives up while any panel is in the slot, so the slot is emptied first.
    HidePopUp();
    OnOrnamentButtonClick();
}

void GamePlayGui::ShowTapToContinuePanel() {
    // ShowPopUp refuses a second panel, so whatever opened during the delay has to go first.
    HidePopUp();
    const GameManager* gm = GameManager::Instance;
    // Reads as (gm exists and CanResetData) ? prestige : tap-to-continue, so without a game
    // manager the player gets the tap-to-continue panel.
    engine::GameObject* panel = gm != nullptr && gm->CanResetData ? prestigePanel : tapToContinuePanel;
    if (panel != nullptr) {
        ShowPopUp(*panel);
    }
}

void GamePlayGui::ShowPrestigeWindows() {
    if (prestigePanel != nullptr) {
        ShowPopUp(*prestigePanel);
    }
}

// A null scene means the game scene, loaded asynchronously by its index; a name is loaded
// directly. The building is unloaded before either load starts.
void GamePlayGui::LeaveFor(const char* scene) {
    if (GameManager* gm = GameManager::Instance) {
        gm->UnloadResourceBuilding(); // shows the loading overlay too
    }
    if (scene == nullptr) {
        world().scenes().LoadSceneAsync(1); // the game scene, which opens the next landmark
    } else {
        world().scenes().LoadScene(scene);
    }
    HidePopUp();
}

void GamePlayGui::OnTapToContinueClick() {
    LeaveFor(nullptr);
}

void GamePlayGui::Get50PercentPrestige() {
    // Kept as an earned factor: the remote settings rewrite the tuned value at launch.
    EarnedUpgradeTime::Earn(0.8f);
    LeaveFor(ResetData::sceneName);
}

void GamePlayGui::GetGemsAsPrestige() {
    HidePopUp();
    if (GameManager* gm = GameManager::Instance) {
        gm->UpdateDiamonds(prestigeGems);
        // The reset keeps the gems; they reach the disk before the reset scene runs.
        gm->SaveData();
    }
    LeaveFor(ResetData::sceneName);
}

// ---- ornament panel ----

void GamePlayGui::IsNewOrnamentAvailable() {
    // Once the building is complete the ornament panel is opened for the player, so the check
    // cancels its own schedule and the marker is no longer updated.
    if (BuildingCompleted()) {
        CancelInvoke("IsNewOrnamentAvailable");
        return;
    }
    auto* script = Ornaments();
    if (script == nullptr) {
        return;
    }
    for (int i = 0; i < OrnamentCount(*script); ++i) {
        if (script->IsOrnamentOwned(i)) {
            SetActive(newAvailableObject, false);
        } else if (script->IsOrnamentAvailable(i)) {
            SetActive(newAvailableObject, true);
        }
    }
}

void GamePlayGui::OnOrnamentButtonClick() {
    // Does nothing while another panel is open, and then leaves the "new" marker as it was.
    if (!_popUpStack.empty() || ornamentPanel == nullptr) {
        return;
    }
    SetActive(newAvailableObject, false);
    // The rows are redrawn before the panel is shown, so it opens with the current ownership and
    // progress.
    UpdateOrnamentPanelUi();
    ShowPopUp(*ornamentPanel);
}

// Walks the panel's button slots, not the ornaments. With 5 slots and 3 ornaments, slots 0 to 2
// are filled and the rows of slots 3 and 4 are hidden. An ornament beyond the last slot has no
// row.
void GamePlayGui::UpdateOrnamentPanelUi() {
    auto* script = Ornaments();
    const int ornaments = script != nullptr ? OrnamentCount(*script) : 0;
    for (std::size_t slot = 0; slot < ornamentBuyButtons.size(); ++slot) {
        const int i = static_cast<int>(slot);
        engine::Button* button = ornamentBuyButtons[slot];
        // The text lists may be shorter than the button list; a slot without its text gets null
        // and the rest of the row is still drawn.
        engine::Text* price = slot < ornamentPriceText.size() ? ornamentPriceText[slot] : nullptr;
        engine::Text* notify = slot < notifyText.size() ? notifyText[slot] : nullptr;
        engine::Text* name = slot < ornamentNameText.size() ? ornamentNameText[slot] : nullptr;
        // The row is the button's parent object, so hiding it takes the button away with it.
        engine::GameObject* row = button != nullptr && button->transform().Parent() != nullptr
                                      ? &button->transform().Parent()->gameObject()
                                      : nullptr;
        SetActive(row, i < ornaments);
        // Also guards the script pointer: with no script the count is 0, every slot leaves here,
        // and the code below can use script unchecked.
        if (i >= ornaments || button == nullptr) {
            continue;
        }
        // An ornament with no progress entry is shown as needing 0%.
        const float p =
            i < static_cast<int>(script->progressValue.size()) ? script->progressValue[slot] : 0.0f;
        if (name != nullptr && slot < script->ornamentsName.size()) {
            name->text = script->ornamentsName[slot];
        }
        // Written for every used slot; the owned case below replaces it and the available case
        // hides it.
        SetText(notify, Percent(p) + "% Advancement Required.");
        // Ownership is tested before availability, so an ornament already added is drawn as
        // "Added" whatever IsOrnamentAvailable says about it.
        if (script->IsOrnamentOwned(i)) {
            SetText(price, "Added");
            if (price != nullptr) {
                price->color = glm::vec4(225.0f / 255.0f);
            }
            button->interactable = true;
            button->normalColor = {0.5f, 0.5f, 0.5f, 1.0f};
            SetText(notify, "Added To Building");
            SetActive(notify != nullptr ? &notify->gameObject() : nullptr, true);
        } else if (script->IsOrnamentAvailable(i)) {
            button->interactable = true;
            SetActive(notify != nullptr ? &notify->gameObject() : nullptr, false);
            SetText(price, "Add");
        } else {
            // Locked: the button is disabled and both texts name the progress needed, for example
            // "Req. 12.5%" beside "12.5% Advancement Required."
            button->interactable = false;
            SetActive(notify != nullptr ? &notify->gameObject() : nullptr, true);
            SetText(price, "Req. " + Percent(p) + "%");
        }
        SetActive(price != nullptr ? &price->gameObject() : nullptr, true);
    }
}

void GamePlayGui::UnlockNewOrnament(int index) {
    if (auto* script = Ornaments()) {
        if (!script->IsOrnamentAvailable(index)) {
            return; // a press on a locked slot, or one the panel no longer offers
        }
        // Each landmark brings its own script; it reports through the screen's wiring.
        if (!script->reportOrnamentPurchased) {
            script->reportOrnamentPurchased = reportOrnamentPurchased;
        }
        script->UnlockNewOrnament(index);
    }
    // Redrawn after the unlock, because the panel may stay open and must then show the new state.
    UpdateOrnamentPanelUi();
    // Acts as a press on back: during construction the panel closes, after completion it closes
    // only if this was the last ornament.
    OnOrnamentBackButtonClick();
    SetActive(newAvailableObject, false);
}

void GamePlayGui::OnOrnamentBackButtonClick() {
    if (!BuildingCompleted()) {
        HidePopUp();
        return;
    }
    HideOrnamentPanel();
}

// The exit used after completion. With 2 of 3 ornaments owned it returns and the panel stays;
// adding the third closes it and starts FinishLandmark.
void GamePlayGui::HideOrnamentPanel() {
    if (!AllOrnamentsOwned()) {
        return; // the panel stays open until every ornament is added
    }
    HidePopUp();
    FinishLandmark();
}

} // namespace UiScripts
