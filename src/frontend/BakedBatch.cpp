#include "frontend/BakedBatch.h"

#include <algorithm>
#include <cstring>

namespace frontend {

namespace {
constexpr GLuint kPosition = 0;
constexpr GLuint kColor = 2;
constexpr GLuint kLimb = 3;
constexpr GLuint kInstanceRow = 4; // three rows: 4..6
constexpr GLuint kInstanceColor = 7;
constexpr GLuint kInstanceParams = 8;

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

bool SameInstances(const std::vector<MeshInstance>& a, const std::vector<MeshInstance>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(MeshInstance)) == 0;
}
} // namespace

BakedBatch::~BakedBatch() {
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
    glDeleteVertexArrays(1, &_vao);
}

void BakedBatch::Bake(const MeshData& mesh, const std::vector<MeshInstance>& instances,
                      std::vector<Vertex>& out) {
    out.resize(instances.size() * mesh.vertices.size());
    Vertex* v = out.data();
    for (const MeshInstance& m : instances) {
        for (const MeshVertex& s : mesh.vertices) {
            glm::vec4 local(s.position, 1.0f);
            v->position = glm::vec3(glm::dot(m.rows[0], local), glm::dot(m.rows[1], local),
                                    glm::dot(m.rows[2], local));
            // As the mesh shader does: fixed parts keep their colour, the rest takes the object's.
            v->color = s.color.a > 0.0f ? glm::vec4(glm::vec3(s.color), s.color.a * m.color.a) : m.color;
            v->emission = m.params.x;
            ++v;
        }
    }
}

bool BakedBatch::Update(const MeshData& mesh, const std::vector<MeshInstance>& instances,
                        const glm::vec3& eye) {
    if (_vao != 0 && eye == _lastEye && SameInstances(instances, _last)) {
        return false;
    }
    _last.assign(instances.begin(), instances.end());
    _lastEye = eye;
    _sorted.assign(instances.begin(), instances.end());
    auto distance = [&eye](const MeshInstance& m) {
        glm::vec3 d = m.Position() - eye;
        return glm::dot(d, d);
    };
    std::sort(_sorted.begin(), _sorted.end(),
              [&](const MeshInstance& a, const MeshInstance& b) { return distance(a) < distance(b); });
    Bake(mesh, _sorted, _vertices);
    Upload(mesh, _sorted.size());
    return true;
}

void BakedBatch::Upload(const MeshData& mesh, std::size_t count) {
    if (_vao == 0) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_vbo);
        glGenBuffers(1, &_ibo);
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(kPosition);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, position)));
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, color)));
        glEnableVertexAttribArray(kInstanceParams);
        glVertexAttribPointer(kInstanceParams, 1, GL_FLOAT, GL_FALSE, stride,
                              Offset(offsetof(Vertex, emission)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
        glBindVertexArray(0);
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    auto bytes = static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex));
    if (_vertices.size() > _vertexCapacity) {
        _vertexCapacity = _vertices.size() + _vertices.size() / 4;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexCapacity * sizeof(Vertex)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, _vertices.data());
    if (count > _indexedInstances) {
        // The indices only depend on how many copies there are.
        _indexedInstances = count + count / 4;
        std::vector<std::uint32_t> indices;
        indices.reserve(_indexedInstances * mesh.indices.size());
        auto stride = static_cast<std::uint32_t>(mesh.vertices.size());
        for (std::uint32_t i = 0; i < _indexedInstances; ++i) {
            for (std::uint32_t index : mesh.indices) {
                indices.push_back(index + i * stride);
            }
        }
        glBindVertexArray(_vao);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
    }
    _indexCount = static_cast<GLsizei>(count * mesh.indices.size());
}

void BakedBatch::Draw() const {
    glBindVertexArray(_vao);
    // Attributes without an array read these constants.
    glVertexAttrib3f(kLimb, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(kInstanceRow, 1.0f, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(kInstanceRow + 1, 0.0f, 1.0f, 0.0f, 0.0f);
    glVertexAttrib4f(kInstanceRow + 2, 0.0f, 0.0f, 1.0f, 0.0f);
    glVertexAttrib4f(kInstanceColor, 1.0f, 1.0f, 1.0f, 1.0f);
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

} // namespace frontend
