#pragma once

#include "engine/Component.h"

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace engine {

// Which mesh a renderer draws: one of the engine's primitives, or a model the game
// adds by name (RegisterMesh; the same name gives the same id wherever it is asked).
// The frontend draws the names it has models for, and a box for any other.
enum class MeshKind : std::uint8_t { Box, Sphere, Cylinder, Cone, Quad };

// The id of the model `name`, added when new ("worker", "bus").
MeshKind RegisterMesh(std::string_view name);
// Ids run from 0 to below this: the primitives, then the models in the order added.
std::size_t MeshKindCount();
const char* MeshKindName(MeshKind kind);
// False for a name that is neither a primitive nor a model added so far.
bool ParseMeshKind(const std::string& name, MeshKind& out);

// Draws the object's transform as a mesh in one colour. Objects that share a
// mesh and a material name are drawn together.
class MeshRenderer : public Cloneable<MeshRenderer, Component> {
public:
    MeshKind mesh = MeshKind::Box;
    std::string material = "default";
    glm::vec4 color{0.8f, 0.8f, 0.8f, 1.0f};
    // Extra emissive glow (golden bricks, effects).
    float emission = 0.0f;
    bool enabled = true;
    bool castShadows = true;
};

} // namespace engine
