/*
 * Translates mesh kinds to text names and back through one shared table.
 */
#include "engine/MeshRenderer.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// A new kind needs a row here and a higher kMeshKindCount. Extra rows do not compile, but a
// missing one leaves a null name for ParseMeshKind to compare with.
constexpr std::array<std::pair<MeshKind, const char*>, kMeshKindCount> kNames{{
    {MeshKind::Box, "box"},
    {MeshKind::Sphere, "sphere"},
    {MeshKind::Cylinder, "cylinder"},
    {MeshKind::Cone, "cone"},
    {MeshKind::Worker, "worker"},
    {MeshKind::Bus, "bus"},
    {MeshKind::Truck, "truck"},
    {MeshKind::Car, "car"},
    {MeshKind::Ornament, "ornament"},
    {MeshKind::Quad, "quad"},
    {MeshKind::Helicopter, "helicopter"},
    {MeshKind::Rotor, "rotor"},
}};
} // namespace

const char* MeshKindName(MeshKind kind) {
    for (const auto& [k, name] : kNames) {
        if (k == kind) {
            return name;
        }
    }
    return "box";
}

bool ParseMeshKind(const std::string& name, MeshKind& out) {
    for (const auto& [k, n] : kNames) {
        if (name == n) {
            out = k;
            return true;
        }
    }
    // out is untouched, so the caller's earlier value survives.
    return false;
}

} // namespace engine
