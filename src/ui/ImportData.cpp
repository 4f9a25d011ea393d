/*
 * Replaces the running game's store with an exported save and goes back to the game scene. Import
 * reports by its return text: empty means done, anything else is the reason, which OnEnable logs.
 * The scene is loaded either way, so a failed import does not leave the player stranded here.
 */
#include "ui/ImportData.h"

#include "economy/DataManager.h"
#include "economy/Preferences.h"
#include "economy/SaveFile.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "ui/SettingsPanel.h"

namespace UiScripts {

std::filesystem::path ImportData::File() {
    return SettingsPanel::saveFolder / SettingsPanel::exportFileName;
}

void ImportData::OnEnable() {
    if (const std::string why = Import(File()); !why.empty()) {
        engine::CrashLog().Error("Exception occur at ImportData nothing was imported: " + why);
    }
    world().scenes().LoadScene(1); // the game scene, on the imported play state
}

std::string ImportData::Import(const std::filesystem::path& file) {
    std::string error;
    // Read in full before the store is touched, so a bad file ends the import early.
    const auto values = SaveFile::ReadFile(file, error);
    if (!values) {
        return file.filename().string() + " " + error;
    }
    engine::PreferenceStore& store = DataManager::Store();
    // Pending changes are written before the copy is made, and ReplaceAll is reached only once
    // both have succeeded.
    if (!store.Flush()) {
        return "the current save could not be written first (" + store.FlushProblem() + ")";
    }
    const auto kept = store.KeepCopy("import", error);
    if (!kept) {
        return "the current save could not be kept (" + error + ")";
    }
    store.ReplaceAll(*values);
    if (!store.Flush()) {
        return "the save could not be written (" + store.FlushProblem() + ")";
    }
    // The tunable settings are read again from the new keys on their next use.
    Preferences::DestroyInstance();
    engine::EngineLog().Info("Imported the save from " + file.string() + "; the save before is kept as " +
                             kept->string());
    return {};
}

} // namespace UiScripts
