/*
 * Turns the collected figures of a run into JSON, for a file or for the check of a single field.
 * ToJson is the one list of what is published; Field and Write both build on it, so a script
 * compares the same values that a report shows.
 */
#include "app/RunReport.h"

#include <fstream>

namespace app {

nlohmann::json RunReport::ToJson() const {
    // Made an array explicitly, because a default json value is null and a run without completions
    // would then write null instead of [].
    nlohmann::json done = nlohmann::json::array();
    for (const CompletedBuilding& c : completed) {
        done.push_back({{"number", c.number}, {"seconds", c.seconds}});
    }
    nlohmann::json series = nlohmann::json::array();
    for (const Sample& x : samples) {
        series.push_back({{"gameSeconds", x.gameSeconds},
                          {"currentWorkingIndex", x.currentWorkingIndex},
                          {"level", x.level},
                          {"workers", x.workers},
                          {"itemsPlaced", x.itemsPlaced},
                          {"cash", x.cash},
                          {"earningPerSecond", x.earningPerSecond},
                          {"earningPrice", x.earningPrice},
                          {"speedPrice", x.speedPrice},
                          {"workerPrice", x.workerPrice}});
    }
    // A new member of the struct needs an entry here, or neither the report nor expect can see it.
    // The library sorts object keys, so the order of these entries does not affect the output.
    return {
        {"gameSeconds", gameSeconds},
        {"frames", frames},
        {"launches", launches},
        {"buildingsCompleted", buildingsCompleted},
        {"currentWorkingIndex", currentWorkingIndex},
        {"building", building},
        {"level", level},
        {"totalMoney", totalMoney},
        {"totalDiamonds", totalDiamonds},
        {"workers", workers},
        {"workersOnSite", workersOnSite},
        {"itemsPlaced", itemsPlaced},
        {"itemsPlacedInBuilding", itemsPlacedInBuilding},
        {"itemsInBuilding", itemsInBuilding},
        {"buildingComplete", buildingComplete},
        {"boostFactor", boostFactor},
        {"booster", booster},
        {"earningFactor", earningFactor},
        {"loadError", loadError},
        {"openPanel", openPanel},
        {"adOnScreen", adOnScreen},
        {"rewardedVideoReady", rewardedVideoReady},
        {"rewardedVideos", rewardedVideos},
        {"interstitials", interstitials},
        {"offlinePaid", offlinePaid},
        {"offlineSeconds", offlineSeconds},
        {"bonusesShown", bonusesShown},
        {"bonusesTapped", bonusesTapped},
        {"bonusesLost", bonusesLost},
        {"abTestState", abTestState},
        {"launchToGameScene", launchToGameScene},
        {"completed", done},
        {"samples", series},
        {"ui", ui.ToJson()},
    };
}

// Builds the whole report for each call and looks only at its top level. Texts come back without
// quotes and other kinds in their JSON form: a whole number 60 gives "60", but a double of 60
// gives "60.0". An unknown name gives nothing, which differs from a known field with an empty
// text.
std::optional<std::string> RunReport::Field(const std::string& name) const {
    const nlohmann::json all = ToJson();
    auto it = all.find(name);
    if (it == all.end()) {
        return std::nullopt;
    }
    return it->is_string() ? it->get<std::string>() : it->dump();
}

bool RunReport::Write(const std::filesystem::path& file, std::string& error) const {
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    out << ToJson().dump(2) << "\n";
    // The stream buffers its output, so a full disk may show only when the rest is flushed.
    // Closing before the test lets that failure reach the caller.
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace app
