/*
 * Turns an offline payout into the panel's texts and opens or closes the panel through the GUI's
 * pop-up slot. Show refreshes a panel that is already open, or else needs the slot to be free;
 * Hide empties the slot and starts the reward effects. Whether the panel is open is read from its
 * object's active flag, so there is no second flag to keep in step.
 */
#include "ui/WelcomeBackPanel.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/GamePlayGui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace UiScripts {

std::string WelcomeBackPanel::AwayText(double seconds) {
    // Negative time counts as 0 and fractions are dropped: 3599.9 becomes 3599 and reads "59m
    // 59s".
    const auto total = static_cast<long long>(std::floor(std::max(seconds, 0.0)));
    char text[48];
    if (total >= 3600) {
        std::snprintf(text, sizeof text, "%lldh %02lldm", total / 3600, total % 3600 / 60);
    } else if (total >= 60) {
        std::snprintf(text, sizeof text, "%lldm %02llds", total / 60, total % 60);
    } else {
        std::snprintf(text, sizeof text, "%llds", total);
    }
    return text;
}

void WelcomeBackPanel::Fill(const OfflinePayout& payout, int capHours) {
    if (awayText != nullptr) {
        awayText->text = "You were away " + AwayText(payout.seconds);
    }
    if (moneyText != nullptr) {
        moneyText->text = "$" + payout.money.ToString();
    }
    if (gemsText != nullptr) {
        gemsText->text = std::to_string(payout.gems);
    }
    if (capText != nullptr) {
        capText->text = "max " + std::to_string(capHours) + "h";
    }
    if (doubleMoneyText != nullptr) {
        doubleMoneyText->text = "$" + Money::Multiply(payout.money, 2.0).ToString();
    }
}

bool WelcomeBackPanel::IsOpen() const {
    return gameObject().ActiveSelf();
}

bool WelcomeBackPanel::Show(const OfflinePayout& payout, int capHours) {
    if (IsOpen()) {
        Fill(payout, capHours);
        return true;
    }
    if (gui == nullptr || !gui->IsStackEmpty) {
        return false;
    }
    Fill(payout, capHours);
    gui->ShowPopUp(gameObject());
    // Asked again rather than assumed, so the caller hears true only if the pop-up call activated
    // the panel.
    return IsOpen();
}

void WelcomeBackPanel::Hide(bool gemsPaid) {
    // HidePopUp is not told which panel to close, so a closed panel must not reach it.
    if (!IsOpen() || gui == nullptr) {
        return;
    }
    gui->HidePopUp();
    gui->ShowCoinParticle();
    gui->UpdateDiamonds();
    if (gemsPaid) {
        gui->ShowMoveAbleGems();
    }
}

} // namespace UiScripts
