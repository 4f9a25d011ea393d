/*
 * Keeps one mesh in GPU buffers together with a growing buffer of per-instance data. Upload comes
 * first and fixes the attribute layout in the vertex array, SetInstances fills the instance
 * buffer, and the two draw methods read from it. Their count must not exceed what SetInstances
 * last stored.
 */
#include "frontend/GpuMesh.h"

namespace frontend {

namespace {
constexpr GLuint kInstanceModel = 4; // three vec4 rows: 4..6
constexpr GLuint kInstanceColor = 7;
constexpr GLuint kInstanceParams = 8;

// With a buffer bound, GL takes the attribute pointer as a byte offset into that buffer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
} // namespace

// GL ignores the name 0, so a mesh that was never uploaded needs no check.
GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
    glDeleteBuffers(1, &_instances);
    glDeleteVertexArrays(1, &_vao);
}

// Expects a mesh that has not been uploaded yet, because it generates new GL names.
void GpuMesh::Upload(const MeshData& data) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glGenBuffers(1, &_instances);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, swing)));
    // The index buffer binding is part of the vertex array state, so it is bound while _vao is,
    // and the draw calls need not bind it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    _indexCount = static_cast<GLsizei>(data.indices.size());
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // Attributes 4 to 8: three matrix rows, colour and params. Divisor 1 advances them once per
    // instance instead of once per vertex.
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(kInstanceModel + i);
        glVertexAttribDivisor(kInstanceModel + i, 1);
    }
    PointInstanceAttributes(0);
    glBindVertexArray(0);
}

// Makes instance number first the one that a draw starts at. The pointers are stored in the bound
// vertex array, so _vao must be bound by the caller. Each row is 16 bytes, so attribute 6 reads 32
// bytes into rows.
void GpuMesh::PointInstanceAttributes(std::size_t first) const {
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    std::size_t base = first * sizeof(MeshInstance);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint i = 0; i < 3; ++i) {
        glVertexAttribPointer(kInstanceModel + i, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + offsetof(MeshInstance, rows) + i * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(kInstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(MeshInstance, color)));
    glVertexAttribPointer(kInstanceParams, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(MeshInstance, params)));
}

void GpuMesh::SetInstances(const MeshInstance* instances, std::size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    auto bytes = static_cast<GLsizeiptr>(count * sizeof(MeshInstance));
    if (count > _capacity) {
        // Grows by half as reserve: 100 instances allocate room for 150, so a later 120 fits
        // without a new allocation. The buffer name stays the same, so the attribute pointers
        // remain valid.
        _capacity = count + count / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity * sizeof(MeshInstance)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances);
}

void GpuMesh::DrawInstanced(std::size_t count) const {
    glBindVertexArray(_vao);
    PointInstanceAttributes(0);
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

void GpuMesh::DrawOneByOne(std::size_t count) const {
    glBindVertexArray(_vao);
    for (std::size_t i = 0; i < count; ++i) {
        // Moving the pointers selects the instance, since the plain GL 3.3 draw call has no base
        // instance argument.
        PointInstanceAttributes(i);
        glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, 1);
    }
    PointInstanceAttributes(0);
    glBindVertexArray(0);
}

} // namespace frontend
