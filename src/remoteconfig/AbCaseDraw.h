#pragma once

#include "remoteconfig/RootObject.h"

#include <optional>
#include <vector>

// The draw of a test case: which cases are in use, their cumulative bounds and the
// choice for a draw from 0 to 100.
class AbCaseDraw {
public:
    // The case has anything set: an id (even an empty one), a non-empty text, a non-zero
    // number or a true boolean.
    static bool MyTestStatus(const TestData& testCase);
    // How many of A to L are present. The cases in use are the first that many letters,
    // so a file fills its cases from A without gaps.
    static int GetTestCasesCount(const RootObject& root);
    // The user joins the test when the first draw (0 to 100) is at most the file's
    // percentage, so even 0 % lets one draw in 101 through.
    static bool JoinsTest(int draw, int abTestUsers) { return draw <= abTestUsers; }
    // Bound i = bound i-1 + weight i / sum × 100, in single precision as the file's
    // authors computed it. All weights 0 gives bounds that no draw reaches.
    static std::vector<float> Bounds(const std::vector<int>& weights);
    // The first case whose bound is at least the draw; nothing when the draw lies above
    // the last bound (all weights 0, or rounding left the last bound under 100).
    static std::optional<int> Choose(const std::vector<float>& bounds, int draw);
};
