#include "ui/TutorialHandler.h"

#include "economy/DataManager.h"
#include "economy/EventManagerScript.h"
#include "economy/KeyRegistry.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "ui/GamePlayGui.h"
#include "ui/OptionalRefs.h"
#include "ui/SoundManager.h"

namespace UiScripts {

using Managers::EventManagerScript;
using Managers::GameManager;

namespace {
constexpr auto doneKey = KeyRegistry::Int("tutorial");
constexpr auto stepsKey = KeyRegistry::Int("tutorialSteps");

bool Shown(const engine::GameObject* o) {
    return o != nullptr && o->ActiveInHierarchy();
}
} // namespace

bool TutorialHandler::IsDone(const engine::PreferenceStore& store) {
    return store.GetInt(doneKey.key, 0) == 1;
}

void TutorialHandler::OnEnable() {
    engine::PreferenceStore& store = DataManager::Store();
    if (IsDone(store)) {
        SetActive(bottomBG, false);
        gameObject().SetActive(false);
        return;
    }
    _seen = store.GetInt(stepsKey.key, 0) & allSteps;
    _enabledAt = world().time().time;
    // A player who comes back after the welcome may close whatever it showed at once.
    _canSkip = (_seen & Welcome) != 0;
    _tapCount = 0;
    _levelUpDue = Shown(levelUpButton);
    // Each removed first, so that none is ever added twice.
    EventManagerScript::OnMoneyUpdated.Remove(_money);
    EventManagerScript::OnWorkerUpdate.Remove(_worker);
    EventManagerScript::OnLevelUpdate.Remove(_levelUp);
    EventManagerScript::OnLevelUpClick.Remove(_levelUpClick);
    _money = EventManagerScript::OnMoneyUpdated.Add([this] { ShowWorkerUpdateTutorial(); });
    _worker = EventManagerScript::OnWorkerUpdate.Add([this] { HideWorkerUpdateTutorial(); });
    _levelUp = EventManagerScript::OnLevelUpdate.Add([this] { ShowLevelUpTutorial(); });
    _levelUpClick = EventManagerScript::OnLevelUpClick.Add([this] { HideLevelUpTutorial(); });
}

// Leaving the scene keeps the steps seen, not a "done": the next launch goes on from there.
void TutorialHandler::OnDisable() {
    EventManagerScript::OnMoneyUpdated.Remove(_money);
    EventManagerScript::OnWorkerUpdate.Remove(_worker);
    EventManagerScript::OnLevelUpdate.Remove(_levelUp);
    EventManagerScript::OnLevelUpClick.Remove(_levelUpClick);
    _money = _worker = _levelUp = _levelUpClick = 0;
    CancelInvoke("SetBoost");
    if (GameManager* gm = GameManager::Instance; gm != nullptr && gm->IsTap) {
        SetBoost();
    }
}

engine::GameObject* TutorialHandler::Wanted() const {
    // The level-up hint comes when the bar is full, before any step still to do: the
    // player is shown the button while it is there.
    if ((_seen & LevelUpHint) == 0 && _levelUpDue && Shown(levelUpButton)) {
        return LevelUpPanel;
    }
    if ((_seen & Welcome) == 0) {
        return world().time().time >= _enabledAt + openDelay ? WelcomeWindow : nullptr;
    }
    if ((_seen & WorkerHint) == 0) {
        return UpgradeWorkerPanel;
    }
    if ((_seen & Tapping) == 0) {
        return TapTapPanel;
    }
    return nullptr;
}

void TutorialHandler::Update() {
    if (_seen == allSteps) {
        return;
    }
    if (_shown == WelcomeWindow && _shown != nullptr && !_canSkip &&
        world().time().time >= _welcomeShownAt + skipDelay) {
        SetActive(tapToSkip, true);
        _canSkip = true;
    }
    engine::GameObject* wanted = Wanted();
    if (wanted == _shown) {
        return;
    }
    if (_shown != nullptr) {
        CloseOwn();
    }
    GamePlayGui* gui = GamePlayGui::Instance;
    if (wanted != nullptr && gui != nullptr && gui->IsStackEmpty) {
        Open(*wanted);
    }
}

void TutorialHandler::Open(engine::GameObject& panel) {
    GamePlayGui* gui = GamePlayGui::Instance;
    gui->ShowPopUp(panel);
    if (!panel.ActiveSelf()) {
        return; // refused
    }
    _shown = &panel;
    if (&panel == WelcomeWindow) {
        _welcomeShownAt = world().time().time;
        _canSkip = false;
        SetActive(tapToSkip, false);
        SetActive(bottomBG, false);
        if (hookMan != nullptr) {
            engine::DoLocalMove(hookMan->transform(), hookManPos, hookManSlide).SetEase(engine::Ease::OutCubic);
        }
    } else if (&panel == TapTapPanel) {
        _tapCount = 0;
    }
}

void TutorialHandler::CloseOwn() {
    engine::GameObject* panel = _shown;
    _shown = nullptr;
    GamePlayGui* gui = GamePlayGui::Instance;
    if (panel == nullptr || gui == nullptr) {
        return;
    }
    if (panel == WelcomeWindow) {
        SetActive(bottomBG, true);
    }
    if (!gui->PopUps().empty() && gui->PopUps().back() == panel) {
        gui->HidePopUp();
    }
}

void TutorialHandler::See(int steps) {
    const int before = _seen;
    _seen |= steps & allSteps;
    if (_seen == before) {
        return;
    }
    engine::PreferenceStore& store = DataManager::Store();
    store.SetInt(stepsKey.key, _seen);
    if (_seen == allSteps) {
        store.SetInt(doneKey.key, 1);
        SetActive(bottomBG, false);
    }
    store.Flush();
    if (_shown != nullptr && Wanted() != _shown) {
        CloseOwn();
    }
}

void TutorialHandler::HidePanel() {
    if (_canSkip && _shown == WelcomeWindow) {
        See(Welcome);
    }
}

void TutorialHandler::ShowWorkerUpdateTutorial() {
    // The first money change once the welcome may be closed takes it away.
    if (_canSkip && (_seen & Welcome) == 0 && _shown == WelcomeWindow) {
        See(Welcome);
    }
}

void TutorialHandler::HideWorkerUpdateTutorial() {
    // A worker bought is what the first two steps lead to.
    See(Welcome | WorkerHint);
    _canSkip = true;
}

void TutorialHandler::ShowLevelUpTutorial() {
    _levelUpDue = true;
}

void TutorialHandler::HideLevelUpTutorial() {
    // Raised before the HUD asks for the slot: whichever tutorial panel is open goes now,
    // so the level-up panel finds the slot free; an earlier step comes back after it.
    _levelUpDue = false;
    See(LevelUpHint);
    if (_shown != nullptr) {
        CloseOwn();
    }
}

void TutorialHandler::OnTapPanelClick() {
    if (_shown != TapTapPanel) {
        return;
    }
    if (auto* sound = SoundManager::Instance) {
        sound->PlayVibration(0);
    }
    if (GameManager* gm = GameManager::Instance) {
        gm->SetBooster(tapBoostFactor); // a real boost running wins
        gm->IsTap = true;
    }
    CancelInvoke("SetBoost");
    Invoke("SetBoost", tapBoostSeconds, [this] { SetBoost(); });
    ++_tapCount;
    if (_tapCount >= tapsToClose) {
        See(Tapping);
    }
}

void TutorialHandler::SetBoost() {
    if (GameManager* gm = GameManager::Instance) {
        gm->SetBooster(1.0f);
        gm->IsTap = false;
    }
}

} // namespace UiScripts
