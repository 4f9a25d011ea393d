#include "frontend/GameWindow.h"

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/UiLayout.h"
#include "engine/World.h"
#include "frontend/UiPainter.h"
#include "frontend/WorldTextPainter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <epoxy/gl.h>
#include <imgui.h>

namespace frontend {

namespace {
constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;
constexpr int kScreenshotRunAhead = 30; // logic frames per drawn frame before a screenshot
constexpr int kDriverRunAhead = 120;    // logic frames per drawn frame while a driver waits

// Performance counter ticks to seconds. The subtraction is unsigned, so from must not be later
// than to.
double Seconds(std::uint64_t from, std::uint64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}
} // namespace

GameWindow::GameWindow(engine::World& world, WindowOptions options)
    : _world(&world), _options(std::move(options)), _events(std::make_unique<EventPump>(world)),
      _input(std::make_unique<InputFeeder>(world)) {
    _console.SetVisible(_options.debugConsole);
    _notice.Show(_options.notice);
    _console.onLowMemory = _options.lowMemory;
    _console.events = _options.analyticsEvents;
}

GameWindow::~GameWindow() {
    if (_options.onContextEnd) {
        _options.onContextEnd();
    }
    _textures.reset(); // GPU textures go while the context still exists
}

bool GameWindow::Open() {
    if (!_window.Open(_options)) {
        _error = _window.Error();
        return false;
    }
    if (!_renderer.Init()) {
        _error = "renderer: " + _renderer.Error();
        return false;
    }
    if (!_imgui.Init(_window.Handle(), _window.Context())) {
        _error = "the UI layer could not start";
        return false;
    }
    _renderer.SetInstancing(_options.instancing);
    _textures = std::make_unique<TextureCache>();
    _renderInfo = _window.Describe();
    engine::EngineLog().Info("OpenGL " + _renderInfo);
    if (!_options.audioDump.empty()) {
        _audio.OpenSink();
        if (!_audio.DumpTo(_options.audioDump)) {
            _error = "cannot write the audio dump " + _options.audioDump.string();
            return false;
        }
    } else if (_options.audio) {
        _audio.Open();
    }
    if (_options.device != nullptr) {
        _rumble.Open();
    }
    glm::ivec2 drawable = _window.DrawableSize();
    engine::Camera::SetScreenSize(*_world, drawable.x, drawable.y); // before any scene is built
    _lastCounter = SDL_GetPerformanceCounter();
    _open = true;
    return true;
}

void GameWindow::Close() {
    if (!_closed) {
        _closed = true;
        if (_driver != nullptr) {
            _driver->Closing();
        }
        if (_options.onClose) {
            _options.onClose(_window.Placement());
        }
        // Quitting is the last chance to save: behaviours hear it before the window goes.
        _world->SendApplicationQuit();
    }
}

void GameWindow::PumpEvents() {
    SDL_Event event;
    WindowActions actions;
    glm::ivec2 windowSize = _window.WindowSize();
    glm::ivec2 drawable = _window.DrawableSize();
    while (SDL_PollEvent(&event) != 0) {
        bool consoleKey = event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_GRAVE;
        // The console or the notice may have the pointer or the keyboard; the console key still works.
        if (_imgui.Handle(event, _console.Visible() || _notice.Visible()) && !consoleKey) {
            continue;
        }
        _events->Handle(event, actions);
        _input->Handle(event, windowSize, drawable);
    }
    if (actions.toggleConsole) {
        _console.Toggle();
    }
    if (actions.toggleFullscreen) {
        _window.ToggleFullscreen();
    }
    _f12 = _f12 || actions.screenshot;
    if (actions.quit || _world->QuitRequested()) {
        Close();
    }
}

void GameWindow::StepLogic() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double wall = Seconds(_lastCounter, now);
    _lastCounter = now;
    if (_events->Paused()) {
        _timing.logicFrames = 0;
        return; // a paused game does not run, as on a phone in the background
    }
    // Layout and pointer rays this frame must see the window as it is now.
    glm::ivec2 drawable = _window.DrawableSize();
    engine::Camera::SetScreenSize(*_world, drawable.x, drawable.y);
    auto dt = static_cast<float>(_clock.FrameSeconds());
    if (_driver != nullptr) {
        _timing.logicFrames = StepDriven(dt);
        Voice(_timing.logicFrames, dt);
        return;
    }
    int frames = _options.lockstep ? 1 : _clock.Advance(wall);
    if (_options.lockstep && !_options.screenshot.empty() && !_screenshotDone) {
        // Only the last frame is kept: run ahead, drawing now and then, and
        // stop exactly at the requested game time.
        double left = (_options.screenshotAfter - _world->time().unscaledTime) / static_cast<double>(dt);
        frames = std::clamp(static_cast<int>(std::ceil(left - 1e-6)), 0, kScreenshotRunAhead);
    }
    for (int i = 0; i < frames && !_world->QuitRequested(); ++i) {
        // In lockstep the game waits for its background jobs (the building asset),
        // as the headless runner does, so a screenshot shows the same game each time.
        if (_options.lockstep && !_world->mainThread().WaitForBackground(std::chrono::seconds(60))) {
            break;
        }
        _world->Step(dt);
    }
    _timing.logicFrames = frames;
    Voice(frames, dt);
}

// What the frames just run asked to be heard and felt; a dump's mixer follows their game time.
void GameWindow::Voice(int frames, float dt) {
    _audioPump.Pump(*_world, _audio);
    _audio.Advance(static_cast<double>(frames) * dt);
    if (_options.device != nullptr) {
        _rumble.Pump(*_options.device);
    }
}

// The driver's frames, as many as it asks for up to the run-ahead; closes the window
// once it says the run is over.
int GameWindow::StepDriven(float dt) {
    int frames = 0;
    while (frames < kDriverRunAhead && !_closed) {
        if (!_driver->NextFrame()) {
            if (_driver->RelaunchWanted()) {
                _relaunchPending = true; // Run returns; its caller brings the next world
            } else {
                Close();
            }
            break;
        }
        _world->Step(dt);
        _driver->FrameDone(_clock.FrameSeconds());
        ++frames;
    }
    return frames;
}

void GameWindow::Draw() {
    glm::ivec2 drawable = _window.DrawableSize();
    engine::Camera::SetScreenSize(*_world, drawable.x, drawable.y);
    std::vector<engine::UiDrawItem> ui = engine::UiLayout::DrawList(*_world);
    float textScale = UiPainter::TextScale(ui);
    // Without UI texts, the portrait reference fitted into the drawable area.
    _uiScale = textScale > 0.0f ? textScale
                                : std::min(static_cast<float>(drawable.x) / kReferenceWidth,
                                           static_cast<float>(drawable.y) / kReferenceHeight);
    _imgui.SetUiScale(_uiScale);

    std::uint64_t start = SDL_GetPerformanceCounter();
    if (_options.qualityLevel) {
        _queue.SetQuality(_options.qualityLevel());
    }
    _queue.Build(*_world);
    std::uint64_t queued = SDL_GetPerformanceCounter();
    _stats = _renderer.Render(*_world, _queue, drawable);
    std::uint64_t rendered = SDL_GetPerformanceCounter();

    _imgui.BeginFrame();
    const ImGuiIO& io = ImGui::GetIO();
    glm::ivec2 logical(static_cast<int>(io.DisplaySize.x), static_cast<int>(io.DisplaySize.y));
    ImDrawList* background = ImGui::GetBackgroundDrawList();
    const engine::Camera* camera = engine::Camera::Main(*_world);
    WorldTextPainter::Draw(*background, _imgui.UiFont(), _imgui.BakedPixels(), _queue.Texts(),
                           ViewSetup::From(*_world, drawable), logical,
                           camera != nullptr ? camera->fieldOfView : 60.0f);
    UiFonts fonts{_imgui.UiFont(), _imgui.UiBoldFont(), _imgui.BakedPixels()};
    UiPainter painter(*background, *_textures, fonts, drawable,
                      glm::vec2(io.DisplayFramebufferScale.x, io.DisplayFramebufferScale.y));
    _drawnTexts.clear();
    painter.ReportTextsTo(&_drawnTexts);
    painter.Draw(ui);
    _console.Draw(io.Framerate, _renderInfo);
    _notice.Draw(_uiScale);
    _imgui.EndFrame();
    std::uint64_t end = SDL_GetPerformanceCounter();
    _timing.queueMs = Seconds(start, queued) * 1000.0;
    _timing.sceneMs = Seconds(queued, rendered) * 1000.0;
    _timing.hudMs = Seconds(rendered, end) * 1000.0;
    _timing.renderMs = Seconds(start, end) * 1000.0;
}

Pixels GameWindow::CaptureFrame() const {
    return Screenshot::Capture(_window.DrawableSize());
}

bool GameWindow::SaveFrame(const std::filesystem::path& file, std::string& error) {
    Draw();
    if (!Screenshot::WritePng(file, CaptureFrame())) {
        error = "cannot write the screenshot " + file.string();
        return false;
    }
    return true;
}

void GameWindow::TakeRequestedScreenshots() {
    if (_f12) {
        _f12 = false;
        Screenshot::WritePng(Screenshot::NextPath(_options.dataDir), CaptureFrame());
    }
    if (!_options.screenshot.empty() && !_screenshotDone &&
        _world->time().unscaledTime + 1e-9 >= _options.screenshotAfter) {
        _screenshotDone = true;
        _failed = !Screenshot::WritePng(_options.screenshot, CaptureFrame());
        Close();
    }
}

bool GameWindow::RunFrame() {
    if (!_open || _closed) {
        return false;
    }
    std::uint64_t start = SDL_GetPerformanceCounter();
    PumpEvents();
    if (_closed) {
        return false;
    }
    if (_options.keepScreenAwake) {
        _window.SetKeepScreenAwake(_options.keepScreenAwake());
    }
    StepLogic();
    if (_closed || _relaunchPending) {
        return false; // the driver ended the run, or this launch
    }
    if (_world->QuitRequested()) {
        Close(); // the game's own quit button
        return false;
    }
    if (_events->Paused()) {
        SDL_WaitEventTimeout(nullptr, 100);
        return true;
    }
    Draw();
    TakeRequestedScreenshots();
    _timing.frameMs = Seconds(start, SDL_GetPerformanceCounter()) * 1000.0;
    _window.Swap();
    Pace(start);
    return !_closed;
}

// Never faster than the display: without vsync (off, or not offered, as under a
// virtual X server) the frame waits out the rest of the display's period itself, and
// so it does where a swap returns early (a hidden or covered window on some systems).
// Where the swap waited for the display, there is nothing left to wait.
void GameWindow::Pace(std::uint64_t frameStart) {
    if (_options.lockstep) {
        return; // tests, benchmarks and screenshots run as fast as they go
    }
    const int display = _window.RefreshRate();
    const int rate = display > 0 ? display : _options.frameCap;
    if (rate <= 0) {
        return;
    }
    double budget = 1.0 / rate - Seconds(frameStart, SDL_GetPerformanceCounter());
    if (budget > 0.001) {
        SDL_Delay(static_cast<Uint32>(budget * 1000.0));
    }
}

void GameWindow::EndWorld() {
    // Quitting is the last chance to save, as when the window closes.
    _world->SendApplicationQuit();
    // Keyed by the old world's objects and images, whose addresses the next one may reuse.
    _queue = RenderQueue();
    _renderer.ForgetBakedBatches();
    _textures = std::make_unique<TextureCache>();
    _drawnTexts.clear();
    // The audio pump stays: it watches its sources, and silences what the old world's
    // sources still play (a music loop) at its next pump, once they are gone.
}

void GameWindow::SetWorld(engine::World& world) {
    _world = &world;
    _events = std::make_unique<EventPump>(world);
    _input = std::make_unique<InputFeeder>(world);
    _relaunchPending = false;
    glm::ivec2 drawable = _window.DrawableSize();
    engine::Camera::SetScreenSize(world, drawable.x, drawable.y); // before any scene is built
    _lastCounter = SDL_GetPerformanceCounter();
}

int GameWindow::Run() {
    _relaunchPending = false;
    while (RunFrame()) {
    }
    if (_relaunchPending) {
        return 0;
    }
    if (_driver != nullptr) {
        return _driver->ExitCode();
    }
    return _failed ? 1 : 0;
}

} // namespace frontend
