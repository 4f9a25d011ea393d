#pragma once

#include "engine/ComponentList.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/TextMesh.h"
#include "frontend/ParticlePool.h"

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class World;
class Camera;
class Transform;
} // namespace engine

namespace frontend {

// What the GPU needs per drawn object; laid out for the instance buffer.
struct MeshInstance {
    // The rows of the affine local-to-world matrix (the last row is 0 0 0 1).
    std::array<glm::vec4, 3> rows;
    glm::vec3 Position() const { return {rows[0].w, rows[1].w, rows[2].w}; }
    void SetModel(const glm::mat4& m) {
        for (int i = 0; i < 3; ++i) {
            rows[static_cast<std::size_t>(i)] = glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
        }
    }
    glm::vec4 color;
    // x: emission, y: walk phase (radians) or, for vehicles, distance driven, z: walk
    // amount 0..1, w: carrying pose 0/1, 2 while throwing.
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
    // Blob shadows on the ground: unit discs placed and sized by their rows, all black,
    // so that blending them in any order gives the same picture.
    const std::vector<MeshInstance>& Shadows() const { return _shadows; }
    const std::vector<ParticleInstance>& Particles() const { return _particles; }
    const std::vector<WorldText>& Texts() const { return _texts; }
    std::size_t InstanceCount() const;
    // The scene's first enabled light, or nullptr (the default light then).
    const engine::Light* SceneLight() const { return _light; }

    const ParticlePool& Pool() const { return _pool; }

    // The graphics quality level (0 lowest, 5 highest): below 2 no blob shadows; each
    // step below the highest draws a fifth fewer particles of every effect, none at 0.
    void SetQuality(int level) { _quality = level; }
    int Quality() const { return _quality; }

private:
    glm::vec4 WalkParams(const engine::GameObject& object, float emission, float elapsed);
    // A vehicle's params: y is how far it has driven (its wheels turn by it).
    glm::vec4 WheelParams(const engine::GameObject& object, float emission);
    void AddBlobShadow(const engine::MeshRenderer& r, const engine::GameObject& object);
    MeshBatch& BatchFor(engine::MeshKind mesh, const std::string& material, bool transparent);

    int _quality = 5;
    // Kept from frame to frame: the world is walked again only when its objects change.
    engine::ComponentList<engine::Light> _lights;
    engine::ComponentList<engine::MeshRenderer> _renderers;
    engine::ComponentList<engine::TextMesh> _textMeshes;
    const engine::Light* _light = nullptr;
    std::vector<MeshBatch> _batches;
    float _shadowStrength = 1.0f; // of the scene's light, 0..1
    std::vector<MeshInstance> _shadows;
    std::vector<ParticleInstance> _particles;
    ParticlePool _pool;
    std::vector<WorldText> _texts;
    // Where each walking figure is in its cycle (0..1), carried from frame to frame.
    std::unordered_map<const engine::Animator*, float> _walkCycles;
    std::vector<const engine::Animator*> _seenCycles;
    // Where each vehicle was last frame and how far it has driven, forwards positive.
    struct Odometer {
        glm::vec3 last;
        float distance;
    };
    std::unordered_map<const engine::Transform*, Odometer> _odometers;
    std::vector<const engine::Transform*> _seenOdometers;
    double _lastTime = -1.0;
};

} // namespace frontend
