/*
 * Sends a press to the ad pacing as a request for a rewarded video and, when the pacing calls
 * back, runs the wired grant, logs it and reports its placement. The pacing is looked up through
 * its Instance at each use, so without one a press shows no video and a grant still runs but goes
 * unreported. The availability calls only change how the control looks and what rvLoaded says; a
 * press does not check rvLoaded.
 */
#include "rewards/RewardButton.h"

#include "ads/AdsEventReporter.h"
#include "ads/AdsIntegration.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gameplay/GameManager.h"

#include <string>

RewardButton::~RewardButton() {
    if (AdsIntegration* ads = AdsIntegration::Instance) {
        ads->Forget(*this);
    }
}

void RewardButton::Awake() {
    _button = this;
}

// Bound when enabled rather than at creation, so that a button given after the
// component was added (on an active object) is bound as well.
void RewardButton::OnEnable() {
    // _boundTo remembers which control already has the listener, so disabling and enabling again
    // does not add a second one, which would ask for two videos per press.
    if (myButton != nullptr && _boundTo != myButton) {
        myButton->onClick.AddListener([this] { btnOnClick(); });
        _boundTo = myButton;
    }
}

void RewardButton::btnOnClick() {
    // Once the building is completed, a press hides this object and asks for no video.
    if (const Managers::GameManager* gm = Managers::GameManager::Instance;
        gm != nullptr && gm->IsBuildingCompleted()) {
        engine::EngineLog().Info("Cannot play rewarded Video due to building completion");
        gameObject().SetActive(false);
        return;
    }
    if (AdsIntegration* ads = AdsIntegration::Instance) {
        ads->showRewarded(*_button);
    }
}

void RewardButton::enableMe() {
    if (!enabeState) {
        if (myButton != nullptr) {
            myButton->interactable = true;
        }
    } else {
        engine::EngineLog().Info(gameObject().Name() + " Enable State");
    }
    rvLoaded = true;
}

void RewardButton::disableMe() {
    if (myButton != nullptr) {
        if (!enabeState) {
            myButton->interactable = false;
        } else {
            // Nothing in enableMe shows the object again; in this mode it only updates rvLoaded.
            myButton->gameObject().SetActive(false);
            engine::EngineLog().Info(gameObject().Name() + " Disable State");
        }
    }
    rvLoaded = false;
}

void RewardButton::Rewarded() {
    // The types without a grant do nothing and report nothing.
    const std::string line = RewardLogLine(myRewardType);
    // Stopping here also leaves the counter unchanged when no grant is wired.
    if (line.empty() || !grant) {
        return;
    }
    ++_granted;
    grant();
    engine::EngineLog().Info(line);
    // x2Permanent has a log line but no placement, so it is granted and logged without an event
    // from here.
    const std::string_view placement = RewardPlacement(myRewardType);
    if (const AdsIntegration* ads = AdsIntegration::Instance;
        ads != nullptr && ads->reporter != nullptr && !placement.empty()) {
        ads->reporter->LogAd_rewarded_shownEvent(std::string(placement));
    }
}
