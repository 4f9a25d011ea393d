#include "ui/ClosablePanel.h"

#include "engine/Button.h"
#include "engine/World.h"

namespace UiScripts {

namespace {
// Only an order between panels is needed, never a time.
std::uint64_t gOpenings = 0;
} // namespace

void ClosablePanel::OnEnable() {
    _openedAt = ++gOpenings;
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
