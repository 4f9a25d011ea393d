#pragma once

#include "engine/Behaviour.h"

namespace UiScripts {

// The way every panel of the screen opens: its dimmed backdrop fades in while its window
// ("Window", the panel's child) grows from `startScale` to full size with an out-back
// ease, overshooting a little before it settles. The window gets round corners and a light
// edge. Lives on the panel's backdrop.
class PopUpWindow : public engine::Behaviour {
public:
    static constexpr float startScale = 0.6f;
    static constexpr float growSeconds = 0.3f;
    static constexpr float fadeSeconds = 0.2f;
    // Reference pixels.
    static constexpr float windowCornerRadius = 36.0f;

    void Awake() override;
    void OnEnable() override;

private:
    float _alpha = -1.0f; // the backdrop's own dimming, read once
};

} // namespace UiScripts
