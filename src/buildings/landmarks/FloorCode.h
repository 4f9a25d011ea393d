#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace BuildingScripts {

// How a floor is walked and what is carried there, written as in the floor tables:
// "S" a straight path, "R" and a number a winding one placing at that distance; then
// the carry letters (b brick, w wood, m mirror: "bw" sets two flags); then "+L" to keep
// the previous floor's ramp and "+A" to keep all ramps. Example: "R3.5 b +A".
struct FloorCode {
    bool isRotate = false;
    float distanceToPlaceBrick = 3.0f; // a straight path places at 3
    bool isBrick = false;
    bool isWood = false;
    bool isMirror = false;
    bool isLastRampActive = false;
    bool isAllRampsActive = false;

    // Empty when the text is not a floor code.
    static std::optional<FloorCode> Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const FloorCode&) const = default;
};

} // namespace BuildingScripts
