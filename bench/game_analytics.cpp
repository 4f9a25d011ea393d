// Recording an analytics event on the main thread (the reporter through its wrappers
// into the store, written once a frame), and uploading 100,000 stored events to a
// loopback collector: the throughput, and a game frame with and without the upload.
#include "BenchDir.h"
#include "analytics/AnalyticEvets.h"
#include "analytics/AnalyticsStore.h"
#include "analytics/AnalyticsUploader.h"
#include "app/HeadlessRunner.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <httplib.h>
#include <thread>

namespace {

std::unique_ptr<app::HeadlessRunner> Game(const std::filesystem::path& dir) {
    app::HeadlessRunner::Settings s;
    s.dataDir = dir;
    s.region = "US";
    auto runner = std::make_unique<app::HeadlessRunner>(s);
    std::string error;
    runner->Start(error);
    runner->RunFor(3.0);
    return runner;
}

// The main thread's cost of one event to two destinations (social log and analytics),
// with a frame's hand-over to the writer every 20 events. The writer's own time is not
// the main thread's: between two frames (untimed) it finishes, as it does in play.
void BM_RecordEvent(benchmark::State& state) {
    BenchDir dir;
    auto game = Game(dir.File().parent_path());
    AnalyticEvets& reporter = *AnalyticEvets::Instance();
    std::int64_t n = 0;
    for (auto _ : state) {
        reporter.LogBonus_displayedEvent("golden");
        if (++n % 20 == 0) {
            reporter.Store()->Flush();
            state.PauseTiming();
            reporter.Store()->Sync();
            state.ResumeTiming();
        }
    }
    reporter.Store()->Flush();
    state.SetItemsProcessed(n);
}
BENCHMARK(BM_RecordEvent)->Unit(benchmark::kMicrosecond);

struct Collector {
    Collector() {
        server.Post("/batch/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"status\":1}", "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~Collector() {
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/batch/"; }
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

void Fill(const std::filesystem::path& dir, int events) {
    std::string error;
    auto store = SDKBundle::AnalyticsStore::Open(dir, SDKBundle::AnalyticsStore::defaultCapBytes, error);
    for (int i = 0; i < events; ++i) {
        store->Deliver(SDKBundle::AnalyticsDestination::Analytics, "level_achieved",
                       SDKBundle::EventParam{"level", std::int64_t{i}});
        if (i % 1000 == 999) {
            store->Flush();
        }
    }
}

SDKBundle::AnalyticsUploader::Settings Upload(const std::string& url) {
    SDKBundle::AnalyticsUploader::Settings s;
    s.url = url;
    s.projectKey = "phc_bench";
    s.deviceId = "01234567-89ab-4cde-8f01-23456789abcd";
    return s;
}

// Wall time to upload 100,000 stored events; items/s is the throughput.
void BM_Upload100k(benchmark::State& state) {
    Collector collector;
    for (auto _ : state) {
        state.PauseTiming();
        BenchDir dir;
        const auto data = dir.File().parent_path();
        Fill(data, 100'000);
        state.ResumeTiming();
        SDKBundle::AnalyticsUploader uploader(data, Upload(collector.Url()));
        while (uploader.RowsSent() < 100'000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    state.SetItemsProcessed(state.iterations() * 100'000);
}
BENCHMARK(BM_Upload100k)->Unit(benchmark::kMillisecond)->UseRealTime();

// One game frame; with the argument 1 the game uploads 100,000 stored events meanwhile.
void BM_FrameDuringUpload(benchmark::State& state) {
    BenchDir dir;
    const auto data = dir.File().parent_path();
    Fill(data, 100'000);
    Collector collector;
    auto game = Game(data);
    if (state.range(0) == 1) {
        AnalyticEvets::Instance()->StartUpload(Upload(collector.Url()));
    }
    for (auto _ : state) {
        game->RunFor(1.0 / 60.0);
    }
    if (auto* uploader = AnalyticEvets::Instance()->Uploader()) {
        state.counters["rows_sent_meanwhile"] = static_cast<double>(uploader->RowsSent());
    }
}
BENCHMARK(BM_FrameDuringUpload)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
