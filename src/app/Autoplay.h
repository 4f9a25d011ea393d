#pragma once

#include <optional>
#include <string>

namespace engine {
class World;
}

namespace app {

// A simple player for headless runs. It accepts the consent popup, buys the cheapest upgrade it can afford, a
// few times a second, and once a landmark is finished it owns every ornament, takes
// the completion effect and taps to continue, standing in for the screen's panels.
class Autoplay {
public:
    // Which upgrade it buys: the cheapest it can afford, or one kind whenever it can
    // afford it (the cheapest other otherwise).
    enum class Strategy { CheapestFirst, EarningFirst, WorkersFirst };
    // "cheapest-first", "earning-first", "workers-first"; nothing for another name.
    static std::optional<Strategy> StrategyNamed(const std::string& name);
    void SetStrategy(Strategy strategy) { _strategy = strategy; }

    static constexpr double buyEverySeconds = 0.25;
    // The screen shows the tap-to-continue panel this long after the completion effect.
    static constexpr double tapPanelDelay = 5.0;

    // One look at the game after a frame; `now` is the run's game time.
    void Step(engine::World& world, double now);
    // A new scene started: forget the last building's completion.
    void Reset();

private:
    void AcceptConsent(engine::World& world);
    void BuyCheapest();
    void FinishBuilding(engine::World& world, double now);

    Strategy _strategy = Strategy::CheapestFirst;
    double _nextBuy = 0.0;
    bool _effectShown = false;
    double _tapAt = 0.0;
};

} // namespace app
