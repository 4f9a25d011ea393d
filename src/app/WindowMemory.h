#pragma once

#include "engine/WindowPlacement.h"

#include <optional>

namespace engine {
class PreferenceStore;
}

namespace app {

// The window's size, position and fullscreen state, kept in the preference store from
// one launch to the next.
class WindowMemory {
public:
    // What the window was when the game last closed; nothing before the first close.
    static std::optional<engine::WindowPlacement> Load(const engine::PreferenceStore& store);
    static void Save(engine::PreferenceStore& store, const engine::WindowPlacement& placement);
};

} // namespace app
