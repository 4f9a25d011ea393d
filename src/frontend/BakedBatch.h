#pragma once

#include "frontend/MeshData.h"
#include "frontend/RenderQueue.h"

#include <cstddef>
#include <cstdint>
#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <unordered_map>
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
    // true when it baked the settled part again (see below). Near objects come
    // first so that hidden surfaces fail the depth test before they are shaded.
    // Objects outside the view and faces turned away from the eye are left out:
    // what the GPU would cull anyway, without the per-triangle price of getting there.
    //
    // For boxes the copy is in two parts: the settled instances (baked with their
    // covered faces left out and the rest joined) and the moving ones, those that
    // moved or came since (a carried piece, a piece just placed), baked copy by
    // copy each time they change. The settled part is baked again when the view
    // changes, when one of it moves or goes, or when more than kMostStill (or a
    // sixteenth of it) of the moving ones have stood still for a frame. Other
    // meshes bake whole on any change.
    bool Update(const MeshData& mesh, const std::vector<MeshInstance>& instances, const glm::vec3& eye,
                const glm::mat4& viewProjection);
    static constexpr std::size_t kMostStill = 32;
    // Instances' places in a list by the hash of their bytes.
    using Hashes = std::unordered_multimap<std::uint64_t, std::uint32_t>;
    void Draw() const;
    std::size_t Triangles() const {
        return static_cast<std::size_t>(_settledBuffers.count + _movingBuffers.count) / 3;
    }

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
    struct Buffers {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    void BakeInto(Buffers& buffers, const MeshData& mesh, const std::vector<MeshInstance>& instances,
                  const std::vector<std::uint8_t>* covered, const glm::vec3& eye,
                  const glm::mat4& viewProjection);
    static void Upload(Buffers& buffers, const std::vector<Vertex>& vertices,
                       const std::vector<std::uint32_t>& indices);

    std::vector<MeshInstance> _last;    // every instance of the last update
    std::vector<MeshInstance> _settled; // in _settledBuffers
    Hashes _settledIndex;               // _settled's by the hash of their bytes
    std::vector<std::uint8_t> _covered; // TouchingFaces masks of _settled, empty unless boxes
    std::vector<MeshInstance> _moving;  // in _movingBuffers
    glm::vec3 _lastEye{0.0f};
    glm::mat4 _lastViewProjection{0.0f};
    Buffers _settledBuffers, _movingBuffers;
};

} // namespace frontend
