#include "app/AdPlayer.h"

#include "ads/AdsIntegration.h"
#include "engine/Button.h"
#include "engine/World.h"
#include "ui/AdScreen.h"

namespace app {

void AdPlayer::Step(engine::World& world) {
    const AdsIntegration* ads = AdsIntegration::Instance;
    if (ads == nullptr || !ads->AdOnScreen() || _outcome == "hold") {
        return;
    }
    auto* screen = world.FindObjectOfType<UiScripts::AdScreen>();
    if (screen == nullptr || !screen->Showing()) {
        return;
    }
    const bool rewarded = screen->Format() == SDKBundle::AdType::REWARDEDVIDEO;
    auto press = [](engine::Button* button) { return button != nullptr && button->Click(); };
    if (_outcome == "fail") {
        screen->FailPlayback();
    } else if (_outcome == "close" && rewarded) {
        // The player's way: the close control, then the confirmation.
        if (!press(screen->closeButton) || !press(screen->confirmCloseButton)) {
            return;
        }
    } else {
        // To the end of the countdown; its closing control comes up a frame later.
        screen->SkipToEnd();
        if (!press(rewarded ? screen->continueButton : screen->closeButton)) {
            return;
        }
    }
    _outcome = "finish";
}

} // namespace app
