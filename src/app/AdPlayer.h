#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {

// Plays the ad on screen at once for scripted and headless runs, through the ad
// screen's own controls: to its end ("finish", the default), closed early with the
// confirmation ("close"), failed by the network ("fail"), or left up for the script's
// clicks ("hold"). An outcome other than "hold" serves one ad, then "finish" again.
class AdPlayer {
public:
    void SetOutcome(const std::string& outcome) { _outcome = outcome; }
    const std::string& Outcome() const { return _outcome; }
    // Called after every frame.
    void Step(engine::World& world);

private:
    std::string _outcome = "finish";
};

} // namespace app
