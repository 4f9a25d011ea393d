#pragma once

#include "app/UiSnapshot.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What a headless run saw, as the JSON its --report and `dump` write. Only what the
// game did goes in (no wall time), so that two runs with the same settings write the
// same bytes.
struct RunReport {
    struct CompletedBuilding {
        int number = 0;       // the building number of the asset
        double seconds = 0.0; // game time from its load to its completion
    };

    // The game once a game minute, for balance reports. Amounts are plain numbers of money.
    struct Sample {
        double gameSeconds = 0.0;
        int currentWorkingIndex = 0;
        int level = 0;
        int workers = 0;
        long long itemsPlaced = 0;  // over the whole run
        double cash = 0.0;
        double earningPerSecond = 0.0; // items placed in the last minute times what one pays, per second
        double earningPrice = 0.0, speedPrice = 0.0, workerPrice = 0.0;
    };

    double gameSeconds = 0.0;
    long long frames = 0;
    int launches = 0;
    int buildingsCompleted = 0;
    int currentWorkingIndex = 0;
    int building = 0;
    int level = 0;
    std::string totalMoney = "0";
    int totalDiamonds = 0;
    int workers = 0;
    int workersOnSite = 0;
    long long itemsPlaced = 0;
    int itemsPlacedInBuilding = 0;
    int itemsInBuilding = 0;
    bool buildingComplete = false;
    std::string boostFactor = "1";
    std::string booster = "";
    // What a brick pays, in bricks' worth: 2 while the earning doubler runs.
    std::string earningFactor = "1";
    std::string loadError;
    // The panel Esc would close (the one opened last), "none" with none open.
    std::string openPanel = "none";
    // The ad on screen ("none", "interstitial", "rewarded"), whether a rewarded video is
    // loaded for the reward buttons, rewarded videos watched to their end (all launches)
    // and interstitials the pacing let through in this launch.
    std::string adOnScreen = "none";
    bool rewardedVideoReady = false;
    int rewardedVideos = 0;
    int interstitials = 0;
    // Money the welcome-back panel paid in this launch (its text, "0" when none), and the
    // time away measured at the launch's last return to the game, in seconds.
    std::string offlinePaid = "0";
    double offlineSeconds = 0.0;
    // Bonus pick-ups in this launch (falling, flying, timed buttons, VIP vehicles): put
    // in front of the player, tapped with their panel opened, and gone without a panel
    // (timed out, flown off, or tapped while another panel was open).
    int bonusesShown = 0;
    int bonusesTapped = 0;
    int bonusesLost = 0;
    // The user's A/B state: "undrawn", "outside", a case letter, or "no case".
    std::string abTestState = "undrawn";
    // From the last launch to its game scene: game seconds and wall seconds; -1 before.
    // The wall seconds are for measurements in process (bench/game_startup) and stay
    // out of the JSON, which two runs must write alike.
    double launchToGameScene = -1.0;
    double launchToGameSceneWall = -1.0;
    std::vector<CompletedBuilding> completed;
    std::vector<Sample> samples;
    // The screen as the run ended (or as `dump` found it).
    UiSnapshot ui;

    nlohmann::json ToJson() const;
    // The value of a top-level field as `expect` compares it: numbers in their JSON
    // text, texts without quotes, true/false. Nothing for an unknown field.
    std::optional<std::string> Field(const std::string& name) const;
    // False with the reason in `error` when the file cannot be written.
    bool Write(const std::filesystem::path& file, std::string& error) const;
};

} // namespace app
