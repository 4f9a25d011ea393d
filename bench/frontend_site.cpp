// Frame time of the real game scene at 540 x 960: the largest landmark asset fully
// built, 255 workers at work on it and every crew effect on (tap speed-up, speed
// booster fire, golden bricks, super worker trails, pieces flying up the landmark)
// with the earning effects a placing crew sets off (rising "$" texts, placement
// bursts, coins and now and then gems flying to their counters, dust), through the
// game camera's own framing; the counters say how many of each were on on average.
// Runs under a real or virtual display:
//   xvfb-run -a build/bench/frontend_site
// BUILDING=N picks another landmark; NO_EFFECTS=1 leaves the effects off, for
// comparison; SITE_SHOT=FILE.png also saves a frame.
#include "BenchDir.h"
#include "WindowFrames.h"
#include "app/GameSession.h"
#include "engine/AssetService.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "frontend/GameWindow.h"
#include "frontend/Screenshot.h"
#include "engine/Button.h"
#include "engine/Transform.h"
#include "gameplay/GameManager.h"
#include "engine/ParticleSystem.h"
#include "engine/TextMesh.h"
#include "ui/CoinMovement.h"
#include "ui/GamePlayGui.h"
#include "ui/ParticleManagerScript.h"
#include "buildings/BuildingOrderManager.h"
#include "workers/EmployeeGroupScript.h"
#include "workers/EmployeeScript.h"
#include "workers/BrickMovementScript.h"
#include "workers/EmployeeSpawner.h"
#include "world/SiteFraming.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr int kWorkers = 255;

// The landmark with the most in its file, unless BUILDING names one.
int LargestLandmark() {
    if (const char* n = std::getenv("BUILDING")) {
        return std::atoi(n);
    }
    const std::regex name("Building-([0-9]+)\\.json");
    int best = 0;
    std::uintmax_t size = 0;
    for (const auto& entry : fs::directory_iterator(engine::AssetService::FindDefaultRoot() / "buildings")) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name) && entry.file_size() > size) {
            size = entry.file_size();
            best = std::stoi(m[1]);
        }
    }
    return best;
}

void SiteFrame(benchmark::State& state) {
    const int building = LargestLandmark();
    BenchDir data; // mkdtemp: a run never meets the folder of another
    BenchDir assets;
    std::string error;
    // The landmark stands in for the first of the order, in an asset folder of its own.
    int first = 0;
    {
        BenchDir probeData;
        app::GameSession probe;
        if (!probe.Open(probeData.Path(), error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        first = Managers::BuildingOrderManager::Instance->getMyBuildingNumber(0);
    }
    const fs::path real = engine::AssetService::FindDefaultRoot();
    fs::create_directories(assets.Path() / "buildings");
    fs::create_directory_symlink(real / "audio", assets.Path() / "audio");
    fs::create_symlink(real / "buildings" / ("Building-" + std::to_string(building) + ".json"),
                       assets.Path() / "buildings" / ("Building-" + std::to_string(first) + ".json"));
    app::GameSession session;
    if (!session.Open(data.Path(), error, assets.Path())) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::World& world = session.World();
    auto opened = OpenBenchWindow(world, state);
    if (opened == nullptr) {
        return;
    }
    frontend::GameWindow& window = *opened;
    auto* framing = world.FindObjectOfType<SiteFraming>();
    for (int i = 0; i < 600 && (framing == nullptr || !framing->Framed()); ++i) {
        window.RunFrame();
    }
    auto* gm = Managers::GameManager::Instance;
    auto* spawner = Managers::EmployeeSpawner::Instance;
    if (gm == nullptr || spawner == nullptr || spawner->employeeGroupScript.empty()) {
        state.SkipWithError("the landmark did not load");
        return;
    }
    // Fully built to look at (every item shown), while the crew keeps carrying.
    int items = 0;
    for (Managers::Bricks& group : gm->bricks) {
        for (auto* list : {&group.listOfBricks, &group.listOfDoorAndWindows}) {
            for (engine::GameObject* item : *list) {
                item->SetActive(true);
                ++items;
            }
        }
    }
    // 255 workers straight into the queues, then half a minute for them to spread out.
    const int before = static_cast<int>(spawner->employeeList.size());
    spawner->MaxEmployeesSpawn = kWorkers;
    spawner->SpawnEmployees();
    spawner->employeeCount = before;
    Helpers::EmployeeGroupScript& group = *spawner->employeeGroupScript.front();
    int onSite = 0;
    for (auto* w : spawner->employeeList) {
        onSite += w->gameObject().ActiveSelf() ? 1 : 0;
    }
    for (int i = onSite; i < kWorkers; ++i) {
        group.GetEmployee(i % static_cast<int>(std::max<std::size_t>(1, group.buss.size())));
    }
    const bool effects = std::getenv("NO_EFFECTS") == nullptr;
    if (effects) {
        gm->GiveSpeedBoosterReward();
        gm->GiveGoldenBrickReward();
        gm->GiveSuperWorkerBoosterReward();
    }
    for (int i = 0; i < 60 * 10; ++i) {
        gm->IsTap = effects;
        world.Step(1.0f / 60.0f);
    }
    for (int i = 0; i < 10; ++i) {
        window.RunFrame();
    }
    // Items the crew "places" for the earning effects: spread over the landmark.
    std::vector<engine::GameObject*> placed;
    for (Managers::Bricks& group : gm->bricks) {
        for (engine::GameObject* item : group.listOfBricks) {
            placed.push_back(item);
        }
    }
    auto* gui = UiScripts::GamePlayGui::Instance;
    auto* pools = Other::ParticleManagerScript::Instance;
    std::size_t next = 0;
    int frame = 0;
    auto earn = [&] {
        if (!effects || gui == nullptr || pools == nullptr || placed.empty()) {
            return;
        }
        for (int i = 0; i < 4; ++i) {
            next = (next + 997) % placed.size();
            engine::Transform& at = placed[next]->transform();
            gui->ShowItemEarning(at.Position());
            pools->ShowBrickParticle(at);
        }
        // Dust where a vehicle lands, and gems flying to their counter, now and then.
        if (frame % 20 == 0) {
            pools->ShowDustParticle(placed[(next + 331) % placed.size()]->transform());
        }
        if (frame % 120 == 30) {
            gui->ShowMoveAbleGems(placed[(next + 577) % placed.size()]->transform().Position());
        }
        if (frame++ % 60 == 0) {
            gui->ShowCoinParticle(gui->employeeEarningButton->gameObject());
        }
    };
    // What is on at a frame: the effects the timed frames draw, counted by kind.
    struct Effects {
        double flyingPieces = 0, bursts = 0, texts = 0, coins = 0;
    } seen;
    auto count = [&] {
        Effects e;
        for (auto* p : world.FindObjectsOfType<Helpers::BrickMovementScript>()) {
            e.flyingPieces += p->gameObject().ActiveInHierarchy() ? 1 : 0;
        }
        e.bursts = static_cast<double>(world.FindObjectsOfType<engine::ParticleSystem>().size());
        e.texts = static_cast<double>(world.FindObjectsOfType<engine::TextMesh>().size());
        e.coins = static_cast<double>(world.FindObjectsOfType<UiScripts::CoinMovement>().size());
        return e;
    };
    int sampled = 0;
    // A player tapping away while the crew earns.
    TimeFrames(state, window, [&] {
        gm->IsTap = effects;
        earn();
        if (++sampled % 20 == 0) { // untimed, like the rest of this
            Effects e = count();
            seen.flyingPieces += e.flyingPieces;
            seen.bursts += e.bursts;
            seen.texts += e.texts;
            seen.coins += e.coins;
        }
    });
    const double samples = std::max(1, sampled / 20);
    if (const char* shot = std::getenv("SITE_SHOT")) {
        frontend::Screenshot::WritePng(shot, window.CaptureFrame());
    }
    int active = 0;
    for (auto* w : spawner->employeeList) {
        active += w->gameObject().ActiveSelf() ? 1 : 0;
    }
    state.counters["building"] = building;
    state.counters["items"] = items;
    state.counters["workers"] = active;
    state.counters["particles"] = static_cast<double>(window.Stats().particles);
    // On average over the timed frames: pieces in flight, particle systems playing (dust,
    // bursts, trails, glows), world texts (the rising "$"), coins and gems in flight.
    state.counters["flying_pieces"] = seen.flyingPieces / samples;
    state.counters["particle_systems"] = seen.bursts / samples;
    state.counters["rising_texts"] = seen.texts / samples;
    state.counters["flying_coins"] = seen.coins / samples;
}
BENCHMARK(SiteFrame)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
