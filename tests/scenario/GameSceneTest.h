#pragma once

#include "economy/DataManager.h"
#include "economy/Preferences.h"
#include "engine/AssetService.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/TestDriver.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/GameScenes.h"
#include "scenes/GameplayHud.h"
#include "scenes/MainScene.h"
#include "ui/GamePlayGui.h"
#include "ui/HudEvents.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

namespace scenario {

// The game scene as a launch opens it, on a store in memory, played by clicks on
// the HUD's controls by their paths.
class GameSceneTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    std::unique_ptr<engine::TestDriver> driver;
    Managers::GameManager* gm = nullptr;

    void SetUp() override {
        engine::SetDecimalSeparator('.');
        engine::CrashLog().Clear();
        DataManager::SetStore(store.get());
    }

    void Launch() {
        scenes::GameScenes::Register(*world, engine::AssetService::FindDefaultRoot());
        driver = std::make_unique<engine::TestDriver>(*world);
        driver->LoadScene(scenes::MainScene::name);
        gm = Managers::GameManager::Instance;
        ASSERT_NE(gm, nullptr);
        // The building is read on a worker thread: wait for it in real time, with game
        // time stopped so that the level bar has not moved when the test begins.
        world->time().timeScale = 0.0f;
        for (int i = 0; i < 5000 && !gm->flagDownloaded; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            driver->StepFrames(1);
        }
        world->time().timeScale = 1.0f;
        ASSERT_TRUE(gm->flagDownloaded) << CrashLines();
        ASSERT_NE(UiScripts::GamePlayGui::Instance, nullptr);
    }

    // Quits and launches again on the same store, as a player closing the game would;
    // `whileClosed` changes the store after the quit's own save.
    void Relaunch(const std::function<void()>& whileClosed = {}) {
        driver.reset();
        world.reset();
        ClearHudEvents();
        if (whileClosed) {
            whileClosed();
        }
        world = std::make_unique<engine::World>();
        Launch();
    }

    void TearDown() override {
        driver.reset();
        world.reset();
        ClearHudEvents();
        DataManager::SetStore(nullptr);
        Preferences::DestroyInstance();
        engine::ResetDecimalSeparator();
    }

    static std::string CrashLines() {
        std::string all;
        for (const auto& e : engine::CrashLog().Entries()) {
            all += e.text + "\n";
        }
        return all;
    }

    static std::string Hud(const std::string& rest) { return std::string(kGameplayHudRoot) + "/" + rest; }
    engine::GameObject* Find(const std::string& path) { return world->Find(path); }
    // What the headless runner's click does.
    bool Click(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o != nullptr && o->GetComponent<engine::Button>() != nullptr &&
               o->GetComponent<engine::Button>()->Click();
    }
    std::string TextAt(const std::string& path) {
        engine::GameObject* o = world->Find(path, true);
        return o != nullptr && o->GetComponent<engine::Text>() != nullptr
                   ? o->GetComponent<engine::Text>()->text
                   : "<no text at " + path + ">";
    }
    bool Shown(const std::string& path) { return Find(path) != nullptr; }
    bool Interactable(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o != nullptr && o->GetComponent<engine::Button>()->IsInteractable();
    }
};

} // namespace scenario
