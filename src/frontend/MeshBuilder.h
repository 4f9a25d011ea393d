#pragma once

#include "engine/MeshRenderer.h"
#include "frontend/MeshData.h"

#include <glm/glm.hpp>

namespace frontend {

// Appends simple shapes to a mesh; composite meshes (workers, vehicles,
// ornaments) are made of them. Sizes are full extents, centred on `centre`.
class MeshBuilder {
public:
    // The tint colour: alpha 0 means "use the renderer's colour".
    static constexpr glm::vec4 kTint{1.0f, 1.0f, 1.0f, 0.0f};
    // MeshVertex::swing of a wheel vertex (limbs use -1 and +1); pivotY then holds
    // the axle's height (the wheel's radius) and arm the axle's z.
    static constexpr float kWheelMark = 2.0f;

    MeshBuilder& Box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& color = kTint);
    MeshBuilder& Cylinder(const glm::vec3& centre, float radius, float height, int sides,
                          const glm::vec4& color = kTint, float topRadius = -1.0f);
    // A flat round face looking up (+Y).
    MeshBuilder& Disc(const glm::vec3& centre, float radius, int sides, const glm::vec4& color = kTint);
    MeshBuilder& Sphere(const glm::vec3& centre, float radius, int rings, int sides,
                        const glm::vec4& color = kTint);
    MeshBuilder& Quad(const glm::vec3& centre, const glm::vec2& size, const glm::vec4& color = kTint);
    // Wheels lie along the X axis (cylinders turned on their side), touching the
    // ground (centre.y is the radius). Their vertices are marked so that the
    // renderer turns them about the axle by the distance the vehicle has driven;
    // light hub bars show the turning.
    MeshBuilder& Wheel(const glm::vec3& centre, float radius, float width);
    // Marks every vertex added since `from` as a swinging limb.
    MeshBuilder& Swing(std::size_t from, float side, float pivotY, float arm = 0.0f);

    std::size_t VertexCount() const { return _data.vertices.size(); }
    // The mesh with corners shared between faces merged (the renderer shades
    // faces flat, so only position, colour and limb marks tell vertices apart).
    MeshData Take();

    // The mesh drawn for each MeshKind, about a unit in size (workers and
    // vehicles in metres, standing on y = 0); a box for a model without a shape here.
    static MeshData ForKind(engine::MeshKind kind);
    // The worker with fewer faces, for figures seen from afar.
    static MeshData FarWorker();
    // Fewer still, all boxes, for figures a few pixels tall.
    static MeshData TinyWorker();

private:
    // A worker, about 1.1 m tall and facing +Z; the shirt takes the renderer's colour.
    MeshBuilder& Figure(int headRings, int headSides, int helmetSides);
    // Its legs, body and arms (the parts that swing).
    MeshBuilder& Limbs();
    void Face(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
              const glm::vec4& color);
    MeshData _data;
};

// The game's models this frontend has shapes for, by their mesh names: the walking
// figure (animated, never instanced), the road vehicles (a ground shadow each), the
// ornament's pedestal, and the helicopter with its rotor (an object of its own, so
// that it can spin).
struct GameModels {
    engine::MeshKind worker = engine::RegisterMesh("worker");
    engine::MeshKind bus = engine::RegisterMesh("bus");
    engine::MeshKind truck = engine::RegisterMesh("truck");
    engine::MeshKind car = engine::RegisterMesh("car");
    engine::MeshKind ornament = engine::RegisterMesh("ornament");
    engine::MeshKind helicopter = engine::RegisterMesh("helicopter");
    engine::MeshKind rotor = engine::RegisterMesh("rotor");
    // The figure's animator parameters: either walk bool makes it walk (legs swing,
    // body bobs), "WalkWithObject" also holds the arms forward; "Start" plays the
    // throwing loop (the legs stand, both arms swing from over the head to the front);
    // "WalkRate" is walk cycles per second at Animator::speed 1 (1.6 when unset).
    static constexpr const char* simpleWalk = "SimpleWalk";
    static constexpr const char* walkWithObject = "WalkWithObject";
    static constexpr const char* throwing = "Start";
    static constexpr const char* walkRate = "WalkRate";

    static const GameModels& Get() {
        static const GameModels models;
        return models;
    }
};

} // namespace frontend
