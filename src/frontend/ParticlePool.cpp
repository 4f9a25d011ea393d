/*
 * Builds the frame's particle list from the active systems. Build works out each system's age and
 * quality-reduced count, then hands it to Trail, Glow or the burst loop, which append to the
 * caller's list without clearing it. Bursts and glows are recomputed from age, so only trails keep
 * positions, in pooled rings. Entries visited are stamped with the frame number, and the sweep at
 * the end drops those without the current stamp and returns their rings.
 */
#include "frontend/ParticlePool.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "frontend/RenderQueue.h"
#include "frontend/Hash01.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace frontend {

namespace {

// Blends towards endColor when colorOverLife is set; otherwise the colour stays and alpha falls
// linearly, so alpha 0.8 at t 0.25 becomes 0.6. Both callers make sure that t is within 0..1.
glm::vec4 ColorAt(const engine::ParticleSystem& ps, float t) {
    if (ps.colorOverLife) {
        return glm::mix(ps.color, ps.endColor, t);
    }
    return {glm::vec3(ps.color), ps.color.a * (1.0f - t)};
}
} // namespace

bool ParticlePool::BurstParticle(const engine::ParticleSystem& ps, const glm::vec3& origin, int index,
                                 float age, ParticleInstance& out) {
    // Rejecting a zero duration keeps the division below defined, and also covers a looping system
    // whose age became NaN from fmod by zero.
    if (ps.duration <= 0.0f || age < 0.0f || age > ps.duration) {
        return false;
    }
    // Three consecutive hash inputs per index, for direction, lift and speed, keep a particle on
    // the same path from frame to frame without stored state.
    auto i = static_cast<std::uint32_t>(index) * 3U;
    float theta = Hash01(i) * glm::two_pi<float>();
    float up = 0.4f + Hash01(i + 1) * 0.6f;
    float speed = 0.5f + Hash01(i + 2) * 0.5f;
    // A steeper lift gets less sideways reach: up 0.4 scales the horizontal part by 0.8, and up
    // 1.0 by 0.5.
    glm::vec3 dir(std::cos(theta) * (1.0f - up * 0.5f), up, std::sin(theta) * (1.0f - up * 0.5f));
    float t = age / ps.duration;
    // Thrown outwards and up, then pulled down (or up, when light); shrinks as it goes.
    glm::vec3 p =
        origin + dir * (ps.spread * speed * t) - glm::vec3(0.0f, ps.gravity * ps.spread * t * t, 0.0f);
    out.positionSize = glm::vec4(p, ps.size * (1.0f - 0.6f * t));
    out.color = ColorAt(ps, t);
    return true;
}

void ParticlePool::Glow(const engine::ParticleSystem& ps, int sparks, const glm::vec3& origin, float age,
                        std::vector<ParticleInstance>& out) {
    // Without a positive duration the halo holds still; otherwise it swings by 15 percent in size
    // and between half and full alpha once per duration.
    const float pulse = ps.duration > 0.0f ? std::sin(glm::two_pi<float>() * age / ps.duration) : 0.0f;
    ParticleInstance halo;
    halo.positionSize = glm::vec4(origin, ps.size * (1.0f + 0.15f * pulse));
    halo.color = glm::vec4(glm::vec3(ps.color), ps.color.a * (0.75f + 0.25f * pulse));
    out.push_back(halo);
    // Sparks circling the halo, each on its own tilted orbit and pace.
    for (int k = 0; k < sparks; ++k) {
        auto i = static_cast<std::uint32_t>(k) * 3U + 7U;
        const float phase = Hash01(i) * glm::two_pi<float>();
        const float rate = 1.5f + Hash01(i + 1) * 1.5f;
        const float tilt = (Hash01(i + 2) - 0.5f) * 1.2f;
        const float a = phase + rate * age;
        const glm::vec3 offset(std::cos(a), tilt * std::sin(a), std::sin(a));
        ParticleInstance spark;
        const float twinkle = 0.5f + 0.5f * std::sin(a * 3.0f);
        spark.positionSize = glm::vec4(origin + offset * (ps.spread * 0.5f), ps.size * 0.18f);
        spark.color = glm::vec4(glm::mix(glm::vec3(ps.color), glm::vec3(1.0f), 0.6f), twinkle);
        out.push_back(spark);
    }
}

void ParticlePool::Trail(const engine::ParticleSystem& ps, int points, Seen& seen, const glm::vec3& origin,
                         double now, std::vector<ParticleInstance>& out) {
    // At least one slot, since capacity serves as divisor and modulus and a low quality level can
    // round points down to 0.
    const auto capacity = static_cast<std::size_t>(std::max(1, points));
    if (seen.ring < 0) {
        if (_free.empty()) {
            _rings.emplace_back();
            seen.ring = static_cast<int>(_rings.size()) - 1;
        } else {
            seen.ring = _free.back();
            _free.pop_back();
        }
        Ring& fresh = _rings[static_cast<std::size_t>(seen.ring)];
        // A reused ring still holds another trail's points, so its size is reset to hide them
        // while its storage is kept.
        fresh.head = 0;
        fresh.size = 0;
    }
    Ring& ring = _rings[static_cast<std::size_t>(seen.ring)];
    // A changed count, as after a quality change, restarts the trail because the slot arithmetic
    // depends on the capacity.
    if (ring.points.size() != capacity) {
        ring.points.assign(capacity, Point{origin, now});
        ring.head = 0;
        ring.size = 0;
    }
    // A new point when the object has moved on from the last one, at most one per
    // share of the life time, so a standing worker leaves no smear.
    const double interval = ps.duration / static_cast<double>(capacity);
    // The newest point sits one slot before head: with capacity 5 and head 0, that is slot 4.
    const Point* last = ring.size > 0 ? &ring.points[(ring.head + capacity - 1) % capacity] : nullptr;
    if (last == nullptr ||
        (now - last->at >= interval && glm::length(origin - last->position) > ps.size * 0.5f)) {
        ring.points[ring.head] = Point{origin, now};
        ring.head = (ring.head + 1) % capacity;
        ring.size = std::min(ring.size + 1, capacity);
    }
    for (std::size_t k = 0; k < ring.size; ++k) {
        // Walks from oldest to newest: with capacity 5, size 3 and head 1, the slots are 3, 4 and
        // 0.
        const Point& p = ring.points[(ring.head + capacity - ring.size + k) % capacity];
        const auto t = static_cast<float>((now - p.at) / std::max(1e-3f, ps.duration));
        if (t < 0.0f || t > 1.0f) {
            continue;
        }
        ParticleInstance particle;
        particle.positionSize = glm::vec4(p.position, ps.size * (1.0f - 0.7f * t));
        particle.color = ColorAt(ps, t);
        out.push_back(particle);
    }
}

void ParticlePool::Build(const engine::World& world, std::vector<ParticleInstance>& out, int quality) {
    const double now = world.time().time;
    const int level = std::clamp(quality, 0, 5);
    ++_frame;
    for (const engine::ParticleSystem* ps : _systems.Active(world)) {
        if (!ps->playWhileActive && !ps->IsPlaying()) {
            continue;
        }
        auto [it, fresh] = _seen.try_emplace(ps);
        Seen& seen = it->second;
        if (fresh) {
            seen.since = ps->playWhileActive ? now : ps->StartedAt();
        } else if (!ps->playWhileActive) {
            seen.since = ps->StartedAt(); // played again
        }
        // Stamped before the quality check, so level 0 draws nothing yet keeps the entry and its
        // start time.
        seen.frame = _frame;
        auto age = static_cast<float>(now - seen.since);
        const glm::vec3 origin = ps->transform().Position();
        // Integer division rounds down: a count of 7 at level 3 gives 4.
        const int shown = ps->count * level / 5;
        if (level == 0) {
            continue;
        }
        switch (ps->shape) {
        case engine::ParticleSystem::Shape::Trail:
            Trail(*ps, shown, seen, origin, now, out);
            break;
        case engine::ParticleSystem::Shape::Glow:
            Glow(*ps, shown, origin, age, out);
            break;
        case engine::ParticleSystem::Shape::Burst:
            if (ps->loop && ps->duration > 0.0f) {
                age = std::fmod(age, ps->duration);
            }
            for (int i = 0; i < shown; ++i) {
                // Streams spread their particles over the cycle instead of bursting at once.
                const float offset =
                    ps->loop ? ps->duration * static_cast<float>(i) / static_cast<float>(ps->count) : 0.0f;
                // With duration 2 and count 10, particle 5 is offset by 1 second, so an age of 1.5
                // wraps to 0.5.
                const float a = ps->loop ? std::fmod(age + offset, ps->duration) : age;
                ParticleInstance p;
                if (BurstParticle(*ps, origin, i, a, p)) {
                    out.push_back(p);
                }
            }
            break;
        }
    }
    // Systems not drawn this frame (hidden, stopped or gone) hand their rings back.
    for (auto it = _seen.begin(); it != _seen.end();) {
        // The key may point to a destroyed system, so it is not dereferenced here.
        if (it->second.frame != _frame) {
            if (it->second.ring >= 0) {
                _free.push_back(it->second.ring);
            }
            it = _seen.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace frontend
