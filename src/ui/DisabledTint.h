#pragma once

#include "engine/Behaviour.h"

#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace engine {
class Graphic;
class Selectable;
} // namespace engine

namespace UiScripts {

// Dims the labels and icons inside a control while it is not interactable.
// The control tints only its own graphic, and a button whose price and icon
// stay bright does not read as disabled.
class DisabledTint : public engine::Behaviour {
public:
    // Alpha the inner graphics keep while the control is disabled.
    float disabledAlpha = 0.45f;

    void Start() override;
    void LateUpdate() override;

private:
    void Apply(bool interactable);

    engine::Selectable* _control = nullptr;
    std::vector<std::pair<engine::Graphic*, glm::vec4>> _graphics;
    bool _shownInteractable = true;
};

} // namespace UiScripts
