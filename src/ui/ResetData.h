#pragma once

#include "engine/Behaviour.h"

class DataManager;

namespace UiScripts {

// The behaviour of the reset scene, which the prestige choices open after the last
// landmark: it sends the player back to the first landmark and then opens the game
// scene again. Gems, settings and every other key stay; with the save marker at 0 the
// next start takes the fresh-start path and ignores the rest of the old play state.
class ResetData : public engine::Behaviour {
public:
    static constexpr const char* sceneName = "ResetScene";
    static constexpr int sceneBuildIndex = 3; // after the first scene, the game and the loader
    // The copy of the store written just before a reset, beside the store's file.
    static constexpr const char* backupSuffix = ".before-reset";

    void OnEnable() override;

    // The reset itself: a copy of the store, then the keys it clears, flushed together.
    static void Reset(DataManager& data);
};

} // namespace UiScripts
