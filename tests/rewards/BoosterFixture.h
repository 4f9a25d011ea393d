#pragma once

#include "scenes/GameScreenLink.h"
#include "ads/AdsIntegration.h"
#include "ads/LocalMediationNetwork.h"
#include "ads/MediationAdsHandler.h"
#include "economy/DataManager.h"
#include "economy/EventManagerScript.h"
#include "economy/SavedStateFixture.h"
#include "economy/Timer.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "rewards/BoosterManager.h"
#include "rewards/PermanentEarningBonus.h"
#include "scenes/BoosterPanels.h"
#include "scenes/GameplayHud.h"
#include "scenes/RewardPanels.h"
#include "ui/GamePlayGui.h"

#include <chrono>
#include <memory>
#include <string>

// The game screen with the booster shop, the time warps, the doubler and the reward
// panels (the fortune wheel, free gems, the gem reward panel) over a game manager without a building, on a store file, with a wall clock moved by hand.
// Restart() quits, closes the store, lets time pass and launches again.
class BoosterFixture : public SavedStateFixture {
protected:
    // The game's local ad network and handler, as the first scene makes them.
    std::unique_ptr<SDKBundle::MediationAdsHandler> adsHandler;
    SDKBundle::LocalMediationNetwork* adNetwork = nullptr;
    std::unique_ptr<engine::World> world;
    Managers::GameManager* gm = nullptr;
    UiScripts::GamePlayGui* gui = nullptr;
    Managers::BoosterManager* shop = nullptr;
    Helpers::PermanentEarningBonus* doubler = nullptr;
    static constexpr float dt = 0.25f;

    void TearDown() override {
        world.reset();
        Managers::EventManagerScript::OnLevelUpdate.Clear();
        Managers::EventManagerScript::OnLevelUpClick.Clear();
        Managers::EventManagerScript::OnWorkerUpdate.Clear();
        SavedStateFixture::TearDown();
    }

    // `gems` and `beforeStart` are applied to the game manager before its first frame.
    void Launch(int gems = -1) {
        world = std::make_unique<engine::World>();
        world->SetClock(clock);
        world->CreateObject("DataManager").AddComponent<DataManager>();
        gm = &world->CreateObject("GameManager").AddComponent<Managers::GameManager>();
        gm->screen = &gm->gameObject().AddComponent<scenes::GameScreenLink>();
        if (gems >= 0) {
            gm->totalDiamonds = gems;
        }
        adNetwork = &world->CreateObject("AdNetwork").AddComponent<SDKBundle::LocalMediationNetwork>();
        adsHandler = std::make_unique<SDKBundle::MediationAdsHandler>(adNetwork);
        gui = &BuildGameplayHud(*world);
        AdsIntegration::Instance->UseHandler(adsHandler.get());
        BuildBoosterPanels(*world, *gui);
        BuildRewardPanels(*world, *gui);
        shop = Managers::BoosterManager::Instance;
        doubler = Helpers::PermanentEarningBonus::Instance;
        engine::TestDriver(*world, dt).StepFrames(1);
    }

    void Restart(std::chrono::seconds away) {
        DataManager::Instance->SetIsFirstTimeStart(1);
        engine::TestDriver(*world).Quit();
        world.reset();
        Reopen();
        now += away;
        Launch();
    }

    // Game time; the wall clock moves along.
    void Play(double seconds) {
        engine::TestDriver(*world, dt).RunFor(seconds);
        now += std::chrono::round<RoundTripTime::Ticks>(std::chrono::duration<double>(seconds));
    }

    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* o = world->Find(path, true);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    bool Click(const std::string& path) { return Object(path).GetComponent<engine::Button>()->Click(); }
    // The rewarded video on screen, played to its end and closed, as the player would;
    // game time stands still meanwhile, as under the ad screen.
    void WatchVideo() {
        engine::TestDriver driver(*world, dt);
        world->time().timeScale = 0.0f;
        driver.StepFrames(1);
        adNetwork->EarnReward();
        driver.StepFrames(1);
        adNetwork->Dismiss();
        driver.StepFrames(1);
        world->time().timeScale = 1.0f;
    }
    // Until the ad pacing has a rewarded video loaded (its first request goes out 2 s in).
    bool WaitForVideo() {
        return engine::TestDriver(*world, dt)
            .RunUntil([] { return AdsIntegration::Instance != nullptr && AdsIntegration::Instance->rvLoaded; },
                      static_cast<int>(10.0f / dt));
    }
    const std::string& TextAt(const std::string& path) {
        return Object(path).GetComponent<engine::Text>()->text;
    }
    bool Shown(const std::string& path) { return Object(path).ActiveInHierarchy(); }

    static std::string Hud(const std::string& rest) { return std::string(kGameplayHudRoot) + "/" + rest; }
    static std::string BoosterOptionPath(int i) {
        return Hud("BoosterShopPanel/Window/Option" + std::to_string(i));
    }
    static std::string WarpOptionPath(int i) {
        return Hud("TimeWarpPanel/Window/Option" + std::to_string(i));
    }

    // Opens the booster shop from the HUD and buys option i.
    void BuyBooster(int i) {
        if (!Shown(Hud("BoosterShopPanel"))) {
            ASSERT_TRUE(Click(Hud("OtherPanel/BoosterShopButton")));
        }
        ASSERT_TRUE(Click(BoosterOptionPath(i)));
    }

    int TimersRunning() const {
        int n = 0;
        for (const auto& t : gm->_boostTimers) {
            n += t.Alive() ? 1 : 0;
        }
        return n;
    }
    int LongestLeft() const { return gm->_boostTimers.back()->remainingTime; }
};
