#pragma once

#include "app/HeadlessRunner.h"
#include "economy/DataManager.h"
#include "engine/GameObject.h"
#include "gameplay/GameManager.h"
#include "support/TempDir.h"

#include <numeric>

namespace scenario {

// The real game scenes on a fresh data folder, stepped by the headless runner.
class GameRun {
public:
    explicit GameRun(bool autoplay = false, double frameSeconds = 1.0 / 60.0,
                     const std::filesystem::path& assets = {}) {
        app::HeadlessRunner::Settings s;
        s.dataDir = _dir.Path();
        s.assets = assets;
        s.autoplay = autoplay;
        s.frameSeconds = frameSeconds;
        _settings = s;
        _runner = std::make_unique<app::HeadlessRunner>(s);
    }

    // For a test about something else: the player has been through the tutorial, which
    // otherwise holds the pop-up slot through the first minutes. Call it before Start.
    void SkipTutorial() {
        _settings.prefs["tutorial"] = engine::PrefValue(1);
        _runner = std::make_unique<app::HeadlessRunner>(_settings);
    }

    bool Start() {
        std::string error;
        return _runner->Start(error) && WaitForStart();
    }
    bool Relaunch(double awaySeconds = 0.0) {
        std::string error;
        return _runner->Relaunch(awaySeconds, error) && WaitForStart();
    }
    // Until the building is in place and the start sequence has restored it.
    bool WaitForStart() {
        return _runner->RunUntil([] { return GM() != nullptr && GM()->StartSequenceDone(); }, 30.0);
    }

    app::HeadlessRunner& Runner() { return *_runner; }
    const std::filesystem::path& Dir() const { return _dir.Path(); }
    static Managers::GameManager* GM() { return Managers::GameManager::Instance; }

    // Items of group g visible on the building.
    static int VisibleItems(int g) {
        const Managers::Bricks& b = GM()->bricks[static_cast<std::size_t>(g)];
        int shown = 0;
        for (const auto* list : {&b.listOfBricks, &b.listOfDoorAndWindows}) {
            for (const engine::GameObject* item : *list) {
                shown += item->ActiveSelf() ? 1 : 0;
            }
        }
        return shown;
    }

private:
    testsupport::TempDir _dir;
    app::HeadlessRunner::Settings _settings;
    std::unique_ptr<app::HeadlessRunner> _runner;
};

} // namespace scenario
