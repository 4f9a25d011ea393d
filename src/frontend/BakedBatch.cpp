#include "frontend/BakedBatch.h"

#include "frontend/MergedBoxFaces.h"
#include "frontend/TouchingFaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>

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

// The six planes of the view volume (x, y, z in both directions) from the
// rows of the view-projection matrix; inside where dot(plane, (p, 1)) >= 0.
std::array<glm::vec4, 6> ViewPlanes(const glm::mat4& m) {
    glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                    t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& p : planes) {
        p /= glm::length(glm::vec3(p));
    }
    return planes;
}

float MeshRadius(const MeshData& mesh) {
    float r = 0.0f;
    for (const MeshVertex& v : mesh.vertices) {
        r = std::max(r, glm::length(v.position));
    }
    return r;
}

bool InView(const std::array<glm::vec4, 6>& planes, const MeshInstance& m, float meshRadius) {
    float scale = std::max({glm::length(glm::vec3(m.rows[0][0], m.rows[1][0], m.rows[2][0])),
                            glm::length(glm::vec3(m.rows[0][1], m.rows[1][1], m.rows[2][1])),
                            glm::length(glm::vec3(m.rows[0][2], m.rows[1][2], m.rows[2][2]))});
    glm::vec4 centre(m.Position(), 1.0f);
    float radius = meshRadius * scale;
    return std::all_of(planes.begin(), planes.end(),
                       [&](const glm::vec4& p) { return glm::dot(p, centre) >= -radius; });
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
        // Wheels turn by the distance driven (params.y) over their radius, as the mesh shader does.
        float wheelCos = 1.0f, wheelSin = 0.0f, wheelFor = -1.0f;
        for (const MeshVertex& s : mesh.vertices) {
            glm::vec3 p = s.position;
            if (s.swing > 1.5f && m.params.y != 0.0f) {
                if (s.pivotY != wheelFor) {
                    wheelFor = s.pivotY;
                    const float angle = m.params.y / std::max(s.pivotY, 0.01f);
                    wheelCos = std::cos(angle);
                    wheelSin = std::sin(angle);
                }
                const glm::vec3 q = p - glm::vec3(0.0f, s.pivotY, s.arm);
                p = glm::vec3(q.x, wheelCos * q.y - wheelSin * q.z, wheelSin * q.y + wheelCos * q.z) +
                    glm::vec3(0.0f, s.pivotY, s.arm);
            }
            glm::vec4 local(p, 1.0f);
            v->position =
                glm::vec3(glm::dot(m.rows[0], local), glm::dot(m.rows[1], local), glm::dot(m.rows[2], local));
            // As the mesh shader does: fixed parts keep their colour, the rest takes the object's.
            v->color = s.color.a > 0.0f ? glm::vec4(glm::vec3(s.color), s.color.a * m.color.a) : m.color;
            v->emission = m.params.x;
            ++v;
        }
    }
}

void BakedBatch::FacingTriangles(const MeshData& mesh, const std::vector<Vertex>& vertices,
                                 const glm::vec3& eye, std::vector<std::uint32_t>& out,
                                 const std::vector<std::uint8_t>* covered) {
    out.clear();
    std::size_t copies = mesh.vertices.empty() ? 0 : vertices.size() / mesh.vertices.size();
    // The box face each triangle lies on, for the masks of covered faces.
    std::vector<int> faces(mesh.indices.size() / 3, TouchingFaces::kNone);
    if (covered != nullptr) {
        for (std::size_t t = 0; t < faces.size(); ++t) {
            faces[t] = TouchingFaces::FaceOf(mesh.vertices[mesh.indices[3 * t]].position,
                                             mesh.vertices[mesh.indices[3 * t + 1]].position,
                                             mesh.vertices[mesh.indices[3 * t + 2]].position);
        }
    }
    for (std::size_t i = 0; i < copies; ++i) {
        auto base = static_cast<std::uint32_t>(i * mesh.vertices.size());
        const unsigned mask = covered != nullptr && i < covered->size() ? (*covered)[i] : 0u;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            if (mask != 0 && faces[t / 3] != TouchingFaces::kNone && ((mask >> faces[t / 3]) & 1u) != 0) {
                continue;
            }
            std::uint32_t a = base + mesh.indices[t], b = base + mesh.indices[t + 1],
                          c = base + mesh.indices[t + 2];
            const glm::vec3& pa = vertices[a].position;
            // Counter-clockwise about the outward normal: seen from the eye
            // only when the eye is on the outward side of the plane.
            glm::vec3 n = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
            if (glm::dot(n, eye - pa) > 0.0f) {
                out.insert(out.end(), {a, b, c});
            }
        }
    }
}

void BakedBatch::DropUnused(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    constexpr std::uint32_t kUnused = ~0u;
    std::vector<std::uint32_t> remap(vertices.size(), kUnused);
    std::vector<Vertex> kept;
    // In the order the triangles use them, which is near to far as they were baked.
    for (std::uint32_t& i : indices) {
        if (remap[i] == kUnused) {
            remap[i] = static_cast<std::uint32_t>(kept.size());
            kept.push_back(vertices[i]);
        }
        i = remap[i];
    }
    vertices.swap(kept);
}

bool BakedBatch::Update(const MeshData& mesh, const std::vector<MeshInstance>& instances,
                        const glm::vec3& eye, const glm::mat4& viewProjection) {
    const bool sameInstances = _vao != 0 && SameInstances(instances, _last);
    if (sameInstances && eye == _lastEye && viewProjection == _lastViewProjection) {
        return false;
    }
    if (!sameInstances) {
        _last.assign(instances.begin(), instances.end());
        // Which faces neighbours cover changes only with the instances, not with the view.
        _covered.clear();
        if (TouchingFaces::IsUnitBox(mesh)) {
            TouchingFaces::Masks(instances, _covered);
        }
    }
    _lastEye = eye;
    _lastViewProjection = viewProjection;
    auto planes = ViewPlanes(viewProjection);
    float radius = MeshRadius(mesh);
    // Only the upload is kept: the working copies go once it is made, so that
    // a scene of many batches holds no more than one batch's worth of them.
    std::vector<std::uint32_t> order;
    for (std::size_t i = 0; i < instances.size(); ++i) {
        if (InView(planes, instances[i], radius)) {
            order.push_back(static_cast<std::uint32_t>(i));
        }
    }
    std::vector<float> distance(instances.size());
    for (std::uint32_t i : order) {
        glm::vec3 d = instances[i].Position() - eye;
        distance[i] = glm::dot(d, d);
    }
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return distance[a] < distance[b]; });
    // Boxes go in as faces joined across neighbours (MergedBoxFaces), the rest copy by copy.
    const bool box = TouchingFaces::IsUnitBox(mesh);
    std::vector<MeshInstance> sorted, boxes;
    std::vector<std::uint8_t> covered;
    sorted.reserve(order.size());
    for (std::uint32_t i : order) {
        if (box && TouchingFaces::BoxOf(instances[i])) {
            boxes.push_back(instances[i]);
            covered.push_back(_covered[i]);
        } else {
            sorted.push_back(instances[i]);
        }
    }
    std::vector<Vertex> vertices;
    Bake(mesh, sorted, vertices);
    std::vector<std::uint32_t> indices;
    FacingTriangles(mesh, vertices, eye, indices);
    DropUnused(vertices, indices);
    if (!boxes.empty()) {
        MergedBoxFaces::Build(boxes, covered, mesh.vertices.front().color, eye, vertices, indices);
    }
    Upload(vertices, indices);
    return true;
}

void BakedBatch::Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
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
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_DYNAMIC_DRAW);
    glBindVertexArray(_vao);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    _indexCount = static_cast<GLsizei>(indices.size());
}

void BakedBatch::Draw() const {
    glBindVertexArray(_vao);
    // Attributes without an array read these constants.
    glVertexAttrib3f(kLimb, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(kInstanceRow, 1.0f, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(kInstanceRow + 1, 0.0f, 1.0f, 0.0f, 0.0f);
    glVertexAttrib4f(kInstanceRow + 2, 0.0f, 0.0f, 1.0f, 0.0f);
    glVertexAttrib4f(kInstanceColor, 1.0f, 1.0f, 1.0f, 1.0f);
    // In slices: the software driver sizes its working memory by the draw,
    // and one draw of a whole landmark cost some 6 MB more at the peak.
    constexpr GLsizei kChunk = 3 * 1024;
    for (GLsizei first = 0; first < _indexCount; first += kChunk) {
        glDrawElements(GL_TRIANGLES, std::min(kChunk, _indexCount - first), GL_UNSIGNED_INT,
                       Offset(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
}

} // namespace frontend
