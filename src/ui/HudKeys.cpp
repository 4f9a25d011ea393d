#include "ui/HudKeys.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "ui/ClosablePanel.h"

namespace UiScripts {

void HudKeys::Update() {
    const engine::Input& input = engine::Input::Of(world());
    ClosablePanel* open = ClosablePanel::Top(world());
    if (input.GetKeyDown(engine::Key::Escape)) {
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
    const std::pair<engine::Key, engine::Button*> upgrades[] = {{engine::Key::Alpha1, earningButton},
                                                                {engine::Key::Alpha2, speedButton},
                                                                {engine::Key::Alpha3, countButton}};
    for (const auto& [key, button] : upgrades) {
        if (button != nullptr && input.GetKeyDown(key)) {
            button->Click();
        }
    }
}

} // namespace UiScripts
