#pragma once

#include "engine/Behaviour.h"
#include "rewards/OfflinePayout.h"

#include <string>

namespace engine {
class Text;
}

namespace UiScripts {

class GamePlayGui;

// The welcome-back panel, on its backdrop: the time away, the money and gems earned
// meanwhile, the cap ("max 8h"), COLLECT and the rewarded-video COLLECT x2. It opens
// through the pop-up slot; the offline bonus manager decides when and pays.
class WelcomeBackPanel : public engine::Behaviour {
public:
    GamePlayGui* gui = nullptr;
    engine::Text* awayText = nullptr;
    engine::Text* moneyText = nullptr;
    engine::Text* gemsText = nullptr;
    engine::Text* capText = nullptr;
    engine::Text* doubleMoneyText = nullptr;

    // Fills the texts and opens the panel; refreshes them when it is already open. False
    // when another panel holds the slot.
    bool Show(const OfflinePayout& payout, int capHours);
    // Closes it with the coin burst (and the gems' icons when gems were paid).
    void Hide(bool gemsPaid);
    bool IsOpen() const;

    // "1h 05m", "9m 59s", "11s".
    static std::string AwayText(double seconds);

private:
    void Fill(const OfflinePayout& payout, int capHours);
};

} // namespace UiScripts
