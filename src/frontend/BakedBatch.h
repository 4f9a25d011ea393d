#pragma once

#include "frontend/MeshData.h"
#include "frontend/RenderQueue.h"

#include <cstddef>
#include <cstdint>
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

    // Bakes the instances unless they and the view are those of the last bake;
    // true when it baked. Near objects come first so that hidden surfaces fail
    // the depth test before they are shaded. Objects outside the view and
    // faces turned away from the eye are left out: what the GPU would cull
    // anyway, without the per-triangle price of getting there.
    bool Update(const MeshData& mesh, const std::vector<MeshInstance>& instances, const glm::vec3& eye,
                const glm::mat4& viewProjection);
    void Draw() const;
    std::size_t Triangles() const { return static_cast<std::size_t>(_indexCount) / 3; }

    struct Vertex {
        glm::vec3 position;
        glm::vec4 color;
        float emission;
    };
    // The world-space vertices of `mesh` placed by each instance, in order.
    static void Bake(const MeshData& mesh, const std::vector<MeshInstance>& instances,
                     std::vector<Vertex>& out);

    // The indices of the triangles of `vertices` (copies of `mesh` in a row)
    // that face `eye`; zero-area ones are dropped too, and with `covered` (a
    // TouchingFaces mask per copy, `mesh` the unit box) the faces neighbours cover.
    static void FacingTriangles(const MeshData& mesh, const std::vector<Vertex>& vertices,
                                const glm::vec3& eye, std::vector<std::uint32_t>& out,
                                const std::vector<std::uint8_t>* covered = nullptr);
    // Keeps only the vertices the indices use (renumbered): the software driver
    // shades what a draw's index range spans.
    static void DropUnused(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);

private:
    void Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

    std::vector<MeshInstance> _last;
    std::vector<std::uint8_t> _covered; // TouchingFaces masks of _last, empty unless boxes
    glm::vec3 _lastEye{0.0f};
    glm::mat4 _lastViewProjection{0.0f};
    GLuint _vao = 0, _vbo = 0, _ibo = 0;
    GLsizei _indexCount = 0;
};

} // namespace frontend
