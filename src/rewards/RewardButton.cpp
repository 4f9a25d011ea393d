#include "rewards/RewardButton.h"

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
    if (myButton != nullptr) {
        _clickHandle = myButton->onClick.AddListener([this] { btnOnClick(); });
    }
}

void RewardButton::btnOnClick() {
    if (const Managers::GameManager* gm = Managers::GameManager::Instance; gm != nullptr && gm->IsBuildingCompleted()) {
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
            myButton->gameObject().SetActive(false);
            engine::EngineLog().Info(gameObject().Name() + " Disable State");
        }
    }
    rvLoaded = false;
}

void RewardButton::Rewarded() {
    ++_granted;
    engine::EngineLog().Info("Reward " + std::string(RewardTypeName(myRewardType)));
    if (grant) {
        grant();
    }
}
