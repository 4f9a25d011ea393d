/*
 * Bounds an image's fill and copies its sprite's size to the rectangle.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

// NaN is tested first because clamp would return it unchanged.
void Image::SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (auto* rect = gameObject().GetComponent<RectTransform>(); rect != nullptr && sprite.size() > 0) {
        rect->sizeDelta = spriteSize;
    }
}

} // namespace engine
