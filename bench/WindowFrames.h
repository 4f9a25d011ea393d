#pragma once

// What the window frame benchmarks share: a hidden window that runs a frame per call,
// and the timing of each frame as the window runs it.
#include "engine/World.h"
#include "frontend/GameWindow.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

inline double Percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

// A hidden window in lockstep (a frame per RunFrame), no vsync or sound; nullptr with the
// benchmark skipped when no window opens.
inline std::unique_ptr<frontend::GameWindow> OpenBenchWindow(engine::World& world, benchmark::State& state) {
    frontend::WindowOptions options;
    options.hidden = true;
    options.lockstep = true;
    options.vsync = false;
    options.audio = false;
    auto window = std::make_unique<frontend::GameWindow>(world, options);
    if (!window->Open()) {
        state.SkipWithError(("no window: " + window->Error()).c_str());
        return nullptr;
    }
    return window;
}

inline double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Times each iteration's frame (manual time) and reports the median, the p95, the draw
// calls, the main thread's render time (and its parts: queue, scene, HUD) and the CPU
// time of the whole process per frame (the software rasteriser's threads included: on a
// shared machine the frame's wall time mostly measures the wait for cores, its CPU time
// the work). beforeFrame runs untimed ahead of each.
template <class BeforeFrame>
void TimeFrames(benchmark::State& state, frontend::GameWindow& window, BeforeFrame beforeFrame) {
    std::vector<double> frames, cpu, render, queue, scene, hud;
    double triangles = 0.0, bakes = 0.0;
    for (auto _ : state) {
        beforeFrame();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuMs();
        window.RunFrame();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu.push_back(ProcessCpuMs() - cpuStart);
        state.SetIterationTime(seconds);
        frames.push_back(seconds * 1000.0);
        const frontend::FrameTiming& timing = window.Timing();
        render.push_back(timing.renderMs);
        queue.push_back(timing.queueMs);
        scene.push_back(timing.sceneMs);
        hud.push_back(timing.hudMs);
        triangles += static_cast<double>(window.Stats().triangles);
        bakes += static_cast<double>(window.Stats().bakes);
    }
    const double count = static_cast<double>(std::max<std::size_t>(1, frames.size()));
    state.counters["process_cpu_ms"] = Percentile(cpu, 0.5);
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p95_ms"] = Percentile(frames, 0.95);
    state.counters["draw_calls"] = static_cast<double>(window.Stats().drawCalls);
    // Medians over the frames (one frame's figure would be one sample of the noise).
    state.counters["render_ms"] = Percentile(render, 0.5);
    state.counters["queue_ms"] = Percentile(queue, 0.5);
    state.counters["scene_ms"] = Percentile(scene, 0.5);
    state.counters["hud_ms"] = Percentile(hud, 0.5);
    // Per frame, averaged: what the GPU was given and how often a baked batch was rebuilt.
    state.counters["triangles"] = triangles / count;
    state.counters["bakes"] = bakes / count;
}

} // namespace
