#pragma once

#include <cstdint>

namespace engine {
struct Material;
}

namespace Helpers {

// The truck of a pile as the landmark's manager sees it: which pile it serves and the
// look of its load. Declared here, below the crew; the crew's truck
// (workers/VehicleScript) is one.
class PileVehicle {
public:
    // The pile (unit) of its group that the truck refills.
    std::int32_t index = 0;

    // The bricks on the truck take the new brick look.
    virtual void UpdateBrick(const engine::Material& material) = 0;

protected:
    PileVehicle() = default;
    PileVehicle(const PileVehicle&) = default;
    PileVehicle& operator=(const PileVehicle&) = default;
    ~PileVehicle() = default;
};

} // namespace Helpers
