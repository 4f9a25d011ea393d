#pragma once

#include "engine/Behaviour.h"

#include <cstdint>

namespace engine {
class Button;
class World;
} // namespace engine

namespace UiScripts {

// A panel that Esc closes, by pressing the panel's own dismiss button, so that the key
// does exactly what that button does (a reward is still collected, a shop still closes).
class ClosablePanel : public engine::Behaviour {
public:
    engine::Button* closeButton = nullptr;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    // Orders open panels: the one opened last is on top.
    std::uint64_t OpenedAt() const { return _openedAt; }
    // False when the dismiss button cannot be pressed now.
    bool Close();
    // The open panel that is on top (opened last), or null with none open.
    static ClosablePanel* Top(const engine::World& world);

private:
    std::uint64_t _openedAt = 0;
    bool _openSoundDue = false; // opened, its sound plays on its first frame shown
};

} // namespace UiScripts
