#pragma once

#include <filesystem>
#include <string>

namespace engine {
class World;
}

namespace frontend {

// What the window lends the one who drives it: the frame as the player sees it.
class FrameCapture {
public:
    virtual ~FrameCapture() = default;
    // Draws the game as it stands and writes the frame as a PNG; false with the reason.
    virtual bool SaveFrame(const std::filesystem::path& file, std::string& error) = 0;
};

// Plays the game from inside the window loop in place of the player and the wall
// clock (a QA script). The window asks before every logic frame whether to step one,
// runs several per drawn frame while the driver keeps saying so, and closes once it
// says the run is over.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // True: step one logic frame and ask again; false: the run is over.
    virtual bool NextFrame() = 0;
    // After every logic frame, with its length in game seconds.
    virtual void FrameDone(double seconds) = 0;
    // Just before the window closes (the world still runs), for a last report.
    virtual void Closing() = 0;
    // The process exit code once the run is over.
    virtual int ExitCode() const = 0;
    // Asked when NextFrame said no: true when the run goes on in a fresh launch of the
    // game in the same window (a script's `relaunch`) rather than ending. The window
    // then closes the current world as a player quitting would, lets go of everything
    // it drew from it, and hands the driver a new, empty world through Relaunched.
    virtual bool RelaunchWanted() const { return false; }
    // The new world, built and not yet stepped: the driver starts the game in it.
    virtual void Relaunched(engine::World& /*world*/) {}
};

} // namespace frontend
