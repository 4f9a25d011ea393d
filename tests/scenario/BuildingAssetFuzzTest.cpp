// A mutation fuzz of the first landmark's asset: random numbers of the real file are
// replaced by hostile ones (negative, zero, huge, fractional), keys are dropped and lists
// cut short, and the game is played on each result. Every case must either refuse the
// asset with a "load error:" or play on; under the sanitizers of the dev build nothing
// may crash. PLINTHOR_FUZZ_CASES=2000 runs the long form.
#include "app/HeadlessRunner.h"
#include "engine/AssetService.h"
#include "engine/JsonParser.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

namespace {

int Cases() {
    const char* text = std::getenv("PLINTHOR_FUZZ_CASES");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 40;
}

void Leaves(nlohmann::json& node, std::vector<nlohmann::json*>& numbers, std::vector<nlohmann::json*>& lists) {
    if (node.is_number()) {
        numbers.push_back(&node);
    } else if (node.is_array()) {
        lists.push_back(&node);
        for (auto& child : node) {
            Leaves(child, numbers, lists);
        }
    } else if (node.is_object()) {
        for (auto& [name, child] : node.items()) {
            Leaves(child, numbers, lists);
        }
    }
}

void Mutate(nlohmann::json& tree, std::mt19937& rng) {
    const nlohmann::json hostile[] = {-1, 0, -2147483648LL, 2147483647LL, 1e30, -0.5, 0.5, 3, 100000};
    const int mutations = 1 + static_cast<int>(rng() % 4);
    for (int m = 0; m < mutations; ++m) {
        // Taken afresh each time: cutting a list short frees what it held.
        std::vector<nlohmann::json*> numbers, lists;
        Leaves(tree, numbers, lists);
        switch (rng() % 5) {
        case 0:
        case 1:
        case 2:
            *numbers[rng() % numbers.size()] = hostile[rng() % std::size(hostile)];
            break;
        case 3: {
            nlohmann::json& list = *lists[rng() % lists.size()];
            if (!list.empty()) {
                list.erase(list.begin() + static_cast<long>(rng() % list.size()), list.end());
            }
            break;
        }
        default: {
            // Small integers are where the indexes are: hit them harder.
            std::vector<nlohmann::json*> small;
            for (auto* n : numbers) {
                if (n->is_number_integer() && n->get<long long>() >= 0 && n->get<long long>() < 16) {
                    small.push_back(n);
                }
            }
            if (!small.empty()) {
                *small[rng() % small.size()] = static_cast<int>(rng() % 40) - 20;
            }
        }
        }
    }
}

TEST(BuildingAssetFuzz, MutatedAssetsAreRefusedOrPlayedNeverCrash) {
    const auto root = engine::AssetService::FindDefaultRoot();
    ASSERT_FALSE(root.empty());
    std::ifstream in(root / "buildings" / "Building-1.json");
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = engine::JsonParser::Parse(text.str());
    ASSERT_TRUE(parsed);

    // An asset root of links to the real one, with its own first landmark.
    testsupport::TempDir assets;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        if (entry.path().filename() != "buildings") {
            std::filesystem::create_symlink(entry.path(), assets / entry.path().filename().string());
        }
    }
    std::filesystem::create_directories(assets / "buildings");
    for (const auto& entry : std::filesystem::directory_iterator(root / "buildings")) {
        if (entry.path().filename() != "Building-1.json") {
            std::filesystem::create_symlink(entry.path(), assets / "buildings" / entry.path().filename().string());
        }
    }

    const unsigned seed = std::random_device{}();
    std::mt19937 rng(seed);
    int refused = 0;
    const int cases = Cases();
    for (int c = 0; c < cases; ++c) {
        nlohmann::json tree = *parsed.value;
        Mutate(tree, rng);
        std::ofstream(assets / "buildings" / "Building-1.json") << tree.dump();

        testsupport::TempDir data;
        app::HeadlessRunner::Settings s;
        s.dataDir = data.Path();
        s.assets = assets.Path();
        s.autoplay = true;
        app::HeadlessRunner runner(s);
        std::string error;
        ASSERT_TRUE(runner.Start(error)) << error;
        runner.RunFor(20.0);
        if (!runner.Failure().empty()) {
            ++refused;
            EXPECT_EQ(runner.Failure().rfind("load error: Building-1: ", 0), 0u)
                << "seed " << seed << " case " << c << ": " << runner.Failure();
        }
    }
    std::cout << cases << " mutated assets (seed " << seed << "), " << refused << " refused\n";
}

} // namespace
