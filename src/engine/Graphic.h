#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

// Something a canvas draws in its object's rectangle. Alpha is the colour's w.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    // Takes pointer input: blocks clicks behind it and lets its button be clicked.
    bool raycastTarget = true;
    bool enabled = true;
};

} // namespace engine
