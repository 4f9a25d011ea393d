/*
 * Fills a reward panel with an amount and a picture, and on collect starts the gem flight, redraws
 * the gem counter and hides the panel. It changes no gem total itself; UpdateDiamonds only shows
 * what the game manager holds.
 */
#include "ui/DiamondRewardPanel.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "ui/GamePlayGui.h"

namespace UiScripts {

std::string DiamondRewardPanel::AmountText(int amount) {
    return std::to_string(amount) + "Gems";
}

void DiamondRewardPanel::ShowPanel(int amount, int index) {
    if (gemImage != nullptr && index >= 0 && index < static_cast<int>(gemSprites.size()) &&
        gemSprites[static_cast<std::size_t>(index)] != nullptr) {
        const engine::Image& picture = *gemSprites[static_cast<std::size_t>(index)];
        // The look is copied field by field into the panel's own image, so the chosen entry stays
        // a mere template and is not shown itself.
        gemImage->sprite = picture.sprite;
        gemImage->spriteSize = picture.spriteSize;
        gemImage->color = picture.color;
        const auto* from = picture.gameObject().GetComponent<engine::RectTransform>();
        if (auto* to = gemImage->gameObject().GetComponent<engine::RectTransform>(); from != nullptr && to != nullptr) {
            to->sizeDelta = from->sizeDelta; // the picture's own size
        }
    }
    if (amountText != nullptr) {
        amountText->text = AmountText(amount);
    }
}

void DiamondRewardPanel::OnCollectButtonClick() {
    if (auto* gui = GamePlayGui::Instance) {
        // The gems leave from the picture on the panel, before it closes.
        if (gemImage != nullptr) {
            gui->ShowMoveAbleGems(gemImage->gameObject());
        } else {
            gui->ShowMoveAbleGems();
        }
        gui->UpdateDiamonds();
    }
    // Outside the HUD test, so the panel closes even when there is no HUD to fly the gems.
    HidePanel();
}

void DiamondRewardPanel::HidePanel() {
    gameObject().SetActive(false);
}

} // namespace UiScripts
