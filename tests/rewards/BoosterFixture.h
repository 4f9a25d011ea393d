#pragma once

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
#include "ui/GamePlayGui.h"

#include <chrono>
#include <memory>
#include <string>

// The game screen with the booster shop, the time warps and the doubler over a game
// manager without a building, on a store file, with a wall clock moved by hand.
// Restart() quits, closes the store, lets time pass and launches again.
class BoosterFixture : public SavedStateFixture {
protected:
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
        if (gems >= 0) {
            gm->totalDiamonds = gems;
        }
        gui = &BuildGameplayHud(*world);
        BuildBoosterPanels(*world, *gui);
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
