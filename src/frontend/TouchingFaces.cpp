#include "frontend/TouchingFaces.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace frontend {

namespace {
// Faces closer than this (metres) count as touching, and slivers thinner than it
// as covered: far below a pixel at any distance the game's camera shows.
constexpr float kTouch = 1e-3f;
// Face planes are found by their coordinate in buckets of this many per metre
// (the neighbouring bucket is searched too, for coordinates on a bucket's edge).
constexpr float kBuckets = 256.0f;

std::uint64_t PlaneKey(int face, long long bucket) {
    return (static_cast<std::uint64_t>(bucket + (1LL << 40)) << 3) | static_cast<std::uint64_t>(face);
}

long long Bucket(float coordinate) {
    return std::llround(coordinate * kBuckets);
}

float FaceCoordinate(const TouchingFaces::Box& box, int face) {
    return (face & 1) != 0 ? box.max[face >> 1] : box.min[face >> 1];
}
} // namespace

bool TouchingFaces::IsUnitBox(const MeshData& mesh) {
    return mesh.vertices.size() == 8 && mesh.indices.size() == 36 &&
           std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [&](const MeshVertex& v) {
               return std::abs(v.position.x) == 0.5f && std::abs(v.position.y) == 0.5f &&
                      std::abs(v.position.z) == 0.5f && v.color == mesh.vertices.front().color &&
                      v.swing == 0.0f;
           });
}

int TouchingFaces::FaceOf(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    for (int k = 0; k < 3; ++k) {
        if (std::abs(a[k]) == 0.5f && a[k] == b[k] && a[k] == c[k]) {
            return 2 * k + (a[k] > 0.0f ? 1 : 0);
        }
    }
    return kNone;
}

std::optional<TouchingFaces::Box> TouchingFaces::BoxOf(const MeshInstance& instance) {
    glm::vec3 half(0.0f);
    Box box;
    for (int column = 0; column < 3; ++column) {
        glm::vec3 c(instance.rows[0][column], instance.rows[1][column], instance.rows[2][column]);
        glm::vec3 a = glm::abs(c);
        float big = std::max({a.x, a.y, a.z});
        // Quarter turns only: one axis carries the whole column.
        if (big <= 0.0f || a.x + a.y + a.z - big > big * 1e-5f) {
            return std::nullopt;
        }
        half += a * 0.5f;
        const int axis = a.x == big ? 0 : a.y == big ? 1 : 2;
        const int flip = c[axis] < 0.0f ? 1 : 0;
        box.worldFace[static_cast<std::size_t>(2 * column)] = static_cast<std::uint8_t>(2 * axis + flip);
        box.worldFace[static_cast<std::size_t>(2 * column + 1)] =
            static_cast<std::uint8_t>(2 * axis + 1 - flip);
    }
    if (std::min({half.x, half.y, half.z}) * 2.0f <= kTouch) {
        return std::nullopt;
    }
    const glm::vec3 centre = instance.Position();
    box.min = centre - half;
    box.max = centre + half;
    return box;
}

bool TouchingFaces::Covered(const glm::vec4& face, std::vector<glm::vec4>& cover) {
    // The cover's edges cut the face into cells; it is covered when every cell
    // that is more than a sliver is inside one of the rectangles.
    std::vector<float> us{face.x, face.y}, vs{face.z, face.w};
    for (const glm::vec4& r : cover) {
        us.push_back(std::clamp(r.x, face.x, face.y));
        us.push_back(std::clamp(r.y, face.x, face.y));
        vs.push_back(std::clamp(r.z, face.z, face.w));
        vs.push_back(std::clamp(r.w, face.z, face.w));
    }
    std::sort(us.begin(), us.end());
    std::sort(vs.begin(), vs.end());
    for (std::size_t i = 0; i + 1 < us.size(); ++i) {
        if (us[i + 1] - us[i] <= kTouch) {
            continue;
        }
        const float u = 0.5f * (us[i] + us[i + 1]);
        for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
            if (vs[j + 1] - vs[j] <= kTouch) {
                continue;
            }
            const float v = 0.5f * (vs[j] + vs[j + 1]);
            if (std::none_of(cover.begin(), cover.end(), [&](const glm::vec4& r) {
                    return r.x <= u && u <= r.y && r.z <= v && v <= r.w;
                })) {
                return false;
            }
        }
    }
    return true;
}

void TouchingFaces::Masks(const std::vector<MeshInstance>& instances, std::vector<std::uint8_t>& out) {
    out.assign(instances.size(), 0);
    std::vector<std::optional<Box>> boxes;
    boxes.reserve(instances.size());
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> planes;
    planes.reserve(instances.size() * 3);
    for (std::size_t i = 0; i < instances.size(); ++i) {
        boxes.push_back(BoxOf(instances[i]));
        if (boxes.back()) {
            for (int face = 0; face < 6; ++face) {
                planes[PlaneKey(face, Bucket(FaceCoordinate(*boxes.back(), face)))].push_back(
                    static_cast<std::uint32_t>(i));
            }
        }
    }
    std::vector<glm::vec4> cover;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i]) {
            continue;
        }
        const Box& box = *boxes[i];
        for (int local = 0; local < 6; ++local) {
            const int face = box.worldFace[static_cast<std::size_t>(local)];
            const int axis = face >> 1, u = (axis + 1) % 3, v = (axis + 2) % 3;
            const float at = FaceCoordinate(box, face);
            const glm::vec4 rect(box.min[u], box.max[u], box.min[v], box.max[v]);
            cover.clear();
            // The faces looking the other way in the same plane: the neighbours' pressed against it.
            const int opposite = face ^ 1;
            const long long bucket = Bucket(at);
            for (long long b = bucket - 1; b <= bucket + 1; ++b) {
                auto it = planes.find(PlaneKey(opposite, b));
                if (it == planes.end()) {
                    continue;
                }
                for (std::uint32_t j : it->second) {
                    const Box& other = *boxes[j];
                    if (j == i || std::abs(FaceCoordinate(other, opposite) - at) > kTouch) {
                        continue;
                    }
                    const glm::vec4 r(other.min[u], other.max[u], other.min[v], other.max[v]);
                    if (r.x < rect.y - kTouch && r.y > rect.x + kTouch && r.z < rect.w - kTouch &&
                        r.w > rect.z + kTouch) {
                        cover.push_back(r);
                    }
                }
            }
            if (!cover.empty() && Covered(rect, cover)) {
                out[i] |= static_cast<std::uint8_t>(1u << local);
            }
        }
    }
}

} // namespace frontend
