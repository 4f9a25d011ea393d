#include "frontend/BakedBatch.h"

#include "frontend/MergedBoxFaces.h"
#include "frontend/TouchingFaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <unordered_map>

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
    // glm stores columns, so after the transpose t[i] is row i. Each plane is row 3 plus or minus
    // another row, from the clip rule -w <= x, y, z <= w.
    glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                    t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& p : planes) {
        // With unit normals the dot product is a distance in world units, which InView can compare
        // with a radius.
        p /= glm::length(glm::vec3(p));
    }
    return planes;
}

// Measured from the mesh origin, not the middle of the vertices, because InView centres its sphere
// on the instance position.
float MeshRadius(const MeshData& mesh) {
    float r = 0.0f;
    for (const MeshVertex& v : mesh.vertices) {
        r = std::max(r, glm::length(v.position));
    }
    return r;
}

bool InView(const std::array<glm::vec4, 6>& planes, const MeshInstance& m, float meshRadius) {
    // The columns of the 3x3 part are the scaled axes, and the longest one sets the radius. Scales
    // of 2, 1 and 1 grow a mesh radius of 1.5 to 3.
    float scale = std::max({glm::length(glm::vec3(m.rows[0][0], m.rows[1][0], m.rows[2][0])),
                            glm::length(glm::vec3(m.rows[0][1], m.rows[1][1], m.rows[2][1])),
                            glm::length(glm::vec3(m.rows[0][2], m.rows[1][2], m.rows[2][2]))});
    glm::vec4 centre(m.Position(), 1.0f);
    float radius = meshRadius * scale;
    // An object is dropped only when its whole sphere lies behind one plane, so one that straddles
    // the edge of the view stays.
    return std::all_of(planes.begin(), planes.end(),
                       [&](const glm::vec4& p) { return glm::dot(p, centre) >= -radius; });
}

// Compares raw bytes, so 0.0 and -0.0 count as different; that costs no more than an extra bake.
bool SameInstances(const std::vector<MeshInstance>& a, const std::vector<MeshInstance>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(MeshInstance)) == 0;
}
} // namespace

BakedBatch::~BakedBatch() {
    for (Buffers* b : {&_settledBuffers, &_movingBuffers}) {
        if (b->vao != 0) {
            glDeleteBuffers(1, &b->vbo);
            glDeleteBuffers(1, &b->ibo);
            glDeleteVertexArrays(1, &b->vao);
        }
    }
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

namespace {
std::uint64_t HashOf(const MeshInstance& m) {
    std::uint64_t h = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&m);
    for (std::size_t i = 0; i < sizeof(MeshInstance); ++i) {
        h = (h ^ bytes[i]) * 1099511628211ull;
    }
    return h;
}

// The instances of a list, found by their bytes.
class InstanceIndex {
public:
    InstanceIndex(const std::vector<MeshInstance>& list, BakedBatch::Hashes& byHash)
        : _list(list), _byHash(byHash) {}
    // Indexes the list afresh.
    void Build() {
        _byHash.clear();
        _byHash.reserve(_list.size());
        for (std::size_t i = 0; i < _list.size(); ++i) {
            _byHash.emplace(HashOf(_list[i]), static_cast<std::uint32_t>(i));
        }
    }
    bool Holds(const MeshInstance& m) const {
        auto [from, to] = _byHash.equal_range(HashOf(m));
        for (auto it = from; it != to; ++it) {
            if (std::memcmp(&_list[it->second], &m, sizeof m) == 0) {
                return true;
            }
        }
        return false;
    }

private:
    const std::vector<MeshInstance>& _list;
    BakedBatch::Hashes& _byHash;
};
} // namespace

bool BakedBatch::Update(const MeshData& mesh, const std::vector<MeshInstance>& instances,
                        const glm::vec3& eye, const glm::mat4& viewProjection) {
    const bool sameView = eye == _lastEye && viewProjection == _lastViewProjection;
    // Unchanged, unless too many of the moving part stand still and should settle.
    const std::size_t mostStill = std::max<std::size_t>(kMostStill, _settled.size() / 16);
    if (_settledBuffers.vao != 0 && sameView && _moving.size() <= mostStill &&
        SameInstances(instances, _last)) {
        return false;
    }
    std::vector<MeshInstance> settled, moving;
    // Only boxes pay enough for a settled bake (covered faces, joined faces) to keep
    // it apart from what moves; other meshes bake whole on any change.
    const bool split = TouchingFaces::IsUnitBox(mesh);
    bool full = _settledBuffers.vao == 0 || !sameView || !split;
    if (!full) {
        // What the settled part holds stays; anything else is new or moved.
        InstanceIndex held(_settled, _settledIndex);
        std::size_t found = 0;
        for (const MeshInstance& m : instances) {
            if (held.Holds(m)) {
                ++found;
            } else {
                moving.push_back(m);
            }
        }
        // One of the settled gone or moved, or many new ones standing still since the
        // last update (pieces placed one by one): time to settle them all again.
        BakedBatch::Hashes movingIndex;
        InstanceIndex before(_moving, movingIndex);
        before.Build();
        const auto still = static_cast<std::size_t>(std::count_if(
            moving.begin(), moving.end(), [&](const MeshInstance& m) { return before.Holds(m); }));
        full = found != _settled.size() || still > mostStill;
    }
    if (full) {
        moving.clear();
        if (_settledBuffers.vao == 0 || !split) {
            settled = instances;
        } else {
            // Those that stood still since the last update settle; those moving stay apart.
            BakedBatch::Hashes lastIndex;
            InstanceIndex last(_last, lastIndex);
            last.Build();
            for (const MeshInstance& m : instances) {
                (last.Holds(m) ? settled : moving).push_back(m);
            }
        }
        if (!SameInstances(settled, _settled)) {
            // Which faces neighbours cover changes only with the instances, not with the view.
            _covered.clear();
            if (TouchingFaces::IsUnitBox(mesh)) {
                TouchingFaces::Masks(settled, _covered);
            }
            _settled.swap(settled);
            if (split) {
                InstanceIndex(_settled, _settledIndex).Build();
            }
        }
        BakeInto(_settledBuffers, mesh, _settled, &_covered, eye, viewProjection);
    }
    if (full || !SameInstances(moving, _moving)) {
        // Copy by copy, nothing joined: they are few and change often.
        BakeInto(_movingBuffers, mesh, moving, nullptr, eye, viewProjection);
        _moving.swap(moving);
    }
    _last.assign(instances.begin(), instances.end());
    _lastEye = eye;
    _lastViewProjection = viewProjection;
    return full;
}

void BakedBatch::BakeInto(Buffers& buffers, const MeshData& mesh, const std::vector<MeshInstance>& instances,
                          const std::vector<std::uint8_t>* covered, const glm::vec3& eye,
                          const glm::mat4& viewProjection) {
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
    const bool join =
        covered != nullptr && covered->size() == instances.size() && TouchingFaces::IsUnitBox(mesh);
    std::vector<MeshInstance> sorted, boxes;
    std::vector<std::uint8_t> masks;
    sorted.reserve(order.size());
    for (std::uint32_t i : order) {
        if (join && TouchingFaces::BoxOf(instances[i])) {
            boxes.push_back(instances[i]);
            masks.push_back((*covered)[i]);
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
        MergedBoxFaces::Build(boxes, masks, mesh.vertices.front().color, eye, vertices, indices);
    }
    Upload(buffers, vertices, indices);
}

void BakedBatch::Upload(Buffers& b, const std::vector<Vertex>& vertices,
                        const std::vector<std::uint32_t>& indices) {
    if (b.vao == 0) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ibo);
        glBindVertexArray(b.vao);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(kPosition);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, position)));
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, color)));
        glEnableVertexAttribArray(kInstanceParams);
        glVertexAttribPointer(kInstanceParams, 1, GL_FLOAT, GL_FALSE, stride,
                              Offset(offsetof(Vertex, emission)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
        glBindVertexArray(0);
    }
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_DYNAMIC_DRAW);
    glBindVertexArray(b.vao);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    b.count = static_cast<GLsizei>(indices.size());
}

void BakedBatch::Draw() const {
    // Attributes without an array read these constants.
    glVertexAttrib3f(kLimb, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(kInstanceRow, 1.0f, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(kInstanceRow + 1, 0.0f, 1.0f, 0.0f, 0.0f);
    glVertexAttrib4f(kInstanceRow + 2, 0.0f, 0.0f, 1.0f, 0.0f);
    glVertexAttrib4f(kInstanceColor, 1.0f, 1.0f, 1.0f, 1.0f);
    for (const Buffers* b : {&_settledBuffers, &_movingBuffers}) {
        if (b->vao == 0 || b->count == 0) {
            continue;
        }
        glBindVertexArray(b->vao);
        // In slices: the software driver sizes its working memory by the draw,
        // and one draw of a whole landmark cost some 6 MB more at the peak.
        constexpr GLsizei kChunk = 3 * 1024;
        for (GLsizei first = 0; first < b->count; first += kChunk) {
            glDrawElements(GL_TRIANGLES, std::min(kChunk, b->count - first), GL_UNSIGNED_INT,
                           Offset(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
        }
    }
    glBindVertexArray(0);
}

} // namespace frontend
