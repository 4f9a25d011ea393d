#include "frontend/MergedBoxFaces.h"

#include "frontend/TouchingFaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace frontend {

namespace {
// Edges closer than this (metres) are one edge: far below a pixel.
constexpr float kSame = 1e-3f;
// Faces share a plane when their coordinates round to the same millimetre.
constexpr float kPlaneBuckets = 1024.0f;

std::uint32_t Bits(float f) {
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// What a joined face must share: its world face, plane, colour and emission.
using FaceKey = std::array<std::uint32_t, 7>;

struct Face {
    FaceKey key;
    float at; // the plane's coordinate on the face's axis
    MergedBoxFaces::Rect rect;
};

struct Quad {
    std::array<glm::vec3, 4> corners; // counter-clockwise about the outward normal
    glm::vec4 color;
    float emission;
    float distance;
};

struct VertexHash {
    std::size_t operator()(const BakedBatch::Vertex& v) const {
        std::size_t h = 1469598103934665603ull;
        for (float f : {v.position.x, v.position.y, v.position.z, v.color.r, v.color.g, v.color.b, v.color.a,
                        v.emission}) {
            h = (h ^ Bits(f)) * 1099511628211ull;
        }
        return h;
    }
};
struct VertexEqual {
    bool operator()(const BakedBatch::Vertex& a, const BakedBatch::Vertex& b) const {
        return a.position == b.position && a.color == b.color && a.emission == b.emission;
    }
};

// One pass joining rectangles along u (along v with the roles swapped); true when any joined.
bool JoinAlong(std::vector<MergedBoxFaces::Rect>& rects, bool alongU) {
    auto lo = [alongU](const MergedBoxFaces::Rect& r) { return alongU ? r.u0 : r.v0; };
    auto hi = [alongU](const MergedBoxFaces::Rect& r) { return alongU ? r.u1 : r.v1; };
    auto sideLo = [alongU](const MergedBoxFaces::Rect& r) { return alongU ? r.v0 : r.u0; };
    auto sideHi = [alongU](const MergedBoxFaces::Rect& r) { return alongU ? r.v1 : r.u1; };
    // Rows of equal sides (to the millimetre) together, each from its low end.
    auto snap = [](float x) { return std::lround(x / kSame); };
    std::sort(rects.begin(), rects.end(), [&](const MergedBoxFaces::Rect& a, const MergedBoxFaces::Rect& b) {
        if (snap(sideLo(a)) != snap(sideLo(b))) {
            return snap(sideLo(a)) < snap(sideLo(b));
        }
        if (snap(sideHi(a)) != snap(sideHi(b))) {
            return snap(sideHi(a)) < snap(sideHi(b));
        }
        return lo(a) < lo(b);
    });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (kept > 0) {
            MergedBoxFaces::Rect& last = rects[kept - 1];
            const MergedBoxFaces::Rect& r = rects[i];
            // Same sides, and starting where the last one ends or inside it.
            if (std::abs(sideLo(r) - sideLo(last)) <= kSame && std::abs(sideHi(r) - sideHi(last)) <= kSame &&
                lo(r) >= lo(last) - kSame && lo(r) <= hi(last) + kSame) {
                (alongU ? last.u1 : last.v1) = std::max(hi(last), hi(r));
                continue;
            }
        }
        rects[kept++] = rects[i];
    }
    const bool joined = kept < rects.size();
    rects.resize(kept);
    return joined;
}
} // namespace

void MergedBoxFaces::Join(std::vector<Rect>& rects) {
    bool joined = true;
    while (joined && rects.size() > 1) {
        joined = JoinAlong(rects, true);
        joined = JoinAlong(rects, false) || joined;
    }
}

void MergedBoxFaces::Build(const std::vector<MeshInstance>& boxes, const std::vector<std::uint8_t>& covered,
                           const glm::vec4& tint, const glm::vec3& eye,
                           std::vector<BakedBatch::Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    std::vector<Face> faces;
    faces.reserve(boxes.size() * 3);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const MeshInstance& m = boxes[i];
        auto box = TouchingFaces::BoxOf(m);
        if (!box) {
            continue;
        }
        // As the mesh shader does: a fixed colour keeps its own, a tint takes the object's.
        const glm::vec4 color = tint.a > 0.0f ? glm::vec4(glm::vec3(tint), tint.a * m.color.a) : m.color;
        const std::uint8_t mask = i < covered.size() ? covered[i] : 0;
        for (int local = 0; local < 6; ++local) {
            if (((mask >> local) & 1) != 0) {
                continue;
            }
            const int face = box->worldFace[static_cast<std::size_t>(local)];
            const int axis = face >> 1, u = (axis + 1) % 3, v = (axis + 2) % 3;
            const bool positive = (face & 1) != 0;
            const float at = positive ? box->max[axis] : box->min[axis];
            // Seen only from its outward side.
            if (positive ? eye[axis] <= at : eye[axis] >= at) {
                continue;
            }
            FaceKey key{
                static_cast<std::uint32_t>(face),
                static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(at * kPlaneBuckets))),
                Bits(color.r),
                Bits(color.g),
                Bits(color.b),
                Bits(color.a),
                Bits(m.params.x)};
            faces.push_back({key, at, {box->min[u], box->max[u], box->min[v], box->max[v]}});
        }
    }
    std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.key < b.key; });

    std::vector<Quad> quads;
    std::vector<Rect> rects;
    for (std::size_t first = 0; first < faces.size();) {
        std::size_t end = first;
        rects.clear();
        while (end < faces.size() && faces[end].key == faces[first].key) {
            rects.push_back(faces[end++].rect);
        }
        Join(rects);
        const FaceKey& key = faces[first].key;
        const int face = static_cast<int>(key[0]);
        const int axis = face >> 1, u = (axis + 1) % 3, v = (axis + 2) % 3;
        const float at = faces[first].at;
        glm::vec4 color;
        std::memcpy(&color.r, &key[2], sizeof(float));
        std::memcpy(&color.g, &key[3], sizeof(float));
        std::memcpy(&color.b, &key[4], sizeof(float));
        std::memcpy(&color.a, &key[5], sizeof(float));
        float emission = 0.0f;
        std::memcpy(&emission, &key[6], sizeof(float));
        for (const Rect& r : rects) {
            auto corner = [&](float cu, float cv) {
                glm::vec3 p;
                p[axis] = at;
                p[u] = cu;
                p[v] = cv;
                return p;
            };
            Quad q{};
            // u x v is the positive axis: this order turns counter-clockwise about it.
            if ((face & 1) != 0) {
                q.corners = {corner(r.u0, r.v0), corner(r.u1, r.v0), corner(r.u1, r.v1), corner(r.u0, r.v1)};
            } else {
                q.corners = {corner(r.u0, r.v0), corner(r.u0, r.v1), corner(r.u1, r.v1), corner(r.u1, r.v0)};
            }
            q.color = color;
            q.emission = emission;
            const glm::vec3 d = 0.5f * (q.corners[0] + q.corners[2]) - eye;
            q.distance = glm::dot(d, d);
            quads.push_back(q);
        }
        first = end;
    }
    // Near first, so that what they hide fails the depth test before it is shaded.
    std::sort(quads.begin(), quads.end(),
              [](const Quad& a, const Quad& b) { return a.distance < b.distance; });
    std::unordered_map<BakedBatch::Vertex, std::uint32_t, VertexHash, VertexEqual> seen;
    seen.reserve(quads.size() * 3);
    for (const Quad& q : quads) {
        std::array<std::uint32_t, 4> id{};
        for (std::size_t c = 0; c < 4; ++c) {
            BakedBatch::Vertex vertex{q.corners[c], q.color, q.emission};
            auto [it, added] = seen.try_emplace(vertex, static_cast<std::uint32_t>(vertices.size()));
            if (added) {
                vertices.push_back(vertex);
            }
            id[c] = it->second;
        }
        indices.insert(indices.end(), {id[0], id[1], id[2], id[0], id[2], id[3]});
    }
}

} // namespace frontend
