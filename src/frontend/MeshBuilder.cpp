/*
 * Builds low-poly meshes on the CPU by appending flat quads to one growing vertex and index list.
 * The shape methods end in Face, which adds exactly four vertices and six indices; Wheel and
 * Sphere rely on that count to find what they have just added. Marking limbs and wheels also works
 * on the tail of the list, from a vertex count noted beforehand, so the order of calls matters.
 * Take comes last: it merges equal corners, drops collapsed triangles and empties the builder.
 * ForKind, FarWorker and TinyWorker each fill a fresh builder and return its Take.
 */
#include "frontend/MeshBuilder.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <map>

namespace frontend {

namespace {
// Alpha 1 marks these as fixed colours; parts left at kTint, with alpha 0, take the renderer's
// colour instead.
constexpr glm::vec4 kSkin{0.96f, 0.76f, 0.58f, 1.0f};
constexpr glm::vec4 kHelmet{1.0f, 0.78f, 0.1f, 1.0f};
constexpr glm::vec4 kTrousers{0.2f, 0.26f, 0.42f, 1.0f};
constexpr glm::vec4 kGlass{0.25f, 0.4f, 0.55f, 1.0f};
constexpr glm::vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};
constexpr glm::vec4 kLamp{1.0f, 0.95f, 0.7f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.25f, 1.0f};
constexpr glm::vec4 kHub{0.72f, 0.72f, 0.7f, 1.0f};
constexpr glm::vec4 kMetal{0.3f, 0.32f, 0.35f, 1.0f};
} // namespace

// Corners run counter-clockwise seen from outside. The normal comes from a, b and c alone, so
// these three must not lie on one line, or normalising a zero vector gives NaN; d may coincide
// with c, which is how fans are made. The quad is split into triangles a-b-c and a-c-d.
void MeshBuilder::Face(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec4& color) {
    glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    auto base = static_cast<std::uint32_t>(_data.vertices.size());
    for (const glm::vec3& p : {a, b, c, d}) {
        _data.vertices.push_back({p, n, color});
    }
    _data.indices.insert(_data.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Each distinct key gets the next output index, and remap carries the old indices over to it. The
// normal is not part of the key, so a merged corner keeps the normal of the first vertex seen: a
// box's 24 vertices become 8. Any new MeshVertex field that must keep corners apart has to join
// the key.
MeshData MeshBuilder::Take() {
    MeshData out;
    std::map<std::array<float, 10>, std::uint32_t> seen;
    std::vector<std::uint32_t> remap(_data.vertices.size());
    for (std::size_t i = 0; i < _data.vertices.size(); ++i) {
        const MeshVertex& v = _data.vertices[i];
        std::array<float, 10> key{v.position.x, v.position.y, v.position.z, v.color.r, v.color.g,
                                  v.color.b,    v.color.a,    v.swing,      v.pivotY,  v.arm};
        auto [it, added] = seen.emplace(key, static_cast<std::uint32_t>(out.vertices.size()));
        if (added) {
            out.vertices.push_back(v);
        }
        remap[i] = it->second;
    }
    // Caps and poles are built from quads collapsed to a point; once their
    // corners are merged, the zero-area triangles among them draw nothing but
    // still cost a triangle setup each.
    for (std::size_t t = 0; t + 2 < _data.indices.size(); t += 3) {
        std::uint32_t a = remap[_data.indices[t]], b = remap[_data.indices[t + 1]],
                      c = remap[_data.indices[t + 2]];
        if (a != b && b != c && a != c) {
            out.indices.insert(out.indices.end(), {a, b, c});
        }
    }
    // Leaves the builder empty, so further shapes would start a new mesh.
    _data = {};
    return out;
}

// Each face lists its corners counter-clockwise from outside, so Face derives outward normals. For
// +Z the first edge runs along +X and the diagonal towards +X+Y, whose cross product points to +Z.
MeshBuilder& MeshBuilder::Box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& color) {
    glm::vec3 h = size * 0.5f;
    auto p = [&](float x, float y, float z) { return centre + glm::vec3(x * h.x, y * h.y, z * h.z); };
    Face(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), color);     // +Z
    Face(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), color); // -Z
    Face(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), color);     // +X
    Face(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), color); // -X
    Face(p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1), color);     // +Y
    Face(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), color); // -Y
    return *this;
}

// The axis is Y and `centre` is the middle of the height. A negative topRadius means the same
// radius at both ends, while 0 makes a cone.
MeshBuilder& MeshBuilder::Cylinder(const glm::vec3& centre, float radius, float height, int sides,
                                   const glm::vec4& color, float topRadius) {
    float top = topRadius < 0.0f ? radius : topRadius;
    float y0 = centre.y - height * 0.5f;
    float y1 = centre.y + height * 0.5f;
    auto ring = [&](int i, float r, float y) {
        float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        return glm::vec3(centre.x + std::cos(a) * r, y, centre.z + std::sin(a) * r);
    };
    for (int i = 0; i < sides; ++i) {
        glm::vec3 b0 = ring(i, radius, y0), b1 = ring(i + 1, radius, y0);
        glm::vec3 t0 = ring(i, top, y1), t1 = ring(i + 1, top, y1);
        Face(b1, b0, t0, t1, color);
        // Caps as thin fans of quads collapsed to the centre.
        glm::vec3 cb(centre.x, y0, centre.z);
        // The bottom cap faces down. Its quad splits into (b0, b1, cb) and (b0, cb, cb); the
        // second has no area and is removed in Take.
        Face(b0, b1, cb, cb, color);
    }
    // A cone's tip has no top cap: with radius 0 all corners of the disc would coincide and leave
    // Face without a normal.
    if (top > 0.0f) {
        Disc({centre.x, y1, centre.z}, top, sides, color);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Disc(const glm::vec3& centre, float radius, int sides, const glm::vec4& color) {
    auto ring = [&](int i) {
        float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        return glm::vec3(centre.x + std::cos(a) * radius, centre.y, centre.z + std::sin(a) * radius);
    };
    // A fan of quads collapsed to the centre, facing up.
    for (int i = 0; i < sides; ++i) {
        Face(ring(i + 1), ring(i), centre, centre, color);
    }
    return *this;
}

// Rings run from the top pole (v = 0) to the bottom one (v = pi), sides around Y.
MeshBuilder& MeshBuilder::Sphere(const glm::vec3& centre, float radius, int rings, int sides,
                                 const glm::vec4& color) {
    auto point = [&](int ring, int side) {
        float v = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        float u = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
        return centre + radius * glm::vec3(std::sin(v) * std::cos(u), std::cos(v), std::sin(v) * std::sin(u));
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sides; ++s) {
            glm::vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            // Starting at b hands Face three distinct corners (b, c, d) for its normal, and puts
            // the repeated point into the second triangle, which Take drops.
            if (r == 0) {
                Face(b, c, d, a, color); // at the pole a == b
            } else {
                Face(a, b, c, d, color);
            }
            // Smooth shading reads better on a sphere than faceted normals.
            for (std::size_t i = _data.vertices.size() - 4; i < _data.vertices.size(); ++i) {
                glm::vec3 n = _data.vertices[i].position - centre;
                // A vertex on the centre itself, as with radius 0, has no direction and falls back
                // to straight up.
                _data.vertices[i].normal = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0, 1, 0);
            }
        }
    }
    return *this;
}

// Lies flat and faces up; size.x runs along X and size.y along Z.
MeshBuilder& MeshBuilder::Quad(const glm::vec3& centre, const glm::vec2& size, const glm::vec4& color) {
    glm::vec3 h(size.x * 0.5f, 0.0f, size.y * 0.5f);
    Face(centre + glm::vec3(-h.x, 0, h.z), centre + glm::vec3(h.x, 0, h.z), centre + glm::vec3(h.x, 0, -h.z),
         centre + glm::vec3(-h.x, 0, -h.z), color);
    return *this;
}

MeshBuilder& MeshBuilder::Wheel(const glm::vec3& centre, float radius, float width) {
    // Remembered before anything is added, so that the turning and the marking below touch this
    // wheel only.
    std::size_t from = _data.vertices.size();
    Cylinder(glm::vec3(0.0f), radius, width, 10, kTyre);
    // Turn the new cylinder so that its axis runs along X.
    for (std::size_t i = from; i < _data.vertices.size(); ++i) {
        auto& v = _data.vertices[i];
        v.position = centre + glm::vec3(v.position.y, v.position.x, v.position.z);
        v.normal = glm::vec3(v.normal.y, v.normal.x, v.normal.z);
    }
    // Swapping two axes mirrors the winding; restore it.
    for (std::size_t i = _data.indices.size() - (_data.vertices.size() - from) / 4 * 6;
         i + 2 < _data.indices.size(); i += 3) {
        std::swap(_data.indices[i + 1], _data.indices[i + 2]);
    }
    // Two crossed bars on each face: a plain dark disc would look still however it turned.
    for (float side : {-1.0f, 1.0f}) {
        // The bars are 0.02 thick and centred 0.01 beyond the tyre's side, so they sit flush on
        // it: at width 0.3 they reach from 0.15 to 0.17.
        glm::vec3 face = centre + glm::vec3(side * (width * 0.5f + 0.01f), 0.0f, 0.0f);
        Box(face, {0.02f, radius * 1.5f, radius * 0.3f}, kHub);
        Box(face, {0.02f, radius * 0.3f, radius * 1.5f}, kHub);
    }
    // Covers tyre and bars alike, so both turn about the same axle.
    for (std::size_t i = from; i < _data.vertices.size(); ++i) {
        _data.vertices[i].swing = kWheelMark;
        _data.vertices[i].pivotY = centre.y;
        _data.vertices[i].arm = centre.z;
    }
    return *this;
}

// Reaches to the end of the list, so call it right after adding the limb and before any rigid
// part. It overwrites earlier marks in that range.
MeshBuilder& MeshBuilder::Swing(std::size_t from, float side, float pivotY, float arm) {
    for (std::size_t i = from; i < _data.vertices.size(); ++i) {
        _data.vertices[i].swing = side;
        _data.vertices[i].pivotY = pivotY;
        _data.vertices[i].arm = arm;
    }
    return *this;
}

// The head and helmet come after Limbs has made its last Swing call, so they stay unmarked and
// rigid.
MeshBuilder& MeshBuilder::Figure(int headRings, int headSides, int helmetSides) {
    Limbs();
    Sphere({0.0f, 0.96f, 0.0f}, 0.13f, headRings, headSides, kSkin);
    Cylinder({0.0f, 1.06f, 0.0f}, 0.15f, 0.08f, helmetSides, kHelmet, 0.1f);
    return *this;
}

MeshBuilder& MeshBuilder::Limbs() {
    // `from` is taken anew before each limb, which also leaves the body out of the arms' range.
    // Legs pivot at their top (0.22 + 0.44 / 2 = 0.44), arms just above theirs. Each arm has the
    // opposite sign to the leg on its side, so the two swing against each other.
    std::size_t from = VertexCount();
    Box({-0.09f, 0.22f, 0.0f}, {0.14f, 0.44f, 0.16f}, kTrousers).Swing(from, 1.0f, 0.44f);
    from = VertexCount();
    Box({0.09f, 0.22f, 0.0f}, {0.14f, 0.44f, 0.16f}, kTrousers).Swing(from, -1.0f, 0.44f);
    Box({0.0f, 0.64f, 0.0f}, {0.36f, 0.42f, 0.22f});
    from = VertexCount();
    Box({-0.23f, 0.62f, 0.0f}, {0.1f, 0.38f, 0.12f}).Swing(from, -1.0f, 0.82f, 1.0f);
    from = VertexCount();
    Box({0.23f, 0.62f, 0.0f}, {0.1f, 0.38f, 0.12f}).Swing(from, 1.0f, 0.82f, 1.0f);
    return *this;
}

MeshData MeshBuilder::FarWorker() {
    // The same limbs (they still swing) under a coarser head and helmet: at a few
    // pixels tall the facets do not show, the saved vertices do.
    return MeshBuilder().Figure(3, 6, 6).Take();
}

MeshData MeshBuilder::TinyWorker() {
    // A handful of pixels tall, a round head and a brim read as a square and a bar:
    // the same limbs under a box of a head and a flat box of a helmet.
    MeshBuilder b;
    b.Limbs();
    b.Box({0.0f, 0.96f, 0.0f}, {0.22f, 0.24f, 0.22f}, kSkin);
    // The top is at 1.06 + 0.04 = 1.10, as on the round helmet, so the height stays the same when
    // one figure replaces the other.
    b.Box({0.0f, 1.06f, 0.0f}, {0.26f, 0.08f, 0.26f}, kHelmet);
    return b.Take();
}

// The game's models get their kinds from RegisterMesh at run time, so they are compared in a chain
// rather than used as switch labels.
MeshData MeshBuilder::ForKind(engine::MeshKind kind) {
    using engine::MeshKind;
    const GameModels& models = GameModels::Get();
    MeshBuilder b;
    if (kind == MeshKind::Sphere) {
        b.Sphere(glm::vec3(0.0f), 0.5f, 8, 12);
    } else if (kind == MeshKind::Cylinder) {
        b.Cylinder(glm::vec3(0.0f), 0.5f, 1.0f, 12);
    } else if (kind == MeshKind::Cone) {
        // kTint is spelled out only to reach topRadius, whose 0 makes the cone.
        b.Cylinder(glm::vec3(0.0f), 0.5f, 1.0f, 12, kTint, 0.0f);
    } else if (kind == MeshKind::Quad) {
        b.Quad(glm::vec3(0.0f), glm::vec2(1.0f));
    } else if (kind == models.worker) {
        b.Figure(5, 8, 8);
    } else if (kind == models.bus) {
        b.Box({0.0f, 1.3f, 0.0f}, {2.4f, 2.1f, 7.0f});
        // Slightly wider than the body (2.44 against 2.4), so the glass stands 0.02 proud on each
        // side instead of sharing a plane with it.
        b.Box({0.0f, 1.65f, 0.0f}, {2.44f, 0.7f, 6.2f}, kGlass);
        b.Box({0.0f, 1.5f, 3.51f}, {2.0f, 1.0f, 0.05f}, kGlass);
        for (float z : {-2.4f, 2.4f}) {
            // Centre height equals radius, which puts the wheels on y = 0.
            b.Wheel({-1.2f, 0.45f, z}, 0.45f, 0.3f).Wheel({1.2f, 0.45f, z}, 0.45f, 0.3f);
        }
    } else if (kind == models.truck) {
        b.Box({0.0f, 1.3f, 2.0f}, {2.2f, 1.8f, 1.8f});
        b.Box({0.0f, 1.6f, 2.91f}, {1.8f, 0.7f, 0.05f}, kGlass);
        // A fixed colour, so only the cab follows the renderer's colour.
        b.Box({0.0f, 1.0f, -1.0f}, {2.3f, 1.2f, 4.0f}, {0.55f, 0.4f, 0.28f, 1.0f});
        for (float z : {-2.0f, 2.0f}) {
            b.Wheel({-1.1f, 0.45f, z}, 0.45f, 0.3f).Wheel({1.1f, 0.45f, z}, 0.45f, 0.3f);
        }
    } else if (kind == models.car) {
        b.Box({0.0f, 0.6f, 0.0f}, {1.8f, 0.6f, 4.0f});
        b.Box({0.0f, 1.1f, -0.2f}, {1.6f, 0.5f, 2.0f}, kGlass);
        b.Box({-0.6f, 0.65f, 2.01f}, {0.3f, 0.15f, 0.02f}, kLamp)
            .Box({0.6f, 0.65f, 2.01f}, {0.3f, 0.15f, 0.02f}, kLamp);
        for (float z : {-1.3f, 1.3f}) {
            b.Wheel({-0.9f, 0.35f, z}, 0.35f, 0.25f).Wheel({0.9f, 0.35f, z}, 0.35f, 0.25f);
        }
    } else if (kind == models.helicopter) {
        // A small cabin helicopter facing +Z, about 9 m long with its boom; the
        // rotor is a model and an object of its own ("rotor") so that it can spin.
        b.Sphere({0.0f, 1.6f, 0.6f}, 1.2f, 6, 10);
        b.Box({0.0f, 1.7f, 1.35f}, {1.5f, 0.9f, 0.8f}, kGlass);
        b.Box({0.0f, 1.9f, -2.6f}, {0.35f, 0.35f, 4.0f});
        b.Box({0.0f, 2.5f, -4.5f}, {0.12f, 1.2f, 0.7f});
        b.Box({0.0f, 1.9f, -4.5f}, {1.4f, 0.1f, 0.5f});
        // This mast, from y = 2.7 to 3.0, starts inside the cabin sphere, whose top is at 2.8, so
        // no gap shows.
        b.Cylinder({0.0f, 2.85f, 0.4f}, 0.18f, 0.3f, 8, kMetal);
        for (float x : {-0.8f, 0.8f}) {
            b.Box({x, 0.1f, 0.4f}, {0.12f, 0.12f, 3.2f}, kMetal);
            b.Box({x, 0.45f, 0.4f}, {0.08f, 0.7f, 0.08f}, kMetal);
        }
    } else if (kind == models.rotor) {
        // Two blades across a hub, lying flat about y = 0.
        b.Cylinder({0.0f, 0.0f, 0.0f}, 0.2f, 0.15f, 8, kMetal);
        b.Box({0.0f, 0.0f, 0.0f}, {7.5f, 0.05f, 0.3f}, kMetal);
        b.Box({0.0f, 0.0f, 0.0f}, {0.3f, 0.05f, 7.5f}, kMetal);
    } else if (kind == models.ornament) {
        // A pedestal with a gilded finial; the body takes the renderer's colour.
        b.Box({0.0f, 0.15f, 0.0f}, {0.6f, 0.3f, 0.6f});
        b.Cylinder({0.0f, 0.55f, 0.0f}, 0.18f, 0.5f, 10);
        // Its lowest point, 0.75, sinks into the column, which ends at 0.8.
        b.Sphere({0.0f, 0.95f, 0.0f}, 0.2f, 6, 10, kGold);
    } else {
        b.Box(glm::vec3(0.0f), glm::vec3(1.0f));
    }
    return b.Take();
}

} // namespace frontend
