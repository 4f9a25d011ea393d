// When the game asks for a rating: after a level-up to one of the three tuned levels,
// once per launch after enough play, and again only when the tuned hours have passed
// since the last ask. The dialogs are RateUsScript's.
#include "economy/Preferences.h"
#include "economy/RoundTripTime.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "ui/GamePlayGui.h"
#include "ui/RateUsScript.h"

#include <chrono>
#include <limits>
#include <string>

namespace UiScripts {

namespace {

// Hours since the last ask; a date that does not read counts as the earliest date.
double HoursSince(const std::string& date, const engine::Clock& clock) {
    std::string error;
    const auto last = RoundTripTime::Parse(date, error);
    if (!last) {
        return std::numeric_limits<double>::max();
    }
    return std::chrono::duration<double, std::ratio<3600>>(RoundTripTime::Now(clock) - *last).count();
}

void AskNow() {
    if (auto* prompt = Helpers::RateUsScript::Instance) {
        prompt->ShowRateUsPanel();
    }
}

} // namespace

void GamePlayGui::RateUsLevelConditions() {
    const Managers::GameManager* gm = Managers::GameManager::Instance;
    if (gm == nullptr) {
        return;
    }
    Preferences& p = Preferences::Instance();
    const int level = gm->currentLevel;
    if (level != p.Rating_display_1() && level != p.Rating_display_2() && level != p.Rating_display_3()) {
        return;
    }
    engine::EngineLog().Info(std::string("rating level up condition true flagRatingTimeDelay ") +
                             (Preferences::flagRatingTimeDelay ? "True" : "False"));
    const double hours = HoursSince(p.Rate_date(), world().clock());
    engine::EngineLog().Info("Total Hours Since first rate " + std::to_string(hours));
    if (world().time().realtimeSinceStartup >= p.Rating_time_delay() && !Preferences::flagRatingTimeDelay) {
        engine::EngineLog().Info("rating time delay condition true");
        Invoke("DelayRateUsPanelCondition1", rateUsDelay, [this] { DelayRateUsPanelCondition1(); });
    } else if (hours >= p.Rating_frequency()) {
        engine::EngineLog().Info("rating frequency condition true");
        Invoke("DelayRateUsPanelCondition2", rateUsDelay, [this] { DelayRateUsPanelCondition2(); });
    }
}

void GamePlayGui::DelayRateUsPanelCondition1() {
    AskNow();
    Preferences::flagRatingTimeDelay = true;
    Preferences::Instance().SetRate_date(RoundTripTime::Format(RoundTripTime::Now(world().clock())));
}

void GamePlayGui::DelayRateUsPanelCondition2() {
    Preferences& p = Preferences::Instance();
    p.SetRating_life_time(p.Game_life_time());
    AskNow();
    p.SetRate_date(RoundTripTime::Format(RoundTripTime::Now(world().clock())));
}

} // namespace UiScripts
