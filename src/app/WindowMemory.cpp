/*
 * Maps a window placement to and from six integer preferences. Load and Save share the same key
 * constants, so both sides must change together when a field is added.
 */
#include "app/WindowMemory.h"

#include "economy/KeyRegistry.h"
#include "engine/PreferenceStore.h"

namespace app {

namespace {
constexpr auto kWidth = KeyRegistry::Int("WindowWidth");
constexpr auto kHeight = KeyRegistry::Int("WindowHeight");
constexpr auto kHasPosition = KeyRegistry::Int("WindowHasPosition");
constexpr auto kX = KeyRegistry::Int("WindowX");
constexpr auto kY = KeyRegistry::Int("WindowY");
constexpr auto kFullscreen = KeyRegistry::Int("WindowFullscreen");
} // namespace

std::optional<engine::WindowPlacement> WindowMemory::Load(const engine::PreferenceStore& store) {
    engine::WindowPlacement p;
    p.width = store.GetInt(kWidth.key, kWidth.def);
    p.height = store.GetInt(kHeight.key, kHeight.def);
    // A width or height of zero or less rejects the whole record, position and fullscreen
    // included: 1280 by 0 gives nothing.
    if (p.width <= 0 || p.height <= 0) {
        return std::nullopt;
    }
    // Kept as its own flag because no coordinate can stand for "unknown": x and y are passed on
    // unchecked, zero and negative included.
    p.hasPosition = store.GetInt(kHasPosition.key, kHasPosition.def) != 0;
    p.x = store.GetInt(kX.key, kX.def);
    p.y = store.GetInt(kY.key, kY.def);
    p.fullscreen = store.GetInt(kFullscreen.key, kFullscreen.def) != 0;
    return p;
}

void WindowMemory::Save(engine::PreferenceStore& store, const engine::WindowPlacement& placement) {
    store.SetInt(kWidth.key, placement.width);
    store.SetInt(kHeight.key, placement.height);
    store.SetInt(kHasPosition.key, placement.hasPosition ? 1 : 0);
    store.SetInt(kX.key, placement.x);
    store.SetInt(kY.key, placement.y);
    store.SetInt(kFullscreen.key, placement.fullscreen ? 1 : 0);
}

} // namespace app
