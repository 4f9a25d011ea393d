#include "ui/ClosablePanel.h"

#include "engine/Button.h"
#include "engine/World.h"
#include "ui/SoundManager.h"

namespace UiScripts {

namespace {
// Only an order between panels is needed, never a time.
std::uint64_t gOpenings = 0;
} // namespace

void ClosablePanel::OnEnable() {
    _openedAt = ++gOpenings;
    _openSoundDue = true;
}

void ClosablePanel::Update() {
    if (_openSoundDue) {
        _openSoundDue = false;
        if (auto* sound = SoundManager::Instance) {
            sound->PlayPanelSound(true);
        }
    }
}

void ClosablePanel::OnDisable() {
    // Panels built open and hidden within one frame (setting up a scene) were never seen.
    const bool seen = !_openSoundDue;
    _openSoundDue = false;
    // A scene being torn down is no player closing a panel.
    if (auto* sound = SoundManager::Instance; seen && sound != nullptr && sound->gameObject().ActiveInHierarchy()) {
        sound->PlayPanelSound(false);
    }
}

ClosablePanel* ClosablePanel::Top(const engine::World& world) {
    ClosablePanel* top = nullptr;
    for (ClosablePanel* panel : world.FindObjectsOfType<ClosablePanel>()) {
        if (top == nullptr || panel->OpenedAt() > top->OpenedAt()) {
            top = panel;
        }
    }
    return top;
}

bool ClosablePanel::Close() {
    return closeButton != nullptr && closeButton->Click();
}

} // namespace UiScripts
