#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ComponentRegistry;
class FieldReader;
class GameObject;
class Transform;
} // namespace engine

namespace BuildingScripts {

// The component types a building asset may carry, read from their JSON members.
// Authored points and paths become child objects of the component's object; batches of
// bricks and pile pieces are arrays of numbers that become child objects with renderers.
class BuildingComponentReaders {
public:
    static void Register(engine::ComponentRegistry& registry);

    // A child object per point, under a container named `name`.
    static std::vector<engine::Transform*> MakePoints(engine::GameObject& owner, std::string_view name,
                                                      const std::vector<glm::vec3>& points);
    static engine::Transform* MakePoint(engine::GameObject& owner, std::string_view name,
                                        const glm::vec3& at);
    // Seven numbers per piece: x, y, z, yaw in degrees, scale x, y, z. Look members:
    // "material", "color", optional "mesh" and "emission".
    static std::vector<engine::GameObject*> MakePieces(engine::GameObject& owner, std::string_view name,
                                                       engine::FieldReader& batch);

    static constexpr std::size_t pieceStride = 7;
};

} // namespace BuildingScripts
