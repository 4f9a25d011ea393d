#pragma once

#include "engine/FrameClock.h"
#include "frontend/UiPainter.h"
#include "frontend/AudioOutput.h"
#include "frontend/AudioPump.h"
#include "frontend/Rumble.h"
#include "frontend/DebugConsole.h"
#include "frontend/EventPump.h"
#include "frontend/FrameDriver.h"
#include "frontend/GlWindow.h"
#include "frontend/ImGuiLayer.h"
#include "frontend/InputFeeder.h"
#include "frontend/NoticeBanner.h"
#include "frontend/RenderQueue.h"
#include "frontend/SceneRenderer.h"
#include "frontend/Screenshot.h"
#include "frontend/TextureCache.h"
#include "frontend/WindowOptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace frontend {

// Timing of the last drawn frame, for the console and the benchmarks.
struct FrameTiming {
    double frameMs = 0.0;  // whole pass: events, logic, drawing (before swap)
    double renderMs = 0.0; // building the queue and drawing it
    // Its parts: gathering the scene, handing the scene to GL, building and handing the HUD.
    double queueMs = 0.0;
    double sceneMs = 0.0;
    double hudMs = 0.0;
    int logicFrames = 0;
};

// The game in a window: pumps events into the world, steps its logic in fixed
// frames, draws the scene, the UI and the console, and takes screenshots.
class GameWindow : public FrameCapture {
public:
    GameWindow(engine::World& world, WindowOptions options);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow() override;

    // False with Error() when there is no display or no usable OpenGL.
    bool Open();
    const std::string& Error() const { return _error; }

    // One pass of the loop; false once the window has closed.
    bool RunFrame();
    // Runs until the window closes or the requested screenshot is written;
    // the process exit code.
    int Run();
    bool Closed() const { return _closed; }
    // Set when a requested screenshot could not be written.
    bool Failed() const { return _failed; }

    // The frame just drawn, before it is shown (for tests and screenshots).
    Pixels CaptureFrame() const;
    // Draws the game as it stands now and writes it as a PNG.
    bool SaveFrame(const std::filesystem::path& file, std::string& error) override;
    // From now on `driver` decides when logic frames run, in place of the wall clock,
    // and when the window closes (null: the player and the clock again). Not owned.
    void SetDriver(FrameDriver* driver) { _driver = driver; }
    // True once Run returned because the driver wants a fresh launch (see FrameDriver).
    bool RelaunchPending() const { return _relaunchPending; }
    // The current game hears it is quitting, and every cached thing drawn from it (its
    // textures, baked batches, walk cycles) is dropped: the world may go next.
    void EndWorld();
    // Plays `world` from now on (it must outlive the window or the next SetWorld).
    void SetWorld(engine::World& world);

    GlWindow& window() { return _window; }
    DebugConsole& console() { return _console; }
    NoticeBanner& notice() { return _notice; }
    AudioOutput& audio() { return _audio; }
    const RenderStats& Stats() const { return _stats; }
    const FrameTiming& Timing() const { return _timing; }
    const RenderQueue& Queue() const { return _queue; }
    SceneRenderer& renderer() { return _renderer; }
    // Screen pixels per reference pixel of the UI (from its canvases, or the
    // 1080 × 1920 portrait reference fitted into the window when there is none).
    float UiScale() const { return _uiScale; }
    // Where the UI's texts went in the frame last drawn.
    const std::vector<DrawnText>& DrawnTexts() const { return _drawnTexts; }

private:
    void PumpEvents();
    void StepLogic();
    int StepDriven(float dt);
    void Voice(int frames, float dt);
    void Draw();
    void TakeRequestedScreenshots();
    void Pace(std::uint64_t frameStart);
    void Close();

    engine::World* _world;
    WindowOptions _options;
    GlWindow _window;
    ImGuiLayer _imgui;
    SceneRenderer _renderer;
    RenderQueue _queue;
    std::unique_ptr<EventPump> _events;
    std::unique_ptr<InputFeeder> _input;
    std::unique_ptr<TextureCache> _textures;
    AudioPump _audioPump;
    DebugConsole _console;
    NoticeBanner _notice;
    AudioOutput _audio;
    Rumble _rumble;
    engine::FrameClock _clock;
    RenderStats _stats;
    FrameTiming _timing;
    std::uint64_t _lastCounter = 0;
    float _uiScale = 0.5f;
    std::vector<DrawnText> _drawnTexts;
    bool _open = false;
    bool _closed = false;
    bool _failed = false;
    bool _screenshotDone = false;
    bool _f12 = false;
    bool _relaunchPending = false;
    std::string _error;
    std::string _renderInfo;
    FrameDriver* _driver = nullptr;
};

} // namespace frontend
