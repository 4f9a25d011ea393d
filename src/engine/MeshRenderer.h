#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"

namespace engine {

// The shapes the renderer knows how to draw.
enum class MeshKind { Box, Sphere, Cylinder, Cone, Worker, Bus, Truck, Car, Ornament, Quad, Helicopter, Rotor };
inline constexpr int kMeshKindCount = 12;

const char* MeshKindName(MeshKind kind);
// False for an unknown name.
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
