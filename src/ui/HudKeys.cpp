/*
 * Polls the keyboard each frame in two stages: a cheap test whether a key of interest went down,
 * then one search for the open panel, whose result decides what the key may do. Escape is settled
 * first and ends the frame's work, so an upgrade key pressed in the same frame is dropped.
 */
#include "ui/HudKeys.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "ui/ClosablePanel.h"

namespace UiScripts {

void HudKeys::Update() {
    const engine::Input& input = engine::Input::Of(world());
    const std::pair<engine::Key, engine::Button*> upgrades[] = {{engine::Key::Alpha1, earningButton},
                                                                {engine::Key::Alpha2, speedButton},
                                                                {engine::Key::Alpha3, countButton}};
    const bool escape = input.GetKeyDown(engine::Key::Escape);
    bool upgradeKey = false;
    for (const auto& [key, button] : upgrades) {
        // A key whose button is not assigned does not count, so it never causes the search below.
        upgradeKey = upgradeKey || (button != nullptr && input.GetKeyDown(key));
    }
    if (!escape && !upgradeKey) {
        return; // finding the open panel walks every object: only when a key asks
    }
    ClosablePanel* open = ClosablePanel::Top(world());
    if (escape) {
        if (open != nullptr) {
            open->Close();
        } else if (quitPanel != nullptr) {
            quitPanel->SetActive(true);
        }
        return;
    }
    if (open != nullptr) {
        return;
    }
    // Upgrade keys that go down in the same frame each click their button, in the order 1, 2, 3.
    for (const auto& [key, button] : upgrades) {
        if (button != nullptr && input.GetKeyDown(key)) {
            button->Click();
        }
    }
}

} // namespace UiScripts
