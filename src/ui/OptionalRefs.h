#pragma once

#include "engine/GameObject.h"
#include "engine/Text.h"

#include <string>
#include <utility>

namespace UiScripts {

// A scene may leave any of the HUD's references unset (tests build parts of
// it); these do nothing then.
inline void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

inline void SetText(engine::Text* text, std::string value) {
    if (text != nullptr) {
        text->text = std::move(value);
    }
}

} // namespace UiScripts
