#pragma once

#include "engine/Event.hpp"
#include "engine/Selectable.h"

namespace engine {

// Calls its listeners when the pointer is pressed and released on it.
class Button : public Cloneable<Button, Selectable> {
public:
    Event<> onClick;

    // A click from code (scripts, tests); false when the button is not
    // interactable or not active, as a player could not click it either.
    bool Click();
};

} // namespace engine
