#pragma once

#include "app/RunReport.h"

#include <filesystem>
#include <string>

namespace engine {
class World;
}

namespace app {

// What a QA script plays on: the headless runner or the window. The script runner
// reaches the game only through it.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    // The running game.
    virtual engine::World& World() = 0;
    virtual double GameSeconds() const = 0;
    // The game seconds of the next frame.
    virtual double FrameSeconds() const = 0;
    virtual RunReport Report() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Quits as the app would and starts again on the same folder, as if the player had
    // been away for `awaySeconds`; false with the reason when it cannot.
    virtual bool Relaunch(double awaySeconds, std::string& error) = 0;
    // Saves the frame the player sees now as a PNG. A host without frames (headless)
    // returns true with `skipped` set to why nothing was written.
    virtual bool Screenshot(const std::filesystem::path& file, std::string& error, std::string& skipped) = 0;
};

} // namespace app
