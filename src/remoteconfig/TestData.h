#pragma once

#include <optional>
#include <string>

// One test case of the A/B file. A case can only switch a boolean on, raise an integer
// above 0 or give a non-empty text; anything else leaves the default in force.
struct TestData {
    std::optional<std::string> id; // absent differs from "": an empty id still counts
    int panel_size = 0;            // the case's weight among the cases in use
    bool interstital_levelup = false;
    int interstitial_frequency = 0;
    int interstitial_first_delay = 0;
    int interstitial_first_level = 0;
    bool bonus_permanent_double = false;
    bool bonus_timed_loop = false;
    int bonus_timed_frequency = 0;
    int bonus_timed_delay = 0;
    bool bonus_golden = false;
    bool bonus_team = false;
    bool bonus_speed = false;
    int upgrade_time_seconds = 0;
    std::optional<std::string> building_order;
    std::optional<std::string> max_worker_order;
    std::optional<std::string> bonus_falling; // "enabled" or "disabled"
    int falling_bonus_frequency = 0;
    bool bonus_vip = false;
    int bonus_vip_min_world = 0;
    int bonus_vip_delay = 0;
    int bonus_vip_frequency = 0;
    int bonus_vip_min = 0;
    int bonus_vip_max = 0;
};
