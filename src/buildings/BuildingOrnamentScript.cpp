/*
 * Keeps track of which ornaments of a landmark are owned and shows them. Ownership is an integer
 * in the preference store, and the objects' active state follows from it: Start first moves old
 * keys to the current form, then shows what is owned. UnlockNewOrnament writes the same keys and
 * ResetOrnaments removes them. Availability is a separate question, worked out from the bricks
 * placed at the current work site.
 */
#include "buildings/BuildingOrnamentScript.h"

#include "buildings/BuildingOrderManager.h"
#include "buildings/WorkSite.h"
#include "economy/DataManager.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Transform.h"

#include <charconv>

namespace BuildingScripts {

void BuildingOrnamentScript::AppendOwner(std::string& out) const {
    // Every landmark names its ornament object alike; the landmark's own root name
    // ("Building-3") in front keeps one landmark's keys from being another's.
    const engine::Transform* root = &transform();
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    // When this object is itself the root, its name is added only once.
    if (root != &transform()) {
        out += root->gameObject().Name();
    }
    out += gameObject().Name();
}

// The returned reference points to the shared _key, which the next call overwrites. Use it at
// once, or take the copy that Key returns.
const std::string& BuildingOrnamentScript::KeyOf(int index) const {
    // Built in one reused string: the HUD asks about every ornament every other second.
    _key.assign(ornamentKeyPrefix);
    AppendOwner(_key);
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    // to_chars writes no terminating zero, so the digits are appended by range.
    _key.append(digits, end);
    return _key;
}

std::string BuildingOrnamentScript::Key(int index) const { return KeyOf(index); }

std::string BuildingOrnamentScript::LegacyKey(int index) const {
    return std::string(ornamentKeyPrefix) + gameObject().Name() + std::to_string(index);
}

void BuildingOrnamentScript::AdoptLegacyKeys() {
    auto& store = DataManager::Store();
    bool changed = false;
    for (std::size_t i = 0; i < ornamentsList.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string legacy = LegacyKey(index);
        // For an object without a parent both forms are equal. Going on would then delete the live
        // key, so such an entry is skipped.
        if (legacy == Key(index) || !store.HasKey(legacy)) {
            continue;
        }
        // Keys of earlier versions belong to the landmark under construction: every
        // finished landmark cleared its own.
        if (!store.HasKey(Key(index))) {
            store.SetInt(Key(index), store.GetInt(legacy, 0));
        }
        store.DeleteKey(legacy);
        changed = true;
    }
    if (changed) {
        store.Flush();
    }
}

void BuildingOrnamentScript::Start() {
    if (Managers::BuildingOrderManager::flagIsWorldWindow) {
        return;
    }
    // Must come before the unlock check, which looks only at the new keys.
    AdoptLegacyKeys();
    CheckIsOrnamentUnlocked();
    // The ornament panel of the gameplay screen reads `ornamentsName` when it redraws.
}

bool BuildingOrnamentScript::IsOrnamentOwned(int index) const {
    // Only an exact 1 counts as owned; a missing key reads as 0.
    return DataManager::Store().GetInt(KeyOf(index), 0) == 1;
}

bool BuildingOrnamentScript::IsOrnamentAvailable(int index) {
    auto* gm = Managers::WorkSite::Current;
    if (gm == nullptr || index < 0 || index >= static_cast<int>(progressValue.size())) {
        return false;
    }
    // A completed building makes every valid index available, whatever the brick counts say.
    if (gm->IsBuildingCompleted()) {
        return true;
    }
    // Recounted from zero on each call, so _value holds the latest total of placed bricks.
    _value = 0;
    for (const auto& record : gm->bricks) {
        _value += record.currentBrickIndex;
    }
    const int total = gm->GetTotalBricksCount();
    if (total <= 0) {
        return false;
    }
    // Computed in double so the fraction survives: 30 of 120 bricks is 25.0 percent, which makes
    // an ornament with a progress value of 25 available, but not one with 26.
    const double placedPercent = static_cast<double>(_value) * 100.0 / static_cast<double>(total);
    return progressValue[static_cast<std::size_t>(index)] <= placedPercent;
}

void BuildingOrnamentScript::UnlockNewOrnament(int index) {
    if (index < 0 || index >= static_cast<int>(ornamentsList.size())) {
        return;
    }
    auto& store = DataManager::Store();
    const std::string key = Key(index);
    // Any stored value other than 0 stops here, so a repeated call neither writes nor reports the
    // purchase again.
    if (store.GetInt(key, 0) != 0) {
        return;
    }
    if (engine::GameObject* o = ornamentsList[static_cast<std::size_t>(index)]) {
        o->SetActive(true);
    }
    // Stored and flushed before the report goes out, so the ownership is already saved when the
    // callback runs. An empty slot is stored as well and reported with an empty name.
    store.SetInt(key, 1);
    store.Flush();
    if (reportOrnamentPurchased) {
        const int worldNumber =
            Managers::WorkSite::Current != nullptr ? Managers::WorkSite::Current->GetCurrentWorld() : 0;
        engine::GameObject* o = ornamentsList[static_cast<std::size_t>(index)];
        reportOrnamentPurchased(worldNumber, o != nullptr ? o->Name() : std::string());
    }
}

void BuildingOrnamentScript::CheckIsOrnamentUnlocked() {
    for (std::size_t i = 0; i < ornamentsList.size(); ++i) {
        if (ornamentsList[i] != nullptr && IsOrnamentOwned(static_cast<int>(i))) {
            ornamentsList[i]->SetActive(true);
        }
    }
}

// Removes only the stored ownership; ornaments already on show stay active.
void BuildingOrnamentScript::ResetOrnaments() {
    auto& store = DataManager::Store();
    for (std::size_t i = 0; i < ornamentsList.size(); ++i) {
        const std::string key = Key(static_cast<int>(i));
        if (store.HasKey(key)) {
            store.DeleteKey(key);
        }
    }
}

// Shows every ornament without asking the store, as Start does nothing in world-map mode.
void BuildingOrnamentScript::ShowOrnamentsInWorldScene() {
    for (engine::GameObject* o : ornamentsList) {
        if (o != nullptr) {
            o->SetActive(true);
        }
    }
}

} // namespace BuildingScripts
