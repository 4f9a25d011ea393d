#pragma once

#include <optional>
#include <string>

// The values of the A/B file written for every user. A missing integer reads 0 (the
// setting keeps what it held), a missing boolean reads false (the setting goes off).
struct DefaultValues {
    int rating_display_1 = 0;
    int rating_display_2 = 0;
    int rating_display_3 = 0;
    int rating_time_delay = 0;
    int rating_frequency = 0;
    bool interstital_levelup = false;
    int inter_pause_after_RV = 0;
    int interstitial_frequency = 0;
    int interstitial_first_delay = 0;
    int interstitial_first_level = 0;
    int upgrade_time_seconds = 0;
    int ab_test_users = 0; // percentage of users drawn into the test; not a setting
    bool bonus_permanent_double = false;
    bool bonus_timed_loop = false;
    int bonus_timed_frequency = 0;
    int bonus_timed_delay = 0;
    bool bonus_golden = false;
    bool bonus_team = false;
    bool bonus_speed = false;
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
