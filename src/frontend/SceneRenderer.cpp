#include "frontend/SceneRenderer.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/RenderSettings.h"
#include "engine/World.h"
#include "frontend/MeshBuilder.h"
#include "frontend/ShaderSources.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace frontend {

namespace {
constexpr float kGroundSize = 4000.0f;
constexpr float kHazeStart = 120.0f;
constexpr float kHazeEnd = 700.0f;
// Figures shorter than this on screen are drawn with the coarser worker mesh.
constexpr float kFarWorkerPixels = 40.0f;
constexpr float kWorkerHeight = 1.1f;

const engine::RenderSettings& SettingsOf(const engine::World& world) {
    static const engine::RenderSettings defaults;
    const auto* s = world.GetSystem<engine::RenderSettings>();
    return s != nullptr ? *s : defaults;
}
} // namespace

ViewSetup ViewSetup::From(const engine::World& world, glm::ivec2 viewport) {
    ViewSetup v;
    float aspect = static_cast<float>(viewport.x) / static_cast<float>(std::max(1, viewport.y));
    if (const engine::Camera* cam = engine::Camera::Main(world)) {
        const engine::Transform& t = cam->transform();
        v.position = t.Position();
        v.view = glm::lookAtLH(v.position, v.position + t.Forward(), t.Up());
        v.projection =
            glm::perspectiveLH_NO(glm::radians(cam->fieldOfView), aspect, cam->nearClip, cam->farClip);
        v.halfExtent.y = std::tan(glm::radians(cam->fieldOfView) * 0.5f);
    } else {
        v.position = glm::vec3(0.0f, 12.0f, -30.0f);
        v.view = glm::lookAtLH(v.position, glm::vec3(0.0f, 4.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        v.projection = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.3f, 1000.0f);
        v.halfExtent.y = std::tan(glm::radians(30.0f));
    }
    v.halfExtent.x = v.halfExtent.y * aspect;
    glm::mat4 inv = glm::inverse(v.view);
    v.right = glm::vec3(inv[0]);
    v.up = glm::vec3(inv[1]);
    v.forward = glm::vec3(inv[2]);
    return v;
}

bool SceneRenderer::Init() {
    if (!_mesh.Build(shaders::kMeshVertex, shaders::kMeshFragment) ||
        !_sky.Build(shaders::kSkyVertex, shaders::kSkyFragment) ||
        !_particle.Build(shaders::kParticleVertex, shaders::kParticleFragment)) {
        _error = _mesh.Error() + _sky.Error() + _particle.Error();
        return false;
    }
    GameModels::Get();
    BuildMeshes();
    _ground = std::make_unique<GpuMesh>();
    _ground->Upload(MeshBuilder().Quad(glm::vec3(0.0f), glm::vec2(1.0f)).Take());
    _shadowDisc = std::make_unique<GpuMesh>();
    _shadowDisc->Upload(MeshBuilder().Disc(glm::vec3(0.0f), 0.5f, 12).Take());
    _farWorker = std::make_unique<GpuMesh>();
    _farWorker->Upload(MeshBuilder::FarWorker());
    glGenVertexArrays(1, &_emptyVao);
    glGenVertexArrays(1, &_particleVao);
    glGenBuffers(1, &_particleBuffer);
    glBindVertexArray(_particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
    for (GLuint i = 0; i < 2; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
        glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                              reinterpret_cast<const void*>(i * sizeof(glm::vec4)));
    }
    glBindVertexArray(0);
    return true;
}

void SceneRenderer::SetLighting(const GlProgram& program, const engine::World& world, const engine::Light* light,
                                const ViewSetup& view) {
    const engine::RenderSettings& settings = SettingsOf(world);
    glm::vec3 direction = glm::normalize(glm::vec3(0.3f, -0.8f, 0.5f));
    glm::vec3 color(1.0f, 0.96f, 0.88f);
    if (light != nullptr) {
        direction = light->transform().Forward();
        color = light->color * light->intensity;
    }
    _mesh.Use();
    program.Set("uViewProjection", view.ViewProjection());
    program.Set("uLightDirection", direction);
    program.Set("uLightColor", color);
    program.Set("uAmbient", settings.ambient);
    program.Set("uCameraPosition", view.position);
    // Without fog a faint haze still melts the far ground into the horizon.
    program.Set("uFog", 1);
    program.Set("uFogColor", settings.fog ? settings.fogColor : settings.skyHorizon);
    program.Set("uFogRange", settings.fog ? glm::vec2(settings.fogStart, settings.fogEnd)
                                          : glm::vec2(kHazeStart, kHazeEnd));
}

void SceneRenderer::BuildMeshes() {
    for (std::size_t k = _meshes.size(); k < engine::MeshKindCount(); ++k) {
        _meshData.push_back(MeshBuilder::ForKind(static_cast<engine::MeshKind>(k)));
        _meshes.push_back(std::make_unique<GpuMesh>());
        _meshes.back()->Upload(_meshData.back());
    }
}

std::size_t SceneRenderer::DrawBatch(const MeshBatch& batch, const ViewSetup& view) {
    auto kind = static_cast<std::size_t>(batch.mesh);
    if (kind >= _meshes.size()) {
        BuildMeshes();
    }
    const engine::MeshKind worker = GameModels::Get().worker;
    if (_instancing && !batch.transparent && batch.mesh != worker) {
        auto& baked = _baked[{batch.mesh, batch.material}];
        if (!baked) {
            baked = std::make_unique<BakedBatch>();
        }
        baked->Update(_meshData[kind], batch.instances, view.position, view.ViewProjection());
        baked->Draw();
        return 1;
    }
    if (_instancing && batch.mesh == worker) {
        return DrawWorkers(batch, view);
    }
    auto& mesh = *_meshes[kind];
    // Near objects first, so that hidden surfaces fail the depth test before
    // they are shaded; far first for see-through ones, so they blend correctly.
    const glm::vec3& eye = view.position;
    _sorted.assign(batch.instances.begin(), batch.instances.end());
    auto distance = [&eye](const MeshInstance& m) {
        glm::vec3 d = m.Position() - eye;
        return glm::dot(d, d);
    };
    if (batch.transparent) {
        std::sort(_sorted.begin(), _sorted.end(),
                  [&](const MeshInstance& a, const MeshInstance& b) { return distance(a) > distance(b); });
    } else {
        std::sort(_sorted.begin(), _sorted.end(),
                  [&](const MeshInstance& a, const MeshInstance& b) { return distance(a) < distance(b); });
    }
    mesh.SetInstances(_sorted.data(), _sorted.size());
    if (_instancing) {
        mesh.DrawInstanced(batch.instances.size());
        return 1;
    }
    mesh.DrawOneByOne(batch.instances.size());
    return batch.instances.size();
}

// Workers move every frame, so they are not baked: one instanced call for the
// figures near enough to show their faces, one with the coarser mesh for the rest.
// Opaque and scattered, they need no order (the depth test sorts them out).
std::size_t SceneRenderer::DrawWorkers(const MeshBatch& batch, const ViewSetup& view) {
    _sorted.clear();
    _far.clear();
    const float far2 = _farWorkerDistance * _farWorkerDistance;
    for (const MeshInstance& m : batch.instances) {
        glm::vec3 d = m.Position() - view.position;
        (glm::dot(d, d) > far2 ? _far : _sorted).push_back(m);
    }
    std::size_t calls = 0;
    for (auto [mesh, list] :
         {std::pair{_meshes[static_cast<std::size_t>(GameModels::Get().worker)].get(), &_sorted},
          std::pair{_farWorker.get(), &_far}}) {
        if (!list->empty()) {
            mesh->SetInstances(list->data(), list->size());
            mesh->DrawInstanced(list->size());
            ++calls;
        }
    }
    return calls;
}

// Black discs blended over the ground darken it by the same amount in any order,
// so they go in one call as the queue gathered them, without sorting.
std::size_t SceneRenderer::DrawShadows(const std::vector<MeshInstance>& shadows) {
    if (shadows.empty()) {
        return 0;
    }
    _shadowDisc->SetInstances(shadows.data(), shadows.size());
    if (_instancing) {
        _shadowDisc->DrawInstanced(shadows.size());
        return 1;
    }
    _shadowDisc->DrawOneByOne(shadows.size());
    return shadows.size();
}

RenderStats SceneRenderer::Render(const engine::World& world, const RenderQueue& queue, glm::ivec2 viewport) {
    RenderStats stats;
    const engine::RenderSettings& settings = SettingsOf(world);
    ViewSetup view = ViewSetup::From(world, viewport);

    glViewport(0, 0, viewport.x, viewport.y);
    glClearColor(settings.skyHorizon.r, settings.skyHorizon.g, settings.skyHorizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _sky.Use();
    _sky.Set("uCameraBasis",
             glm::mat3(view.right * view.halfExtent.x, view.up * view.halfExtent.y, view.forward));
    _sky.Set("uSkyTop", settings.fog ? glm::mix(settings.skyTop, settings.fogColor, 0.5f) : settings.skyTop);
    _sky.Set("uSkyHorizon", settings.fog ? settings.fogColor : settings.skyHorizon);
    _sky.Set("uGround", settings.ground);
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    // Our meshes wind counter-clockwise about their outward normals; the
    // left-handed camera shows them clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    SetLighting(_mesh, world, queue.SceneLight(), view);
    // The distance at which a figure stands kFarWorkerPixels tall on screen.
    _farWorkerDistance = kWorkerHeight * view.projection[1][1] * static_cast<float>(viewport.y) /
                         (2.0f * kFarWorkerPixels);

    MeshInstance ground;
    ground.SetModel(glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -0.01f, 0.0f)),
                               glm::vec3(kGroundSize, 1.0f, kGroundSize)));
    ground.color = glm::vec4(settings.ground, 1.0f);
    _ground->SetInstances(&ground, 1);
    _ground->DrawInstanced(1);
    ++stats.drawCalls;

    for (const MeshBatch& batch : queue.Batches()) {
        if (!batch.transparent && !batch.instances.empty()) {
            stats.drawCalls += DrawBatch(batch, view);
            stats.instances += batch.instances.size();
        }
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    stats.drawCalls += DrawShadows(queue.Shadows());
    stats.instances += queue.Shadows().size();
    for (const MeshBatch& batch : queue.Batches()) {
        if (batch.transparent && !batch.instances.empty()) {
            stats.drawCalls += DrawBatch(batch, view);
            stats.instances += batch.instances.size();
        }
    }

    const auto& particles = queue.Particles();
    if (!particles.empty()) {
        glDisable(GL_CULL_FACE);
        _particle.Use();
        _particle.Set("uViewProjection", view.ViewProjection());
        _particle.Set("uCameraRight", view.right);
        _particle.Set("uCameraUp", view.up);
        glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
        if (particles.size() > _particleCapacity) {
            _particleCapacity = particles.size() * 2;
            glBufferData(GL_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(_particleCapacity * sizeof(ParticleInstance)), nullptr,
                         GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0,
                        static_cast<GLsizeiptr>(particles.size() * sizeof(ParticleInstance)),
                        particles.data());
        glBindVertexArray(_particleVao);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles.size()));
        ++stats.drawCalls;
        stats.particles = particles.size();
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    return stats;
}

} // namespace frontend
