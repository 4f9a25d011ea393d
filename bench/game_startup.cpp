// Launch to the first frame of the game scene, through the first scene, consent, the
// remote settings and the loader: with no A/B address (the failover table) and with an
// A/B file from a loopback server. The loader's two 2 s waits are the design's; the
// counter "outside_waits_ms" is the wall time spent on everything else (goal: 300 ms).
#include "BenchDir.h"
#include "app/HeadlessRunner.h"
#include "gameplay/GameManager.h"

#include <arpa/inet.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// The smallest HTTP server that answers every request with one file (loopback only).
class FileServer {
public:
    explicit FileServer(std::string body) : _body(std::move(body)) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(_fd, 16);
        socklen_t len = sizeof a;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&a), &len);
        _port = ntohs(a.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~FileServer() {
        _stop = true;
        ::shutdown(_fd, SHUT_RDWR);
        ::close(_fd);
        _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/ab.json"; }

private:
    void Serve() {
        while (!_stop) {
            const int c = ::accept(_fd, nullptr, nullptr);
            if (c < 0) {
                return;
            }
            char buffer[4096];
            (void)::recv(c, buffer, sizeof buffer, 0);
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                       std::to_string(_body.size()) + "\r\nConnection: close\r\n\r\n" + _body;
            (void)::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }
    std::string _body;
    int _fd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

std::string Example() {
    std::ifstream in("docs/ab-example.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str().empty() ? std::string(R"({"DefaultValues":{"ab_test_users":0}})") : text.str();
}

void Launch(benchmark::State& state, const std::string& url) {
    double waits = 0.0;
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchDir dir;
        app::HeadlessRunner::Settings s;
        s.dataDir = dir.File().parent_path();
        s.startup.abReleaseUrl = url;
        app::HeadlessRunner runner(s);
        state.ResumeTiming();
        std::string error;
        if (!runner.Start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const app::RunReport r = runner.Report();
        total += r.launchToGameSceneWall;
        // In the window the loader's waits pass in wall time; the runner steps them in
        // game time, so its wall time is what the launch costs outside them.
        waits += s.startup.loaderWaitBeforeLoad + s.startup.loaderWaitBeforeActivation;
    }
    state.counters["outside_waits_ms"] = benchmark::Counter(total * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["window_launch_ms"] =
        benchmark::Counter((total + waits) * 1000.0, benchmark::Counter::kAvgIterations);
}

void BM_LaunchFailover(benchmark::State& state) {
    Launch(state, "");
}
BENCHMARK(BM_LaunchFailover)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LaunchLoopbackFile(benchmark::State& state) {
    FileServer server(Example());
    Launch(state, server.Url());
}
BENCHMARK(BM_LaunchLoopbackFile)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
