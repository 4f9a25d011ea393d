/*
 * Colours the label by its button's state on enabling, then switches it to `enableColor` once per
 * enabling, when the reward button has a video loaded.
 */
#include "ui/TextColorSetter.h"

#include "engine/Button.h"
#include "engine/Text.h"
#include "rewards/RewardButton.h"

void TextColorSetter::OnEnable() {
    if (childText != nullptr) {
        childText->color = button != nullptr && button->interactable ? enableColor : disableColor;
    }
}

void TextColorSetter::Update() {
    if (once || rewardButton == nullptr || !rewardButton->rvLoaded) {
        return;
    }
    once = true;
    if (childText != nullptr) {
        childText->color = enableColor;
    }
}
