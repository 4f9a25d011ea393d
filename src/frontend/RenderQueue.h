#pragma once

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/MeshRenderer.h"

namespace engine {
class World;
class Camera;
} // namespace engine

namespace frontend {

// What the GPU needs per drawn object; laid out for the instance buffer.
struct MeshInstance {
    glm::mat4 model;
    glm::vec4 color;
    // x: emission, y: walk phase (radians), z: walk amount 0..1, w: carrying pose 0/1.
    glm::vec4 params{0.0f};
};

// Objects sharing a mesh and a material, drawn with one instanced call.
struct MeshBatch {
    engine::MeshKind mesh = engine::MeshKind::Box;
    std::string material;
    bool transparent = false;
    std::vector<MeshInstance> instances;
};

struct ParticleInstance {
    glm::vec4 positionSize; // xyz, size
    glm::vec4 color;
};

struct WorldText {
    glm::vec3 position;
    std::string text;
    glm::vec4 color;
    float size;
};

// One frame's drawing work gathered from a world, without touching the GPU:
// active objects with enabled renderers, grouped by (mesh, material).
class RenderQueue {
public:
    void Build(const engine::World& world);
    void Clear();

    const std::vector<MeshBatch>& Batches() const { return _batches; }
    const std::vector<ParticleInstance>& Particles() const { return _particles; }
    const std::vector<WorldText>& Texts() const { return _texts; }
    std::size_t InstanceCount() const;

    // Where a particle of a burst is at `age` seconds; deterministic per index.
    static bool ParticleAt(const glm::vec3& origin, float spread, float duration, float size, int index, float age,
                           ParticleInstance& out, const glm::vec4& color);

private:
    MeshBatch& BatchFor(engine::MeshKind mesh, const std::string& material, bool transparent);

    std::vector<MeshBatch> _batches;
    std::vector<ParticleInstance> _particles;
    std::vector<WorldText> _texts;
};

} // namespace frontend
