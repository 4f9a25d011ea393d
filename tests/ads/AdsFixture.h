/*
 * Sets up a small game world in which ad pacing can be tested frame by frame. SetUp installs an
 * in-memory store and the pacing limits, after which a test calls Build to create the network,
 * handler, integration and two reward buttons. Build is separate so that a test can first choose
 * network settings or change preferences. Pointers such as ads and network are null until it has
 * run. The driver then moves time forward, and the grant counters and the reporter show what
 * happened.
 */
#pragma once

#include "ads/AdsEventReporter.h"
#include "ads/AdsIntegration.h"
#include "ads/LocalMediationNetwork.h"
#include "ads/MediationAdsHandler.h"
#include "ads/RVListManager.h"
#include "economy/DataManager.h"
#include "economy/Preferences.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/TestDriver.h"
#include "engine/World.h"
#include "rewards/RewardButton.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The analytics events the pacing reports, in order.
class RecordingReporter : public AdsEventReporter {
public:
    // Each entry starts with the kind of event, so one comparison of the whole vector checks
    // order, number and placement together.
    std::vector<std::string> events;
    void LogAd_interstitial_shownEvent(const std::string& placement) override {
        events.push_back("interstitial " + placement);
    }
    void LogAd_rewarded_shownEvent(const std::string& placement) override {
        events.push_back("rewarded " + placement);
    }
    void LogRewarded_20thEvent() override { events.push_back("20th"); }
    void LogRewarded_30thEvent() override { events.push_back("30th"); }
    void LogRewarded_10th_first_48hEvent() override { events.push_back("10th 48h"); }
    void LogRewarded_15th_first_72hEvent() override { events.push_back("15th 72h"); }
};

// The ad pacing over the real handler and the local network, with two reward buttons of
// the game's own kind on a screen list. Game and real time both move with the frames.
class AdsFixture : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the store, declared first, goes after the handler
    // and the world.
    std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
    std::unique_ptr<SDKBundle::MediationAdsHandler> handler; // outlives the world's objects
    engine::World world;
    engine::TestDriver driver{world};
    SDKBundle::LocalMediationNetwork* network = nullptr;
    AdsIntegration* ads = nullptr;
    RewardButton* first = nullptr;
    RewardButton* second = nullptr;
    int firstGranted = 0;
    int secondGranted = 0;
    int level = 1;
    RecordingReporter reporter;

    void SetUp() override {
        engine::EngineLog().Clear();
        DataManager::SetStore(store.get());
        Preferences& p = Preferences::Instance();
        // The pacing cases are timed around these limits: 60 s before the first interstitial, 60 s
        // between requests and 120 s after a rewarded video. A level of 1 passes and 0 does not.
        p.SetInterstitial_first_delay(60);
        p.SetInterstitial_first_level(1);
        p.SetInterstitial_frequency(60);
        p.SetInter_pause_after_RV(120);
    }

    void TearDown() override {
        DataManager::SetStore(nullptr);
        Preferences::DestroyInstance();
    }

    // The object stays inactive until its reward type, button and grant callback are set, so it is
    // not activated half configured. The counter is captured by reference and must last as long as
    // the callback can run.
    RewardButton& MakeButton(const std::string& name, int& granted) {
        auto& o = world.CreateObject(name);
        o.SetActive(false);
        auto& button = o.AddComponent<engine::Button>();
        auto& reward = o.AddComponent<RewardButton>();
        reward.myRewardType = RewardType::DOUBLELEVELUP;
        reward.myButton = &button;
        reward.grant = [&granted] { ++granted; };
        o.SetActive(true);
        return reward;
    }

    void Build(const SDKBundle::LocalNetworkSettings& settings = {}) {
        network = &world.CreateObject("Network").AddComponent<SDKBundle::LocalMediationNetwork>();
        network->Configure(settings);
        // The handler takes the network and the integration takes the handler, which fixes the
        // order of creation.
        handler = std::make_unique<SDKBundle::MediationAdsHandler>(network);
        auto& o = world.CreateObject("AdsIntegration");
        o.SetActive(false);
        ads = &o.AddComponent<AdsIntegration>();
        ads->UseHandler(handler.get());
        // Reads the fixture's level at the time of the call, so a test can change it after Build.
        ads->currentLevel = [this] { return level; };
        ads->reporter = &reporter;
        o.SetActive(true);
        first = &MakeButton("First", firstGranted);
        second = &MakeButton("Second", secondGranted);
        auto& list = world.CreateObject("RVListManager").AddComponent<RVListManager>();
        list.myRewardedList = {first, second};
        driver.StepFrames(1);
    }

    const std::string& RvUnit() const { return ads->rvIds[0]; }
    bool Usable(const RewardButton* b) const { return b->myButton->interactable; }
    // Plays the video on screen to its end and closes it, as the player would.
    void WatchToTheEnd() {
        // The reward comes before the close, with a frame stepped after each so the game can
        // react. Dismissing without EarnReward is how tests imitate a video closed early.
        network->EarnReward();
        driver.StepFrames(1);
        network->Dismiss();
        driver.StepFrames(1);
    }
};
