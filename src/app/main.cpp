/*
 * Starts the program: reads the command line, picks one mode and turns its result into the exit
 * code. Modes that need no data folder run first, then the folder and the crash reporter are set
 * up, then the save commands get their turn, and the game itself runs last, headless or in a
 * window. Startup merges the settings file with the command line for both kinds of run. In a
 * windowed run the save folder, device and card painter live on RunWindow's stack, and global
 * pointers lend them to the game until the window is done.
 */
#include "ads/SDKBundleManager.h"
#include "analytics/AnalyticEvets.h"
#include "analytics/NotificationTest.h"
#include "app/AppIcon.h"
#include "app/AppOptions.h"
#include "app/BuildInfo.h"
#include "app/CrashReporter.h"
#include "app/EventCommand.h"
#include "app/HeadlessRunner.h"
#include "app/LaunchSettings.h"
#include "app/QaScript.h"
#include "app/SaveCommands.h"
#include "app/SaveFolder.h"
#include "app/WindowMemory.h"
#include "app/WindowScript.h"
#include "engine/AssetService.h"
#include "engine/BrowserOpener.h"
#include "engine/DataDirectory.h"
#include "engine/Device.h"
#include "engine/LocalNotifications.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "remoteconfig/AbFileCheck.h"
#include "scenes/GameScenes.h"
#include "workers/CrewParts.h"
#include "world/CardPainter.h"
#include "world/CardPictures.h"
#include "world/LandmarkStage.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifdef PLINTHOR_HAS_FRONTEND
#include "frontend/CardRenderer.h"
#include "frontend/DesktopNotifications.h"
#include "frontend/GlWindow.h"
#include "frontend/RunWindowed.h"
#endif

#if defined(__SANITIZE_ADDRESS__) && defined(PLINTHOR_HAS_FRONTEND)
// The OpenGL driver and D-Bus keep allocations until exit, from code we do not
// own and that is unloaded before a leak report could name it.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
#endif

namespace {

std::filesystem::path AssetRoot(const app::AppOptions& options) {
    return options.assets.empty() ? engine::AssetService::FindDefaultRoot() : options.assets;
}

// The settings file (the one named, else the data folder's when it has one) with the
// command line on top. Nothing, with the reason, when a named or present file is bad.
std::optional<scenes::StartupConfig> Startup(const app::AppOptions& options, std::string& error) {
    scenes::StartupConfig config;
    std::filesystem::path file = options.settings;
    // The existence test covers the default file alone: without one the built-in configuration
    // stands. A file named on the command line goes straight to Read, so a mistyped name is not
    // silently passed over here.
    if (file.empty() && std::filesystem::exists(app::LaunchSettings::DefaultFile(options.dataDir))) {
        file = app::LaunchSettings::DefaultFile(options.dataDir);
    }
    if (!file.empty()) {
        auto read = app::LaunchSettings::Read(file, error);
        if (!read) {
            return std::nullopt;
        }
        config = *read;
    }
    // An empty option means "not given" and keeps the file's value. The one A/B address replaces
    // both the release and the development address, so it applies whichever build kind is in
    // force.
    if (!options.analyticsUrl.empty()) {
        config.analyticsUrl = options.analyticsUrl;
    }
    if (!options.abUrl.empty()) {
        config.abReleaseUrl = options.abUrl;
        config.abDevelopmentUrl = options.abUrl;
    }
    // The two flags merge differently: low memory comes from the command line alone, whatever the
    // file says, while a development build is on when either asks for it, so the command line
    // cannot turn it off.
    config.simulateLowMemory = options.simulateLowMemory;
    config.developmentBuild = config.developmentBuild || options.development;
    // These test whether an option was given, not its value, so an explicit 0 still overrides the
    // file.
    if (options.adFill) {
        config.ads.SetFill(*options.adFill);
    }
    if (options.adLatency) {
        config.ads.SetLatency(*options.adLatency);
    }
    if (options.adSeed) {
        config.ads.seed = *options.adSeed;
    }
    config.dataDir = options.dataDir;
    config.cpServerUrl = options.cpServer;
    config.cpAppId = options.cpAppId;
    return config;
}

int CheckAb(const app::AppOptions& options) {
    // Opened as binary so that the check sees the file's exact bytes, line ends included.
    std::ifstream in(options.checkAb, std::ios::binary);
    if (!in) {
        std::cout << "not usable: cannot read " << options.checkAb.string() << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::filesystem::path buildings = AssetRoot(options) / "buildings";
    // The check gets a way to ask whether a landmark exists: for 7 it looks for Building-7.json in
    // the assets.
    const bool usable = AbFileCheck::Check(text.str(), std::cout, [&buildings](int n) {
        return std::filesystem::exists(buildings / ("Building-" + std::to_string(n) + ".json"));
    });
    return usable ? 0 : 1;
}

int RunHeadless(const app::AppOptions& options, const scenes::StartupConfig& startup) {
    app::HeadlessRunner::Settings settings;
    settings.dataDir = options.dataDir;
    settings.stateDir = options.stateDir;
    settings.assets = options.assets;
    settings.region = options.region;
    settings.seconds = options.seconds;
    settings.frameSeconds = options.frameSeconds;
    settings.autoplay = options.autoplay;
    settings.autoplayBonuses = options.autoplayBonuses;
    settings.strategy = *app::Autoplay::StrategyNamed(options.strategy);
    settings.settingsFile = options.tuning;
    settings.report = options.report;
    settings.prefs = options.prefs;
    settings.clockRuns = options.clockRuns;
    // Without a seed on the command line the runner's own default stays in place.
    if (options.seed) {
        settings.seed = *options.seed;
    }
    settings.startup = startup;
    // The script is parsed before the runner is made, so a bad one ends with code 2 and no game
    // started.
    if (!options.script.empty()) {
        std::string error;
        if (!app::QaScript::Load(options.script, settings.script, error)) {
            std::cerr << "plinthor: " << error << "\n";
            return 2;
        }
        settings.hasScript = true;
        // With a script, the run length becomes an upper limit, but only when the player typed
        // one; a default length does not cut a script short.
        settings.secondsIsLimit = options.secondsGiven;
    }
    app::HeadlessRunner runner(std::move(settings));
    return runner.Run(std::cerr);
}

#ifdef PLINTHOR_HAS_FRONTEND
// The window opens where it was when the game last closed (fitted onto the screens there
// are now), unless the command line says otherwise; screenshots keep their exact size.
void PlaceWindow(const app::AppOptions& options, app::SaveFolder& folder, frontend::WindowOptions& w) {
    w.fullscreen = options.fullscreen;
    // Returns before onClose is set as well, so a screenshot run neither uses the remembered
    // placement nor overwrites it.
    if (!options.screenshot.empty()) {
        return;
    }
    // The folder must already be open here, and must outlive the window, because onClose keeps a
    // reference to it.
    if (const auto last = app::WindowMemory::Load(folder.Store())) {
        // A size on the command line replaces the remembered size alone; position and fullscreen
        // still come from the last run.
        if (!options.windowGiven) {
            w.width = last->width;
            w.height = last->height;
        }
        w.hasPosition = last->hasPosition;
        w.x = last->x;
        w.y = last->y;
        w.fullscreen = w.fullscreen || last->fullscreen;
        w.fitToScreen = true;
    }
    w.onClose = [&folder](const engine::WindowPlacement& placement) {
        if (folder.IsOpen()) { // a script's relaunch may have failed to open it again
            app::WindowMemory::Save(folder.Store(), placement);
        }
    };
}

// The card pictures drawn by the window's renderer from the game's own staging.
class WindowCardPainter : public CardPainter {
public:
    bool Paint(const std::filesystem::path& assetFile, const std::filesystem::path& png) override {
        std::string error;
        // Made on first use, so the painter itself can exist before any window does, as in
        // RunWindow. After Release the next Paint makes a new one.
        if (!_renderer) {
            _renderer = std::make_unique<frontend::CardRenderer>();
        }
        const bool ok = _renderer->Paint(
            [&assetFile](engine::World& world, std::string& why) {
                return LandmarkStage::Set(world, assetFile, why);
            },
            png, error);
        if (!ok) {
            engine::EngineLog().Warning("Card picture of " + assetFile.string() + ": " + error);
        }
        return ok;
    }

    // Its GPU objects go with the context that made them.
    void Release() { _renderer.reset(); }

private:
    std::unique_ptr<frontend::CardRenderer> _renderer;
};

// --render-cards DIR: every landmark's card picture, drawn in a hidden window's context.
int RenderCards(const app::AppOptions& options) {
    frontend::GlWindow window;
    frontend::WindowOptions w;
    w.width = 64;
    w.height = 64;
    w.hidden = true;
    w.vsync = false;
    w.audio = false;
    if (!window.Open(w)) {
        std::cerr << "plinthor: " << window.Error() << "\n";
        return 1;
    }
    const std::filesystem::path buildings = AssetRoot(options) / "buildings";
    // Declared after the window so that it is destroyed first: the renderer's GPU objects go while
    // their context still exists. The pictures object holds a pointer to the painter and comes
    // after it for the same reason.
    WindowCardPainter painter;
    CardPictures pictures(buildings, options.renderCards, &painter);
    int failed = 0;
    int written = 0;
    std::error_code ec;
    std::vector<int> numbers;
    // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception; nothing is then written and the result is 1.
    for (const auto& entry : std::filesystem::directory_iterator(buildings, ec)) {
        const std::string name = entry.path().stem().string();
        // "Building-" is nine characters, so Building-12.json has the stem "Building-12" and gives
        // the number 12. A name such as Building-x.json makes stoi throw and is passed over.
        if (name.rfind("Building-", 0) == 0 && entry.path().extension() == ".json") {
            try {
                numbers.push_back(std::stoi(name.substr(9)));
            } catch (const std::exception&) {
            }
        }
    }
    // Directory order is unspecified. Sorting the numbers rather than the names puts 2 before 10.
    std::sort(numbers.begin(), numbers.end());
    for (int n : numbers) {
        // An empty path means failure. The loop goes on to the remaining landmarks, and the
        // failure shows in the exit code.
        const std::filesystem::path png = pictures.Ensure(n);
        if (png.empty()) {
            std::cout << "Building-" << n << ": no picture (see the engine log)\n";
            ++failed;
        } else {
            std::cout << png.string() << "\n";
            ++written;
        }
    }
    std::cout << written << " card pictures in " << options.renderCards.string() << "\n";
    // Writing no picture at all counts as failure too, even when nothing went wrong on the way.
    return failed == 0 && written > 0 ? 0 : 1;
}

int RunWindow(const app::AppOptions& options, const scenes::StartupConfig& startup) {
    frontend::WindowOptions w;
    w.width = options.windowWidth;
    w.height = options.windowHeight;
    w.debugConsole = options.debugConsole;
    w.dataDir = options.dataDir;
    w.vsync = options.vsync;
    w.audioDump = options.audioDump;
    if (!options.screenshot.empty()) {
        w.screenshot = options.screenshot;
        w.screenshotAfter = options.screenshotAfter;
        w.lockstep = true; // the shot shows exactly that much game time, however fast we draw
        w.vsync = false;
    }
    app::SaveFolder folder;
    std::string error;
    // Comes before everything that reads from the folder: the window's placement, the crash notice
    // and the notifications.
    if (!folder.Open(engine::DataDirectory(options.dataDir, options.stateDir), error)) {
        std::cerr << "plinthor: " << error << "\n";
        return 1;
    }
    PlaceWindow(options, folder, w);
    w.notice = folder.CrashNotice();
    w.icon = app::AppIcon::Draw(64);
    w.appId = app::BuildInfo::AppId();
    // The window's callbacks below capture this by reference and the game reaches it through a
    // static pointer, so it has to stay alive until RunWindowed returns.
    engine::Device device;
    if (!options.region.empty()) {
        device.SetRegion(options.region);
    }
    Managers::GameManager::device = &device;
    engine::BrowserOpener browser;
    SDKBundle::SDKBundleManager::browser = &browser;
    NotificationTest::service = &folder.Notifications();
    frontend::DesktopNotifications::Show(folder.Notifications().DueAtLaunch(), "Plinthor Tycoon");
    w.keepScreenAwake = [&device] { return device.KeepScreenAwake(); };
    w.device = &device;
    w.lowMemory = [&device] { device.RaiseLowMemory(); };
    w.qualityLevel = [&device] { return device.Quality().Level(); };
    w.analyticsEvents = [] {
        std::vector<frontend::ConsoleEvent> rows;
        // The reporter or its store may not exist yet when the console asks, in which case the
        // list is empty. Each row holds its own copy of the text, with a parameter shown as
        // name=value.
        if (AnalyticEvets* reporter = AnalyticEvets::Instance(); reporter != nullptr && reporter->Store() != nullptr) {
            for (const auto& e : reporter->Store()->Recent()) {
                rows.push_back({e.destination, e.name, e.param ? e.param->name + "=" + e.param->Text() : ""});
            }
        }
        return rows;
    };
    const std::filesystem::path assets = AssetRoot(options);
    WindowCardPainter painter;
    CardPictures pictures(assets / "buildings", options.dataDir / "cards", &painter);
    CardPictures::Instance = &pictures;
    // The painter outlives the window's context, so its renderer has to be dropped when the
    // context ends, not when this function returns.
    w.onContextEnd = [&painter] { painter.Release(); };
    std::vector<app::QaCommand> script;
    if (!options.script.empty() && !app::QaScript::Load(options.script, script, error)) {
        std::cerr << "plinthor: " << error << "\n";
        return 2;
    }
    const bool scripted = !options.script.empty();
    // A screenshot shows the same game every time; a player gets a fresh draw.
    const std::uint64_t seed = options.seed.value_or(
        options.screenshot.empty() && !scripted ? std::random_device{}() : engine::Random::kDefaultSeed);
    // Used by the first start and by each relaunch. The seed goes in before the first scene loads,
    // so draws made during loading follow it too. It is chosen once per process: a relaunched
    // world begins the same random sequence again.
    const auto launch = [&](engine::World& world) {
        world.random().Seed(seed);
        scenes::GameScenes::Register(world, assets, startup);
        world.scenes().LoadImmediately(scenes::GameScenes::FirstScene());
    };
    // A script's relaunch: the last launch's world is gone (its saves are on disk), and
    // the data folder is let go and opened again, as a new process would.
    const auto relaunch = [&](engine::World& world, std::string& why) {
        // The service belongs to the folder, so the pointer is taken away before Close and set
        // again only after a successful Open. If opening fails it stays null, and the reason goes
        // back to the script, which fails with it.
        NotificationTest::service = nullptr;
        folder.Close();
        if (!folder.Open(engine::DataDirectory(options.dataDir, options.stateDir), why)) {
            return false;
        }
        NotificationTest::service = &folder.Notifications();
        launch(world);
        return true;
    };
    // Blocks until the window is done. The callback starts the game in the window's world, then
    // returns the driver that steps the script, or null when a player is at the controls. It moves
    // the script out, so it can serve one call only; later launches go through relaunch.
    const int status = frontend::RunWindowed(
        w,
        [&](engine::World& world, frontend::FrameCapture& frames) -> std::unique_ptr<frontend::FrameDriver> {
            launch(world);
            if (!scripted) {
                return nullptr;
            }
            return std::make_unique<app::WindowScript>(world, frames, std::move(script), options.report,
                                                       std::cerr, relaunch);
        });
    // The objects behind these pointers are locals of this function, so the pointers are cleared
    // before it returns.
    CardPictures::Instance = nullptr;
    SDKBundle::SDKBundleManager::browser = nullptr;
    NotificationTest::service = nullptr;
    Managers::GameManager::device = nullptr;
    return status;
}
#endif

} // namespace

int main(int argc, char** argv) {
    // A file-size limit (ulimit -f) must fail a save, which the game tells the player
    // about, not kill the game: with the signal ignored the write fails with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    // Every mode may load a landmark (cards, the stage, the game), whose assets carry
    // the crew's components.
    Helpers::CrewParts::Use();
    std::string error;
    // The program's own name is dropped, so Parse sees the arguments alone.
    auto options = app::AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "plinthor: " << error << "\n" << app::AppOptions::Usage();
        return 2;
    }
    // Help, version, the A/B check and card rendering return before the data folder is created, so
    // they work without a home directory and leave no folder behind.
    if (options->help) {
        std::cout << app::AppOptions::Usage();
        return 0;
    }
    if (options->version) {
        std::cout << "plinthor " << app::BuildInfo::Version() << "\n";
        return 0;
    }
    if (!options->checkAb.empty()) {
        return CheckAb(*options);
    }
#ifdef PLINTHOR_HAS_FRONTEND
    if (!options->renderCards.empty()) {
        return RenderCards(*options);
    }
#else
    if (!options->renderCards.empty()) {
        std::cerr << "plinthor: built without the window; --render-cards needs it.\n";
        return 2;
    }
#endif
    // From here on each mode uses the data folder, so having no place for it is fatal.
    if (options->noHome) {
        std::cerr << "plinthor: " << engine::DataDirectory::NoHomeMessage() << "\n";
        return 1;
    }
    // The reports need their folder before anything can crash.
    if (!engine::DataDirectory(options->dataDir, options->stateDir).Create(error)) {
        std::cerr << "plinthor: " << error << "\n";
        return 1;
    }
    app::CrashReporter::Install(options->stateDir, app::BuildInfo::Describe());
    // For the crash tests: PLINTHOR_KILL_AFTER_SAVE=start|pause|completion|autosave|offline dies like a
    // killed app the moment that save is on disk.
    if (const char* kill = std::getenv("PLINTHOR_KILL_AFTER_SAVE"); kill != nullptr && *kill != 0) {
        Managers::GameManager::afterSave = [moment = std::string(kill)](std::string_view saved) {
            if (saved == moment) {
                std::raise(SIGKILL);
            }
        };
    }
    // Read ahead of the save commands as well, so a bad settings file stops an export or a restore
    // with code 2 before it touches a save.
    const auto startup = Startup(*options, error);
    if (!startup) {
        std::cerr << "plinthor: " << error << "\n";
        return 2;
    }
    // The first match wins: when both an export and an import are asked for, only the export runs.
    // None of these commands starts a world.
    if (!options->exportSave.empty()) {
        return app::SaveCommands::Export(options->dataDir, options->exportSave, std::cout, std::cerr);
    }
    if (!options->importSave.empty()) {
        return app::SaveCommands::Import(options->dataDir, options->importSave, std::cout, std::cerr);
    }
    if (options->events) {
        return app::EventCommand::Print(options->dataDir, std::cout, std::cerr);
    }
    if (options->listBackups) {
        return app::SaveCommands::ListBackups(options->dataDir, std::cout, std::cerr);
    }
    if (!options->restoreBackup.empty()) {
        return app::SaveCommands::RestoreBackup(options->dataDir, options->restoreBackup, std::cout,
                                                std::cerr);
    }
    // Set before the split, so headless and windowed runs share the same interval.
    Managers::GameManager::autosaveSeconds = options->autosaveSeconds;
    if (options->headless) {
        return RunHeadless(*options, *startup);
    }
#ifdef PLINTHOR_HAS_FRONTEND
    return RunWindow(*options, *startup);
#else
    std::cerr << "plinthor: built without the window; use --headless.\n";
    return 2;
#endif
}
