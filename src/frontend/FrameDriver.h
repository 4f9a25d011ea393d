#pragma once

#include <filesystem>
#include <string>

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
};

} // namespace frontend
