#pragma once

#include "engine/Event.hpp"
#include "engine/Selectable.h"

namespace engine {

// A value between minValue and maxValue, set by dragging along the object's
// rectangle from left (min) to right (max) or from code.
class Slider : public Cloneable<Slider, Selectable> {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Called with the new value whenever it changes.
    Event<float> onValueChanged;

    float Value() const { return _value; }
    // Clamps (and rounds with wholeNumbers); notifies only on a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

private:
    float Constrain(float value) const;
    float _value = 0.0f;
};

} // namespace engine
