#pragma once

#include "frontend/BakedBatch.h"
#include "frontend/GlProgram.h"
#include "frontend/GpuMesh.h"
#include "frontend/ParticleBatch.h"
#include "frontend/RenderQueue.h"

#include <array>
#include <cstddef>
#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Light;
class World;
}

namespace frontend {

struct RenderStats {
    std::size_t drawCalls = 0;
    std::size_t instances = 0;
    std::size_t particles = 0;
    std::size_t triangles = 0; // submitted (the software rasteriser's vertex work follows it)
    std::size_t bakes = 0;     // baked batches rebuilt this frame
};

// The camera as the renderer uses it (from Camera::Main, or a default view).
struct ViewSetup {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec2 halfExtent{0.577f, 0.577f}; // tan of half the field of view, across and up

    static ViewSetup From(const engine::World& world, glm::ivec2 viewport);
    glm::mat4 ViewProjection() const { return projection * view; }
};

// Draws a RenderQueue from the main camera: sky gradient, ground, instanced
// meshes per (mesh, material) lit by the scene's directional light with
// ambient and optional linear fog, then particles.
class SceneRenderer {
public:
    // Needs a current OpenGL 3.3 context; false with Error() when shaders fail.
    bool Init();
    const std::string& Error() const { return _error; }

    // When off, every object is its own draw call (for measuring instancing).
    void SetInstancing(bool on) { _instancing = on; }

    RenderStats Render(const engine::World& world, const RenderQueue& queue, glm::ivec2 viewport);
    // The batches kept between frames belong to one world: dropped when it goes.
    void ForgetBakedBatches() { _baked.clear(); }

private:
    // The light: the queue's scene light, or the default one when it found none.
    void SetLighting(const GlProgram& program, const engine::World& world, const engine::Light* light,
                     const ViewSetup& view);
    // Builds the meshes of ids added since the last call.
    void BuildMeshes();
    // Each adds its draw calls and triangles to `stats`.
    void DrawBatch(const MeshBatch& batch, const ViewSetup& view, RenderStats& stats);
    void DrawWorkers(const MeshBatch& batch, const ViewSetup& view, RenderStats& stats);
    void DrawShadows(const std::vector<MeshInstance>& shadows, RenderStats& stats);
    std::vector<MeshInstance> _sorted, _far, _tiny;

    GlProgram _mesh, _sky, _particle;
    // One per mesh id, built as ids appear (the game may add models after start-up).
    std::vector<std::unique_ptr<GpuMesh>> _meshes;
    std::vector<MeshData> _meshData;
    // Opaque rigid batches, kept in world space between frames.
    std::map<std::pair<engine::MeshKind, std::string>, std::unique_ptr<BakedBatch>> _baked;
    std::unique_ptr<GpuMesh> _ground, _shadowDisc, _farWorker, _tinyWorker;
    float _farWorkerDistance = 0.0f; // beyond it a figure is too small on screen for the full mesh
    GLuint _emptyVao = 0;
    ParticleBatch _particles;
    bool _instancing = true;
    std::string _error;
};

} // namespace frontend
