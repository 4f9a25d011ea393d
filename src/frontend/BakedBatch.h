#pragma once

#include "frontend/MeshData.h"
#include "frontend/RenderQueue.h"

#include <cstddef>
#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <vector>

namespace frontend {

// An opaque batch of rigid objects drawn as one plain mesh already in world
// space. Software OpenGL pays a fixed price per instance on top of the vertex
// work, and on meshes as small as bricks that price is most of the frame; a
// baked copy also needs no work at all while nothing in it moves. Drawn with
// the mesh program: the instance attributes become constants (identity rows,
// white), the colour and emission come per vertex.
class BakedBatch {
public:
    BakedBatch() = default;
    BakedBatch(const BakedBatch&) = delete;
    BakedBatch& operator=(const BakedBatch&) = delete;
    ~BakedBatch();

    // Bakes the instances unless they and the eye are those of the last bake;
    // true when it baked. Near objects come first so that hidden surfaces fail
    // the depth test before they are shaded.
    bool Update(const MeshData& mesh, const std::vector<MeshInstance>& instances, const glm::vec3& eye);
    void Draw() const;

    struct Vertex {
        glm::vec3 position;
        glm::vec4 color;
        float emission;
    };
    // The world-space vertices of `mesh` placed by each instance, in order.
    static void Bake(const MeshData& mesh, const std::vector<MeshInstance>& instances,
                     std::vector<Vertex>& out);

private:
    void Upload(const MeshData& mesh, std::size_t count);

    std::vector<MeshInstance> _last;
    glm::vec3 _lastEye{0.0f};
    std::vector<MeshInstance> _sorted;
    std::vector<Vertex> _vertices;
    GLuint _vao = 0, _vbo = 0, _ibo = 0;
    std::size_t _vertexCapacity = 0, _indexedInstances = 0;
    GLsizei _indexCount = 0;
};

} // namespace frontend
