#include "frontend/TouchingFaces.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {
// Faces closer than this (metres) count as touching, and slivers thinner than it
// as covered: far below a pixel at any distance the game's camera shows.
constexpr float kTouch = 1e-3f;
// Face planes are found by their coordinate in buckets of this many per metre
// (the neighbouring bucket is searched too for coordinates near a bucket's edge).
constexpr float kBuckets = 16.0f;
// Within a plane, faces are found by cells of this size (metres) along one axis.
constexpr float kCell = 4.0f;

// One sortable number per (face, plane, cell): face-major, then the plane's bucket,
// then the cell along the face's two axes, so that the cells of one plane lie
// side by side, each row of them in order.
std::uint64_t CellKey(int face, long long bucket, std::int32_t cu, std::int32_t cv) {
    constexpr std::uint64_t kCells = 1u << 16;
    return (static_cast<std::uint64_t>(face) << 61) |
           ((static_cast<std::uint64_t>(bucket + (1LL << 28)) & ((1ULL << 29) - 1)) << 32) |
           ((static_cast<std::uint64_t>(cu + (1 << 15)) & (kCells - 1)) << 16) |
           (static_cast<std::uint64_t>(cv + (1 << 15)) & (kCells - 1));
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
    // Most often one neighbour covers it all.
    for (const glm::vec4& r : cover) {
        if (r.x <= face.x + kTouch && r.y >= face.y - kTouch && r.z <= face.z + kTouch &&
            r.w >= face.w - kTouch) {
            return true;
        }
    }
    // Else the cover's edges cut the face into cells; it is covered when every
    // cell that is more than a sliver is inside one of the rectangles.
    constexpr std::size_t kMost = 16;
    if (cover.size() > kMost) {
        cover.resize(kMost); // a face is seldom pressed against more; fewer only risks keeping it
    }
    std::array<float, 2 * kMost + 2> us{}, vs{};
    std::size_t n = 0;
    us[n] = face.x;
    vs[n++] = face.z;
    us[n] = face.y;
    vs[n++] = face.w;
    for (const glm::vec4& r : cover) {
        us[n] = std::clamp(r.x, face.x, face.y);
        vs[n++] = std::clamp(r.z, face.z, face.w);
        us[n] = std::clamp(r.y, face.x, face.y);
        vs[n++] = std::clamp(r.w, face.z, face.w);
    }
    std::sort(us.begin(), us.begin() + static_cast<std::ptrdiff_t>(n));
    std::sort(vs.begin(), vs.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (us[i + 1] - us[i] <= kTouch) {
            continue;
        }
        const float u = 0.5f * (us[i] + us[i + 1]);
        for (std::size_t j = 0; j + 1 < n; ++j) {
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
    // Every box face by its plane, sorted: the faces of one plane lie together.
    // Within a plane in square cells (a face in every cell it spans), so that a
    // course of hundreds of bricks in one plane is searched only near the face.
    struct Entry {
        std::uint64_t key;
        std::uint32_t box;
        bool operator<(const Entry& o) const { return key < o.key; }
    };
    auto cellOf = [](float x) { return static_cast<std::int32_t>(std::floor(x / kCell)); };
    std::vector<Entry> planes;
    planes.reserve(instances.size() * 8);
    for (std::size_t i = 0; i < instances.size(); ++i) {
        boxes.push_back(BoxOf(instances[i]));
        if (const auto& box = boxes.back()) {
            for (int face = 0; face < 6; ++face) {
                const int u = ((face >> 1) + 1) % 3, v = ((face >> 1) + 2) % 3;
                const long long bucket = Bucket(FaceCoordinate(*box, face));
                for (std::int32_t cu = cellOf(box->min[u]); cu <= cellOf(box->max[u]); ++cu) {
                    for (std::int32_t cv = cellOf(box->min[v]); cv <= cellOf(box->max[v]); ++cv) {
                        planes.push_back({CellKey(face, bucket, cu, cv), static_cast<std::uint32_t>(i)});
                    }
                }
            }
        }
    }
    std::sort(planes.begin(), planes.end());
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
            const float offset = at * kBuckets - static_cast<float>(bucket); // -0.5..0.5
            const long long from = offset < kTouch * kBuckets - 0.5f ? bucket - 1 : bucket;
            const long long to = offset > 0.5f - kTouch * kBuckets ? bucket + 1 : bucket;
            for (long long b = from; b <= to; ++b) {
                for (std::int32_t cu = cellOf(rect.x); cu <= cellOf(rect.y); ++cu) {
                    const std::uint64_t last = CellKey(opposite, b, cu, cellOf(rect.w));
                    auto it = std::lower_bound(planes.begin(), planes.end(),
                                               Entry{CellKey(opposite, b, cu, cellOf(rect.z)), 0});
                    for (; it != planes.end() && it->key <= last; ++it) {
                        const std::uint32_t j = it->box;
                        const Box& other = *boxes[j];
                        if (j == i || std::abs(FaceCoordinate(other, opposite) - at) > kTouch) {
                            continue;
                        }
                        const glm::vec4 r(other.min[u], other.max[u], other.min[v], other.max[v]);
                        // A neighbour spanning several cells is met once per cell.
                        if (r.x < rect.y - kTouch && r.y > rect.x + kTouch && r.z < rect.w - kTouch &&
                            r.w > rect.z + kTouch &&
                            std::find(cover.begin(), cover.end(), r) == cover.end()) {
                            cover.push_back(r);
                        }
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
