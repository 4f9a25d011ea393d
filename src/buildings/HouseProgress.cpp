/*
 * Sets up a landmark card by comparing its index with the current landmark's: a lower one is
 * completed, an equal one in progress, a higher one locked. OnEnable makes that choice, and
 * LateUpdate keeps recomputing the progress of the card in progress. Both write the fields first
 * and then call Apply, which copies them to whichever widgets exist.
 */
#include "buildings/HouseProgress.h"

#include "buildings/WorkSite.h"
#include "economy/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace UiScripts {

void HouseProgress::Show(engine::GameObject* o, bool on) {
    if (o != nullptr) {
        o->SetActive(on);
    }
}

void HouseProgress::OnEnable() {
    // Without a DataManager the current index is 0, so card 0 counts as in progress and higher
    // ones as locked.
    const int current = DataManager::Instance != nullptr ? DataManager::Instance->CurrentWorkingIndex() : 0;
    const bool locked = index > current;
    Show(idLocked, locked);
    Show(idUnlocked, !locked);
    txtMyIDColor = locked ? grey : white;
    Show(activePanel, !locked);
    Show(deactivePanel, locked);
    Show(completed, index < current);
    Show(workerCount, index == current);
    _canUpdate = index == current;
    if (index < current) {
        fillBar = 1.0f;
        fillImageHouse = 1.0f;
    }
    // This must follow the choice above, because it hides panels that were just shown and stops
    // LateUpdate from refreshing the card.
    if (unavailable) {
        Show(activePanel, false);
        Show(deactivePanel, false);
        Show(workerCount, false);
        _canUpdate = false;
    }
    Show(unavailablePanel, unavailable);
    // Cards that are not in progress get no refresh from LateUpdate, so their widgets are filled
    // here.
    Apply();
}

void HouseProgress::Apply() {
    if (fillBarImage != nullptr) {
        fillBarImage->SetFillAmount(fillBar);
    }
    if (houseImage != nullptr) {
        // A locked landmark's picture stays dim until its turn comes.
        houseImage->color = txtMyIDColor == grey ? glm::vec4(0.35f, 0.35f, 0.4f, 1.0f) : glm::vec4(1.0f);
    }
    if (nameLabel != nullptr) {
        nameLabel->text = txtName;
    }
    if (countLabel != nullptr) {
        countLabel->text = employeeCountText;
    }
    if (idLabel != nullptr) {
        idLabel->text = txtMyID;
        idLabel->color = txtMyIDColor;
    }
}

void HouseProgress::LateUpdate() {
    auto* gm = Managers::WorkSite::Current;
    if (!_canUpdate || gm == nullptr) {
        return;
    }
    employeeCountText = std::to_string(gm->UnlockedWorkers()) + "/" + std::to_string(gm->MaxWorkers());
    _multiValue = 0;
    for (const auto& record : gm->bricks) {
        _multiValue += record.currentBrickIndex;
    }
    const int total = gm->GetTotalBricksCount();
    // Group indexes of 30 and 20 with a total of 200 give 0.25. Dividing the integers would give 0
    // until the total is reached, and a total of 0 leaves the bar empty.
    _value = total > 0 ? static_cast<float>(_multiValue) / static_cast<float>(total) : 0.0f;
    fillBar = _value;
    fillImageHouse = _value;
    Apply();
}

void HouseProgress::OnClickWorldItem() {
    if (unavailable) {
        return;
    }
    if (auto* gm = Managers::WorkSite::Current) {
        gm->UnloadResourceBuilding();
    }
    if (DataManager::Instance != nullptr) {
        DataManager::Instance->SetWorldClickIndex(index);
    }
    world().scenes().LoadScene("worldScene");
}

} // namespace UiScripts
