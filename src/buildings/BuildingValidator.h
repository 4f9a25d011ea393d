#pragma once

#include <cstddef>
#include <string>

namespace engine {
class GameObject;
}

namespace BuildingScripts {

// Checks, before a building wakes, that its parts agree: every group has as many
// bricks scripts, path scripts, queues and piles; the floors its bricks will mark, the
// floor paths of every unit and the ramps are equally many; every floor path leads
// somewhere and its queue holds more waypoints than the queue's entry place.
class BuildingValidator {
public:
    // Empty when the building is sound, else the first problem, naming the field.
    static std::string Validate(engine::GameObject& root);
    // "PATH: FIELD: VALUE is not a WHAT (there are COUNT)", for the checks of the crew's parts too.
    static std::string OutOfRange(const engine::GameObject& o, const std::string& field, int value,
                                  std::size_t count, const std::string& what);
};

} // namespace BuildingScripts
