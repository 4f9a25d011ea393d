// Frame time of the windowed renderer on a landmark-sized scene: 10,000 boxes
// in four materials and 255 walking workers, at 540 x 960. Runs under a real
// or virtual display (xvfb-run -a build/bench/frontend_frame); reports the
// median and 95th percentile of whole frames (events, one logic step, drawing,
// swap), draw calls, cold start to the first frame and peak memory.
// FRAME_SHOT=DIR also saves the scene after two game seconds as
// DIR/instanced.png and DIR/one-call-per-object.png, to check that a faster
// renderer still draws the same picture.
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderSettings.h"
#include "engine/World.h"
#include "frontend/GameWindow.h"
#include "frontend/MeshBuilder.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kBoxes = 10000;
constexpr int kWorkers = 255;

void BuildLandmark(engine::World& world) {
    world.AddSystem<engine::RenderSettings>().fog = true;
    auto& camera = world.CreateObject("Main Camera");
    // The whole landmark in view, as the game camera shows it.
    camera.transform().SetPosition({0.0f, 30.0f, -82.0f});
    camera.transform().LookAt({0.0f, 21.0f, 0.0f});
    camera.AddComponent<engine::Camera>();
    auto& light = world.CreateObject("Directional light");
    light.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    light.AddComponent<engine::Light>();
    // A hollow tower of bricks, 25 x 25 around, course upon course up to 10,000.
    const char* materials[] = {"brick", "stone", "wood", "gold"};
    auto& building = world.CreateObject("Building");
    int placed = 0;
    for (int course = 0; placed < kBoxes; ++course) {
        for (int side = 0; side < 4 && placed < kBoxes; ++side) {
            for (int i = 0; i < 25 && placed < kBoxes; ++i, ++placed) {
                auto& brick = world.CreateObject("Brick", &building);
                float along = -12.5f + static_cast<float>(i) + (course % 2) * 0.5f;
                glm::vec3 p = side == 0   ? glm::vec3(along, 0, -12.5f)
                              : side == 1 ? glm::vec3(12.5f, 0, along)
                              : side == 2 ? glm::vec3(-along, 0, 12.5f)
                                          : glm::vec3(-12.5f, 0, -along);
                p.y = 0.25f + static_cast<float>(course) * 0.5f;
                brick.transform().SetLocalPosition(p);
                brick.transform().SetLocalScale(
                    {side % 2 == 0 ? 0.98f : 0.48f, 0.46f, side % 2 == 0 ? 0.48f : 0.98f});
                auto& r = brick.AddComponent<engine::MeshRenderer>();
                r.material = materials[(course / 25) % 4];
                r.color = glm::vec4(0.6f + 0.1f * static_cast<float>(course % 3), 0.35f, 0.25f, 1.0f);
            }
        }
    }
    for (int i = 0; i < kWorkers; ++i) {
        auto& w = world.CreateObject("Worker");
        float a = static_cast<float>(i) / kWorkers * 6.2831853f;
        w.transform().SetPosition({std::cos(a) * 16.0f, 0.0f, std::sin(a) * 16.0f});
        w.transform().SetLocalEulerAngles({0.0f, -glm::degrees(a), 0.0f});
        auto& r = w.AddComponent<engine::MeshRenderer>();
        r.mesh = frontend::GameModels::Get().worker;
        r.material = "worker";
        r.color = {0.1f, 0.45f, 0.9f, 1.0f};
        w.AddComponent<engine::Animator>().SetBool(frontend::GameModels::walkWithObject, true);
    }
}

frontend::WindowOptions Options(bool instancing) {
    frontend::WindowOptions o;
    o.hidden = true;
    o.lockstep = true;
    o.vsync = false;
    o.audio = false;
    o.instancing = instancing;
    if (const char* w = std::getenv("FRAME_W")) {
        o.width = std::atoi(w);
        o.height = o.width * 16 / 9;
    }
    return o;
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

void SaveShotIfAsked(bool instancing) {
    const char* dir = std::getenv("FRAME_SHOT");
    if (dir == nullptr) {
        return;
    }
    engine::World world;
    BuildLandmark(world);
    frontend::WindowOptions options = Options(instancing);
    options.screenshot = std::filesystem::path(dir) / (instancing ? "instanced.png" : "one-call-per-object.png");
    options.screenshotAfter = 2.0;
    frontend::GameWindow window(world, options);
    if (window.Open()) {
        window.Run();
    }
}

void FrameTime(benchmark::State& state) {
    bool instancing = state.range(0) != 0;
    SaveShotIfAsked(instancing);
    engine::World world;
    BuildLandmark(world);
    frontend::GameWindow window(world, Options(instancing));
    if (!window.Open()) {
        state.SkipWithError(("no window: " + window.Error()).c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) {
        window.RunFrame(); // warm up caches and buffers
    }
    std::vector<double> frames;
    double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        window.RunFrame();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds * 1000.0);
    }
    // All threads, the driver's rasteriser threads included: on a shared
    // machine this moves less with the load than the wall clock does.
    state.counters["cpu_all_ms"] =
        (ProcessCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(frames.size());
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p95_ms"] = Percentile(frames, 0.95);
    state.counters["draw_calls"] = static_cast<double>(window.Stats().drawCalls);
    state.counters["objects"] = static_cast<double>(window.Stats().instances);
    state.counters["render_ms"] = window.Timing().renderMs;
    state.SetLabel(instancing ? "instanced" : "one call per object");
}
BENCHMARK(FrameTime)->Arg(1)->Arg(0)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// The CPU side of a frame alone: gathering 10,255 objects into batches.
void QueueBuild(benchmark::State& state) {
    engine::World world;
    BuildLandmark(world);
    frontend::RenderQueue queue;
    for (auto _ : state) {
        queue.Build(world);
        benchmark::DoNotOptimize(queue.InstanceCount());
    }
}
BENCHMARK(QueueBuild)->Unit(benchmark::kMillisecond);

// One logic step of the same world (no behaviours of ours: the engine's own cost).
void LogicStep(benchmark::State& state) {
    engine::World world;
    BuildLandmark(world);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(LogicStep)->Unit(benchmark::kMillisecond);

void ColdStart(benchmark::State& state) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            engine::World world;
            frontend::GameWindow window(world, Options(true));
            if (!window.Open()) {
                state.SkipWithError(("no window: " + window.Error()).c_str());
                return;
            }
            BuildLandmark(world);
            window.RunFrame();
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(ColdStart)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
