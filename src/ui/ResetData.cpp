#include "ui/ResetData.h"

#include "economy/DataManager.h"
#include "economy/KeyRegistry.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace UiScripts {

namespace {
constexpr auto tutorialKey = KeyRegistry::Int("tutorial");
// The brick lists a landmark may have.
constexpr int resetBrickLists = 4;
} // namespace

void ResetData::OnEnable() {
    if (DataManager::Instance == nullptr) {
        engine::CrashLog().Error("Exception occur at ResetData no saved state in the reset scene");
        return;
    }
    Reset(*DataManager::Instance);
    world().scenes().LoadScene(1); // the game scene, now on the first landmark
}

void ResetData::Reset(DataManager& data) {
    engine::PreferenceStore& store = DataManager::Store();
    // What the player had before the prestige stays on disk until the next reset.
    if (const std::string why = store.WriteCopy(backupSuffix); !why.empty()) {
        engine::CrashLog().Error("Exception occur at ResetData backup " + why);
    }
    for (int i = 0; i < resetBrickLists; ++i) {
        data.CurrentBrickIndex(i, 0);
    }
    data.SetCurrentWorkingIndex(0);
    data.SetIsFirstTimeStart(0);
    store.SetInt(tutorialKey.key, 1);
    store.Flush();
}

} // namespace UiScripts
