#include "app/Autoplay.h"

#include "ads/GDPRIntegration.h"
#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingOrnamentScript.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/MainScene.h"
#include "ui/GamePlayGui.h"

#include <array>

namespace app {

std::optional<Autoplay::Strategy> Autoplay::StrategyNamed(const std::string& name) {
    if (name == "cheapest-first") {
        return Strategy::CheapestFirst;
    }
    if (name == "earning-first") {
        return Strategy::EarningFirst;
    }
    if (name == "workers-first") {
        return Strategy::WorkersFirst;
    }
    return std::nullopt;
}

void Autoplay::Reset() {
    _effectShown = false;
    _tapAt = 0.0;
    _nextBuy = 0.0;
}

// The consent popup, answered as a player who agrees would: both switches, then validate.
void Autoplay::AcceptConsent(engine::World& world) {
    for (const char* path : {"GDPRCanvas/Popup/ConfirmSwitch", "GDPRCanvas/Popup/ConsentSwitch",
                             "GDPRCanvas/Popup/ValidateButton"}) {
        engine::GameObject* o = world.Find(path);
        auto* button = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
        if (button != nullptr) {
            button->Click();
        }
    }
}

void Autoplay::Step(engine::World& world, double now) {
    if (auto* gate = SDKBundle::GDPRIntegration::Instance; gate != nullptr && gate->Waiting()) {
        AcceptConsent(world);
        return;
    }
    auto* gm = Managers::GameManager::Instance;
    if (gm == nullptr || !gm->flagDownloaded) {
        return;
    }
    if (gm->IsBuildingCompleted()) {
        FinishBuilding(world, now);
        return;
    }
    if (now >= _nextBuy) {
        _nextBuy = now + buyEverySeconds;
        BuyCheapest();
    }
}

void Autoplay::BuyCheapest() {
    Managers::GameManager& gm = *Managers::GameManager::Instance;
    struct Offer {
        bool open;
        const Money* price;
        void (Managers::GameManager::*buy)();
    };
    const std::array<Offer, 3> offers{{
        {!gm.IsEmployeeCountMax, &gm.currentEmployeeCountPrice, &Managers::GameManager::UpdateEmployeeCount},
        {true, &gm.currentEarningUpgradePrice, &Managers::GameManager::UpdateEmployeeEarning},
        {!gm.IsSpeedMax, &gm.currentSpeedUpgradePrice, &Managers::GameManager::UpdateEmployeeSpeed},
    }};
    // A preferred kind is bought whenever it is affordable; meanwhile only what costs at
    // most a quarter of it, so that the player still saves up for it.
    const Offer* preferred = _strategy == Strategy::WorkersFirst   ? &offers[0]
                             : _strategy == Strategy::EarningFirst ? &offers[1]
                                                                   : nullptr;
    if (preferred != nullptr && !preferred->open) {
        preferred = nullptr;
    }
    const Offer* best = nullptr;
    if (preferred != nullptr && gm.CanMinusMoney(*preferred->price)) {
        best = preferred;
    }
    for (const Offer& offer : offers) {
        if (best == preferred && best != nullptr) {
            break;
        }
        if (preferred != nullptr && !(*offer.price * 4.0f < *preferred->price)) {
            continue;
        }
        if (offer.open && gm.CanMinusMoney(*offer.price) && (best == nullptr || *offer.price < *best->price)) {
            best = &offer;
        }
    }
    if (best != nullptr) {
        (gm.*(best->buy))();
    }
}

void Autoplay::FinishBuilding(engine::World& world, double now) {
    auto* gui = UiScripts::GamePlayGui::Instance;
    Managers::GameManager& gm = *Managers::GameManager::Instance;
    if (!_effectShown) {
        if (gui == nullptr || !gui->OrnamentPanelRequested()) {
            return; // the crew is still walking inside
        }
        auto* manager = BuildingScripts::BuildingManagerScript::Instance;
        if (manager != nullptr && manager->ornamentScript != nullptr) {
            for (int i = 0; i < static_cast<int>(manager->ornamentScript->ornamentsList.size()); ++i) {
                manager->ornamentScript->UnlockNewOrnament(i);
            }
        }
        gm.ShowCompleteEffect();
        _effectShown = true;
        _tapAt = now + tapPanelDelay;
        return;
    }
    if (now < _tapAt || gm.CanResetData) {
        return; // the last landmark waits for the prestige choice, which is not ours
    }
    gm.ShowTapPanel();
    gm.UnloadResourceBuilding();
    world.scenes().LoadScene(scenes::MainScene::name);
    _tapAt = now + 1e9; // once per building; Reset comes with the new scene
}

} // namespace app
