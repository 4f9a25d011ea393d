#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>

// `plinthor --check-ab FILE`: whether an A/B file is usable, and per case what a user
// drawn into it would get (the settings it changes and its share of the test users).
class AbFileCheck {
public:
    // Writes the report to `out`; true for a usable file. Each problem gets a line of
    // its own: missing letters, weights summing to 0, a building order naming an
    // unknown building, building and worker lists of different lengths, unknown members.
    // `knownBuilding` tells whether a building number has an asset.
    static bool Check(std::string_view text, std::ostream& out, const std::function<bool(int)>& knownBuilding);
};
