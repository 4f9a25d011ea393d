#pragma once

#include "engine/ComponentList.h"
#include "engine/ParticleSystem.h"

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

namespace frontend {

struct ParticleInstance;

// Turns the world's particle systems into camera-facing particles, each frame.
// Bursts and glows are computed from their age alone; a trail remembers where its
// object has been in a ring of points taken from a pool when the trail appears and
// given back when it is gone, so a crew of hundreds showing and hiding its trails
// allocates nothing once the pool has grown.
class ParticlePool {
public:
    // `quality` 0..5: each step below 5 draws a fifth fewer particles of every effect
    // (trail points, sparks, burst particles), none at 0.
    void Build(const engine::World& world, std::vector<ParticleInstance>& out, int quality = 5);

    // Where particle `index` of a burst is at `age` seconds; deterministic per index.
    static bool BurstParticle(const engine::ParticleSystem& ps, const glm::vec3& origin, int index, float age,
                              ParticleInstance& out);
    // Rings in use and in the pool, for tests.
    std::size_t RingsInUse() const { return _rings.size() - _free.size(); }
    std::size_t RingsMade() const { return _rings.size(); }

private:
    struct Point {
        glm::vec3 position;
        double at;
    };
    struct Ring {
        std::vector<Point> points; // oldest first once full: `head` is the next slot
        std::size_t head = 0;
        std::size_t size = 0;
    };
    struct Seen {
        double since = 0.0;
        int ring = -1;
        std::uint64_t frame = 0;
    };

    void Trail(const engine::ParticleSystem& ps, int points, Seen& seen, const glm::vec3& origin, double now,
               std::vector<ParticleInstance>& out);
    static void Glow(const engine::ParticleSystem& ps, int sparks, const glm::vec3& origin, float age,
                     std::vector<ParticleInstance>& out);

    engine::ComponentList<engine::ParticleSystem> _systems;
    std::unordered_map<const engine::ParticleSystem*, Seen> _seen;
    std::vector<Ring> _rings;
    std::vector<int> _free;
    std::uint64_t _frame = 0;
};

} // namespace frontend
