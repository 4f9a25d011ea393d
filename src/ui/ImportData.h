#pragma once

#include "engine/Behaviour.h"

#include <filesystem>
#include <string>

namespace UiScripts {

// The behaviour of the import scene, which the settings panel opens to bring back an
// exported save while the game runs. The game scene is gone by then (its last save
// made), so nothing writes the old play state over the new one: it keeps a copy of the
// store, replaces the store with the file's keys and opens the game scene again. A file
// that cannot be read changes nothing and the game opens as it was.
class ImportData : public engine::Behaviour {
public:
    static constexpr const char* sceneName = "ImportScene";
    static constexpr int sceneBuildIndex = 5; // after the world viewer
    // The file the scene imports: the one "Export save" writes.
    static std::filesystem::path File();

    void OnEnable() override;

    // The import itself: a copy of the store, then the file's keys in one transaction.
    // Empty on success, else why nothing was changed.
    static std::string Import(const std::filesystem::path& file);
};

} // namespace UiScripts
