// The safe parser against a bare nlohmann::json::parse on the same document,
// to show what the depth and number pre-scan costs.
#include "engine/JsonParser.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// About 1 MiB of a feed-like document: objects of strings and numbers.
const std::string& Document() {
    static const std::string doc = [] {
        nlohmann::json ads = nlohmann::json::array();
        for (int i = 0; ads.dump().size() < 1000 * 1000; ++i) {
            ads.push_back({{"id", i},
                           {"app_id", "app." + std::to_string(i)},
                           {"priority", i % 7},
                           {"ratio", i * 0.25},
                           {"media", {{"asset_type", "video"}, {"asset_url", "https://cdn.example/v.mp4"}}}});
        }
        return nlohmann::json{{"results", {{"version_min", 1}, {"ads", ads}}}}.dump();
    }();
    return doc;
}

void BM_JsonParser(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        auto parsed = engine::JsonParser::Parse(doc);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_JsonParser)->Unit(benchmark::kMillisecond);

void BM_NlohmannParse(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        auto parsed = nlohmann::json::parse(doc, nullptr, false);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
