/*
 * Gives each HUD test its own world, advanced frame by frame. SetUp makes the data and game
 * managers, the test changes what it needs, and Build then lays the HUD over them; the path
 * helpers look into the result. The event listeners, store, preferences and decimal separator
 * outlive a single fixture, so TearDown puts them back for the next test.
 */
#pragma once

#include "scenes/GameScreenLink.h"
#include "economy/DataManager.h"
#include "economy/EventManagerScript.h"
#include "economy/Preferences.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/TestDriver.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/GameplayHud.h"
#include "ui/GamePlayGui.h"
#include "ui/HudEvents.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// A game manager with no building and the HUD over it, on a store in memory.
// The bar's saved value and the manager's fields can be set before Build().
class HudFixture : public ::testing::Test {
protected:
    std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
    engine::World world;
    // Built from `world`, so it has to be declared after it.
    engine::TestDriver driver{world};
    Managers::GameManager* gm = nullptr;
    UiScripts::GamePlayGui* gui = nullptr;

    void SetUp() override {
        engine::SetDecimalSeparator('.');
        engine::CrashLog().Clear();
        // Only a raw pointer is handed over: the fixture keeps ownership, and TearDown sets the
        // pointer to null before `store` is freed.
        DataManager::SetStore(store.get());
        world.CreateObject("DataManager").AddComponent<DataManager>();
        gm = &world.CreateObject("GameManager").AddComponent<Managers::GameManager>();
        gm->screen = &gm->gameObject().AddComponent<scenes::GameScreenLink>();
    }

    void TearDown() override {
        ClearHudEvents();
        DataManager::SetStore(nullptr);
        Preferences::DestroyInstance();
        engine::ResetDecimalSeparator();
    }

    void Build() {
        // `gui` is null until this line, so tests use it only after Build().
        gui = &BuildGameplayHud(world);
        driver.StepFrames(1);
    }

    engine::GameObject& Object(const std::string& path) {
        // The `true` lets switched-off objects be found too; Shown() needs that to answer false
        // for them.
        engine::GameObject* o = world.Find(path, true);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    engine::Button& ButtonAt(const std::string& path) { return *Object(path).GetComponent<engine::Button>(); }
    const std::string& TextAt(const std::string& path) {
        return Object(path).GetComponent<engine::Text>()->text;
    }
    bool Click(const std::string& path) { return ButtonAt(path).Click(); }
    bool Shown(const std::string& path) { return Object(path).ActiveInHierarchy(); }

    static std::string Hud(const std::string& rest) { return std::string(kGameplayHudRoot) + "/" + rest; }
};
