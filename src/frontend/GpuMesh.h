#pragma once

#include "frontend/MeshData.h"
#include "frontend/RenderQueue.h"

#include <cstddef>
#include <epoxy/gl.h>

namespace frontend {

// A mesh on the GPU with its own instance buffer (MeshInstance per object).
class GpuMesh {
public:
    GpuMesh() = default;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    void Upload(const MeshData& data);
    // Copies the instances into the instance buffer (growing it when needed).
    void SetInstances(const MeshInstance* instances, std::size_t count);
    // All instances in one call.
    void DrawInstanced(std::size_t count) const;
    // One call per instance, for comparison with instancing.
    void DrawOneByOne(std::size_t count) const;
    std::size_t Triangles() const { return static_cast<std::size_t>(_indexCount) / 3; }

private:
    void PointInstanceAttributes(std::size_t first) const;

    GLuint _vao = 0, _vbo = 0, _ibo = 0, _instances = 0;
    GLsizei _indexCount = 0;
    std::size_t _capacity = 0;
};

} // namespace frontend
