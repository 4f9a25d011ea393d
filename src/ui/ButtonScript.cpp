/*
 * Counts down a timed button by emptying its ring with a linear tween, then hides the button and
 * reports through onElapsed. OnEnable starts the count and _counting keeps a re-enable from
 * restarting it.
 */
#include "ui/ButtonScript.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace UiScripts {

void ButtonScript::OnEnable() {
    // Shown again while counting (the panel was opened and closed): the ring goes on.
    if (_counting) {
        return;
    }
    _counting = true;
    engine::TweenManager& tweens = world().tweens();
    const void* target = this;
    tweens.Kill(target);
    engine::Image* image = ring;
    if (image != nullptr) {
        image->SetFillAmount(1.0f);
    }
    // Also serves as the timer: without a ring the tween still runs its full time and calls
    // Elapsed.
    engine::DoFloat(
        tweens, target, GetLifetime().Watch(), [image] { return image != nullptr ? image->FillAmount() : 0.0f; },
        [image](float v) {
            if (image != nullptr) {
                image->SetFillAmount(v);
            }
        },
        0.0f, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { Elapsed(); });
}

void ButtonScript::Elapsed() {
    _counting = false;
    // Read before the button is hidden, or the answer would be false every time.
    const bool stillOut = gameObject().ActiveSelf();
    gameObject().SetActive(false);
    if (onElapsed) {
        onElapsed(stillOut);
    }
}

} // namespace UiScripts
