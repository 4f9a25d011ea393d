/*
 * Decides which cases of the file count and turns their weights into a choice. Bounds makes a
 * rising list of percentages and Choose finds where a draw falls in it; the random numbers come
 * from the caller.
 */
#include "remoteconfig/AbCaseDraw.h"

#include "engine/Log.h"
#include "remoteconfig/AbField.h"

#include <cmath>

bool AbCaseDraw::MyTestStatus(const TestData& testCase) {
    bool present = false;
    for (const AbField& f : AbField::All()) {
        present = f.IsSet(testCase) || present;
    }
    if (testCase.bonus_falling.has_value() && !testCase.bonus_falling->empty()) {
        engine::EngineLog().Info("testdata.bonus_falling in test case");
    }
    return present;
}

int AbCaseDraw::GetTestCasesCount(const RootObject& root) {
    int count = 0;
    for (const TestData& c : root.ABTests) {
        count += MyTestStatus(c) ? 1 : 0;
    }
    return count;
}

std::vector<float> AbCaseDraw::Bounds(const std::vector<int>& weights) {
    // Wider than int, so large weights do not overflow the sum.
    long long sum = 0;
    for (int w : weights) {
        sum += w;
    }
    std::vector<float> bounds;
    float bound = 0.0f;
    for (int w : weights) {
        // With a zero sum every share is undefined: no case can be chosen.
        const float share = sum != 0 ? static_cast<float>(w) / static_cast<float>(sum) * 100.0f : NAN;
        bound += share;
        bounds.push_back(bound);
    }
    return bounds;
}

std::optional<int> AbCaseDraw::Choose(const std::vector<float>& bounds, int draw) {
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        // Weights 1, 1, 2 give bounds 25, 50, 100: draw 25 takes index 0, draw 26 index 1. A NaN
        // bound fails this comparison for any draw.
        if (bounds[i] >= static_cast<float>(draw)) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}
