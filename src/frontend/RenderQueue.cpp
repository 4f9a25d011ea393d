#include "frontend/RenderQueue.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "frontend/Hash01.h"
#include "frontend/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace frontend {

namespace {
constexpr float kDefaultWalkRate = 1.6f;
// Throws a second of the throwing loop's arm swing.
constexpr float kThrowRate = 2.5f;

bool HasWheels(engine::MeshKind mesh) {
    const GameModels& models = GameModels::Get();
    return mesh == models.bus || mesh == models.truck || mesh == models.car;
}

} // namespace

void RenderQueue::Clear() {
    for (auto& batch : _batches) {
        batch.instances.clear();
    }
    _shadows.clear();
    _particles.clear();
    _texts.clear();
}

std::size_t RenderQueue::InstanceCount() const {
    std::size_t n = 0;
    for (const auto& batch : _batches) {
        n += batch.instances.size();
    }
    return n + _shadows.size();
}

glm::vec4 RenderQueue::WalkParams(const engine::GameObject& object, float emission, float elapsed) {
    glm::vec4 params(emission, 0.0f, 0.0f, 0.0f);
    const auto* animator = object.GetComponent<engine::Animator>();
    if (animator == nullptr || !animator->enabled) {
        return params;
    }
    bool carrying = animator->GetBool(GameModels::walkWithObject);
    bool walking = carrying || animator->GetBool(GameModels::simpleWalk);
    bool throwing = !walking && animator->GetBool(GameModels::throwing);
    if (!walking && !throwing) {
        return params;
    }
    float rate = animator->GetFloat(GameModels::walkRate);
    rate = throwing ? kThrowRate : rate > 0.0f ? rate : kDefaultWalkRate;
    // The cycle advances by the time since the last frame at the current speed,
    // so a boost changes the pace without the legs jumping. Each figure starts
    // at its own point of the cycle so that a crew does not march in step.
    auto [it, fresh] = _walkCycles.try_emplace(animator, 0.0f);
    if (fresh) {
        it->second = Hash01(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(animator) >> 4));
    }
    it->second = std::fmod(it->second + elapsed * rate * animator->speed, 1.0f);
    _seenCycles.push_back(animator);
    params.y = it->second * glm::two_pi<float>();
    params.z = throwing ? 0.0f : 1.0f;
    params.w = throwing ? 2.0f : carrying ? 1.0f : 0.0f;
    return params;
}

glm::vec4 RenderQueue::WheelParams(const engine::GameObject& object, float emission) {
    const engine::Transform& t = object.transform();
    const glm::vec3 here = t.Position();
    auto [it, fresh] = _odometers.try_emplace(&t, Odometer{here, 0.0f});
    if (!fresh) {
        // Along the way it faces: reversing turns the wheels back.
        it->second.distance += glm::dot(here - it->second.last, t.Forward());
        it->second.last = here;
        // Kept small so that the angle keeps its precision on a long drive.
        it->second.distance = std::fmod(it->second.distance, 1000.0f * glm::two_pi<float>());
    }
    _seenOdometers.push_back(&t);
    return {emission, it->second.distance, 0.0f, 0.0f};
}

void RenderQueue::AddBlobShadow(const engine::MeshRenderer& r, const engine::GameObject& object) {
    const GameModels& models = GameModels::Get();
    float radius = 0.0f;
    if (r.mesh == models.worker) {
        radius = 0.35f;
    } else if (r.mesh == models.car) {
        radius = 1.6f;
    } else if (r.mesh == models.bus || r.mesh == models.truck) {
        radius = 2.8f;
    } else {
        return;
    }
    if (!r.castShadows) {
        return;
    }
    // A soft dark disc on the ground under figures and vehicles: most of what a
    // shadow tells the eye (where a thing stands), at the price of one batch.
    const engine::Transform& t = object.transform();
    glm::vec3 p = t.Position();
    glm::vec3 s = t.LossyScale();
    float size = radius * std::max(std::abs(s.x), std::abs(s.z)) * 2.0f;
    float height = std::max(0.0f, p.y);
    float fade = std::clamp(1.0f - height / 6.0f, 0.0f, 1.0f);
    if (fade <= 0.0f) {
        return;
    }
    MeshInstance shadow;
    shadow.SetModel(glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(p.x, 0.015f, p.z)),
                               glm::vec3(size, 1.0f, size)));
    shadow.color = glm::vec4(0.0f, 0.0f, 0.0f, 0.28f * fade * _shadowStrength);
    _shadows.push_back(shadow);
}

// Finds the batch by a linear search or appends a new one. Appending may move the vector's
// contents, so the returned reference holds only until the next call.
MeshBatch& RenderQueue::BatchFor(engine::MeshKind mesh, const std::string& material, bool transparent) {
    for (auto& batch : _batches) {
        if (batch.mesh == mesh && batch.transparent == transparent && batch.material == material) {
            return batch;
        }
    }
    _batches.push_back(MeshBatch{mesh, material, transparent, {}});
    return _batches.back();
}

void RenderQueue::Build(const engine::World& world) {
    Clear();
    const double now = world.time().time;
    auto elapsed = static_cast<float>(_lastTime < 0.0 ? 0.0 : std::max(0.0, now - _lastTime));
    _lastTime = now;
    _seenCycles.clear();
    _seenOdometers.clear();
    // The scene's light says how dark the shadows are (a landmark may soften them).
    _shadowStrength = 1.0f;
    _light = nullptr;
    for (const engine::Light* light : _lights.Active(world)) {
        if (light->enabled) {
            _light = light;
            _shadowStrength = std::clamp(light->shadowStrength, 0.0f, 1.0f);
            break;
        }
    }
    for (const engine::MeshRenderer* r : _renderers.Active(world)) {
        if (!r->enabled) {
            continue;
        }
        const engine::GameObject& object = r->gameObject();
        bool transparent = r->color.a < 0.999f;
        MeshBatch& batch = BatchFor(r->mesh, r->material, transparent);
        MeshInstance instance;
        instance.SetModel(object.transform().LocalToWorldMatrix());
        instance.color = r->color;
        instance.params = r->mesh == GameModels::Get().worker ? WalkParams(object, r->emission, elapsed)
                          : HasWheels(r->mesh)                ? WheelParams(object, r->emission)
                                                              : glm::vec4(r->emission, 0.0f, 0.0f, 0.0f);
        batch.instances.push_back(instance);
        if (_quality >= 2) {
            AddBlobShadow(*r, object);
        }
    }
    _pool.Build(world, _particles, _quality);
    // Forget the cycles of figures no longer drawn (their animators may be gone).
    if (_walkCycles.size() > _seenCycles.size()) {
        std::unordered_map<const engine::Animator*, float> kept;
        for (const engine::Animator* a : _seenCycles) {
            kept[a] = _walkCycles[a];
        }
        _walkCycles.swap(kept);
    }
    if (_odometers.size() > _seenOdometers.size()) {
        std::unordered_map<const engine::Transform*, Odometer> kept;
        for (const engine::Transform* t : _seenOdometers) {
            kept[t] = _odometers[t];
        }
        _odometers.swap(kept);
    }
    for (const engine::TextMesh* t : _textMeshes.Active(world)) {
        if (t->enabled && !t->text.empty()) {
            _texts.push_back({t->transform().Position(), t->text, t->color, t->size});
        }
    }
}

} // namespace frontend
