/*
 * Keeps a number between two limits: both setters go through Constrain, and SetValue also raises
 * the change event.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Constrain(float value) const {
    // The limits may be given in reverse, but std::clamp needs them in order.
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    if (std::isnan(value)) {
        value = lo;
    }
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    float v = Constrain(value);
    if (v == _value) {
        return;
    }
    _value = v;
    onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float value) { _value = Constrain(value); }

float Slider::NormalizedValue() const {
    float range = maxValue - minValue;
    // Equal limits give 0 instead of a division by zero; 15 between 10 and 20 gives 0.5.
    return range == 0.0f ? 0.0f : (_value - minValue) / range;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + std::clamp(fraction, 0.0f, 1.0f) * (maxValue - minValue));
}

} // namespace engine
