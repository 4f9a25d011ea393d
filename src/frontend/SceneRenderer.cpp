/*
 * Draws one frame of a world with OpenGL from the meshes, shadows and particles gathered in a
 * RenderQueue. Render derives the camera, sets the mesh program's lighting, then draws ground,
 * opaque batches, sky, shadow discs, see-through batches and particles; each stage depends on the
 * depth contents and the blend and cull state that the ones before it leave. DrawBatch sends a
 * batch down one of three paths: baked geometry, workers split by distance, or a sorted list of
 * instances. Init has to succeed before the first Render, since it builds the programs and meshes
 * used throughout.
 */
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
// Distances from the eye where the haze begins and where it is complete: at 120 colours are
// untouched, at 410 half horizon, from 700 on wholly horizon.
constexpr float kHazeStart = 120.0f;
constexpr float kHazeEnd = 700.0f;
// Figures shorter than these on screen are drawn with the coarser worker meshes.
constexpr float kFarWorkerPixels = 40.0f;
// Has to stay below kFarWorkerPixels, as DrawWorkers tests the tiny distance first and takes it to
// be the larger one.
constexpr float kTinyWorkerPixels = 16.0f;
// World height that turns the pixel limits into distances. With a 60 degree view (projection[1][1]
// about 1.732) and 1080 rows, 40 pixels are reached at 1.1 * 1.732 * 1080 / 80, about 25.7 units.
constexpr float kWorkerHeight = 1.1f;

// A world without render settings gets the defaults. They are static so that the returned
// reference stays valid after the call.
const engine::RenderSettings& SettingsOf(const engine::World& world) {
    static const engine::RenderSettings defaults;
    const auto* s = world.GetSystem<engine::RenderSettings>();
    return s != nullptr ? *s : defaults;
}
} // namespace

// Works out matrices and camera axes from the main camera. A viewport height of 0 counts as 1,
// which keeps the aspect ratio finite.
ViewSetup ViewSetup::From(const engine::World& world, glm::ivec2 viewport) {
    ViewSetup v;
    float aspect = static_cast<float>(viewport.x) / static_cast<float>(std::max(1, viewport.y));
    if (const engine::Camera* cam = engine::Camera::Main(world)) {
        const engine::Transform& t = cam->transform();
        v.position = t.Position();
        v.view = glm::lookAtLH(v.position, v.position + t.Forward(), t.Up());
        v.projection =
            glm::perspectiveLH_NO(glm::radians(cam->fieldOfView), aspect, cam->nearClip, cam->farClip);
        // A 60 degree field of view gives tan(30 degrees), about 0.577 up; at 16:9 the line after
        // the branch makes that 1.026 across.
        v.halfExtent.y = std::tan(glm::radians(cam->fieldOfView) * 0.5f);
    } else {
        // Without a main camera the view is fixed: 12 up and 30 back from the origin, looking at a
        // point 4 above it.
        v.position = glm::vec3(0.0f, 12.0f, -30.0f);
        v.view = glm::lookAtLH(v.position, glm::vec3(0.0f, 4.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        v.projection = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.3f, 1000.0f);
        v.halfExtent.y = std::tan(glm::radians(30.0f));
    }
    v.halfExtent.x = v.halfExtent.y * aspect;
    // The inverse of the view matrix leads from camera to world space, so its first three columns
    // are the camera's axes in the world. In a left-handed view the third one points forward.
    glm::mat4 inv = glm::inverse(v.view);
    v.right = glm::vec3(inv[0]);
    v.up = glm::vec3(inv[1]);
    v.forward = glm::vec3(inv[2]);
    return v;
}

bool SceneRenderer::Init() {
    // Building stops at the first program that fails, and the meshes are then not built either.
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
    _tinyWorker = std::make_unique<GpuMesh>();
    _tinyWorker->Upload(MeshBuilder::TinyWorker());
    // A core profile context draws nothing without a bound vertex array, even for the sky, whose
    // shader reads no attributes.
    glGenVertexArrays(1, &_emptyVao);
    return true;
}

void SceneRenderer::SetLighting(const GlProgram& program, const engine::World& world, const engine::Light* light,
                                const ViewSetup& view) {
    const engine::RenderSettings& settings = SettingsOf(world);
    glm::vec3 direction = glm::normalize(glm::vec3(0.3f, -0.8f, 0.5f));
    glm::vec3 color(1.0f, 0.96f, 0.88f);
    // A scene light replaces both default values. With an intensity of 0 its colour is black,
    // which leaves ambient light and emission.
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
    // The haze takes the horizon colour that the sky also uses without fog, so ground and sky meet
    // in the same colour.
    program.Set("uFogColor", settings.fog ? settings.fogColor : settings.skyHorizon);
    program.Set("uFogRange", settings.fog ? glm::vec2(settings.fogStart, settings.fogEnd)
                                          : glm::vec2(kHazeStart, kHazeEnd));
}

void SceneRenderer::BuildMeshes() {
    // Starts after the kinds already built, so a repeated call adds just the new ones. Both
    // vectors grow in step, and the index in each is the mesh kind.
    for (std::size_t k = _meshes.size(); k < engine::MeshKindCount(); ++k) {
        _meshData.push_back(MeshBuilder::ForKind(static_cast<engine::MeshKind>(k)));
        _meshes.push_back(std::make_unique<GpuMesh>());
        _meshes.back()->Upload(_meshData.back());
    }
}

// With instancing on, opaque batches other than workers are baked, workers go to DrawWorkers, and
// the rest is sorted here. With it off, every batch is sorted and drawn object by object. The mesh
// program must be in use already.
void SceneRenderer::DrawBatch(const MeshBatch& batch, const ViewSetup& view, RenderStats& stats) {
    auto kind = static_cast<std::size_t>(batch.mesh);
    // A kind past the end was added after Init; its mesh must exist before the indexing below.
    if (kind >= _meshes.size()) {
        BuildMeshes();
    }
    const engine::MeshKind worker = GameModels::Get().worker;
    if (_instancing && !batch.transparent && batch.mesh != worker) {
        // The first batch of a mesh and material makes an empty entry here, which later frames
        // find again and Update may keep as it is.
        auto& baked = _baked[{batch.mesh, batch.material}];
        if (!baked) {
            baked = std::make_unique<BakedBatch>();
        }
        stats.bakes +=
            baked->Update(_meshData[kind], batch.instances, view.position, view.ViewProjection()) ? 1 : 0;
        baked->Draw();
        ++stats.drawCalls;
        stats.triangles += baked->Triangles();
        return;
    }
    if (_instancing && batch.mesh == worker) {
        DrawWorkers(batch, view, stats);
        return;
    }
    auto& mesh = *_meshes[kind];
    // Near objects first, so that hidden surfaces fail the depth test before
    // they are shaded; far first for see-through ones, so they blend correctly.
    const glm::vec3& eye = view.position;
    // The queue is const, so a copy is sorted. The member keeps its capacity from frame to frame,
    // which saves allocations.
    _sorted.assign(batch.instances.begin(), batch.instances.end());
    auto distance = [&eye](const MeshInstance& m) {
        glm::vec3 d = m.Position() - eye;
        // The squared distance gives the same order as the distance and needs no square root.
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
    stats.triangles += mesh.Triangles() * batch.instances.size();
    // With instancing on, only see-through batches get this far.
    if (_instancing) {
        mesh.DrawInstanced(batch.instances.size());
        ++stats.drawCalls;
        return;
    }
    mesh.DrawOneByOne(batch.instances.size());
    stats.drawCalls += batch.instances.size();
}

// Workers move every frame, so they are not baked: one instanced call for the
// figures near enough to show their faces, one with the coarser mesh for those
// farther and one with the boxy mesh for those only a few pixels tall.
// Opaque and scattered, they need no order (the depth test sorts them out).
void SceneRenderer::DrawWorkers(const MeshBatch& batch, const ViewSetup& view, RenderStats& stats) {
    // The three lists are scratch space shared between calls and hold the last batch's figures
    // until cleared.
    _sorted.clear();
    _far.clear();
    _tiny.clear();
    // Height on screen falls with distance, so 16 pixels are reached at 40 / 16 = 2.5 times the
    // far distance. Compared as squares, that is a factor of 6.25.
    const float far2 = _farWorkerDistance * _farWorkerDistance;
    const float tiny2 =
        far2 * (kFarWorkerPixels / kTinyWorkerPixels) * (kFarWorkerPixels / kTinyWorkerPixels);
    for (const MeshInstance& m : batch.instances) {
        glm::vec3 d = m.Position() - view.position;
        const float d2 = glm::dot(d, d);
        (d2 > tiny2 ? _tiny : d2 > far2 ? _far : _sorted).push_back(m);
    }
    for (auto [mesh, list] :
         {std::pair{_meshes[static_cast<std::size_t>(GameModels::Get().worker)].get(), &_sorted},
          std::pair{_farWorker.get(), &_far}, std::pair{_tinyWorker.get(), &_tiny}}) {
        // An empty group costs no draw call, so a batch takes three at most.
        if (!list->empty()) {
            mesh->SetInstances(list->data(), list->size());
            mesh->DrawInstanced(list->size());
            ++stats.drawCalls;
            stats.triangles += mesh->Triangles() * list->size();
        }
    }
}

// Black discs blended over the ground darken it by the same amount in any order,
// so they go in one call as the queue gathered them, without sorting.
void SceneRenderer::DrawShadows(const std::vector<MeshInstance>& shadows, RenderStats& stats) {
    if (shadows.empty()) {
        return;
    }
    _shadowDisc->SetInstances(shadows.data(), shadows.size());
    stats.triangles += _shadowDisc->Triangles() * shadows.size();
    if (_instancing) {
        _shadowDisc->DrawInstanced(shadows.size());
        ++stats.drawCalls;
        return;
    }
    _shadowDisc->DrawOneByOne(shadows.size());
    stats.drawCalls += shadows.size();
}

// Needs a current context and a prior Init. Returns the counts for this frame alone.
RenderStats SceneRenderer::Render(const engine::World& world, const RenderQueue& queue, glm::ivec2 viewport) {
    RenderStats stats;
    const engine::RenderSettings& settings = SettingsOf(world);
    ViewSetup view = ViewSetup::From(world, viewport);

    glViewport(0, 0, viewport.x, viewport.y);
    glClearColor(settings.skyHorizon.r, settings.skyHorizon.g, settings.skyHorizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    // Our meshes wind counter-clockwise about their outward normals; the
    // left-handed camera shows them clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // Comes before the ground and the batches, which are all lit by these uniforms.
    SetLighting(_mesh, world, queue.SceneLight(), view);
    // The distance at which a figure stands kFarWorkerPixels tall on screen.
    _farWorkerDistance =
        kWorkerHeight * view.projection[1][1] * static_cast<float>(viewport.y) / (2.0f * kFarWorkerPixels);

    MeshInstance ground;
    // The ground is scaled first and then lowered by 0.01, so that flat faces at height 0 lie
    // above it instead of flickering against it.
    ground.SetModel(glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -0.01f, 0.0f)),
                               glm::vec3(kGroundSize, 1.0f, kGroundSize)));
    ground.color = glm::vec4(settings.ground, 1.0f);
    _ground->SetInstances(&ground, 1);
    // A single instance, drawn this way even when instancing is off.
    _ground->DrawInstanced(1);
    ++stats.drawCalls;
    stats.triangles += _ground->Triangles();

    for (const MeshBatch& batch : queue.Batches()) {
        if (!batch.transparent && !batch.instances.empty()) {
            DrawBatch(batch, view, stats);
            stats.instances += batch.instances.size();
        }
    }
    // The sky after the opaque meshes, on the far plane: only the pixels they left
    // free pass the depth test and pay for its shading.
    glDisable(GL_CULL_FACE);
    // The sky's depth equals the cleared value of 1.0, which GL_LESS would reject everywhere.
    glDepthFunc(GL_LEQUAL);
    // Depth writes stay off until the end of the frame: shadows, see-through meshes and particles
    // are hidden by opaque meshes but do not hide one another.
    glDepthMask(GL_FALSE);
    _sky.Use();
    _sky.Set("uCameraBasis",
             glm::mat3(view.right * view.halfExtent.x, view.up * view.halfExtent.y, view.forward));
    _sky.Set("uSkyTop", settings.fog ? glm::mix(settings.skyTop, settings.fogColor, 0.5f) : settings.skyTop);
    // With fog the horizon takes the fog colour, so that distant meshes fade into the sky behind
    // them.
    _sky.Set("uSkyHorizon", settings.fog ? settings.fogColor : settings.skyHorizon);
    _sky.Set("uGround", settings.ground);
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The sky counts as a draw call, but its one triangle is left out of the triangle count.
    ++stats.drawCalls;
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    // DrawBatch and DrawShadows draw with whatever program is in use. The uniforms from
    // SetLighting belong to the mesh program and are still set.
    _mesh.Use();

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Shadows go before the see-through meshes, which then blend over the darkened ground.
    DrawShadows(queue.Shadows(), stats);
    stats.instances += queue.Shadows().size();
    // DrawBatch sorts the instances within a batch; between batches the queue's order stands.
    for (const MeshBatch& batch : queue.Batches()) {
        if (batch.transparent && !batch.instances.empty()) {
            DrawBatch(batch, view, stats);
            stats.instances += batch.instances.size();
        }
    }

    const auto& particles = queue.Particles();
    if (!particles.empty()) {
        // Particle quads are shown whichever way they wind on screen.
        glDisable(GL_CULL_FACE);
        _particle.Use();
        _particle.Set("uViewProjection", view.ViewProjection());
        _particle.Set("uCameraRight", view.right);
        _particle.Set("uCameraUp", view.up);
        _particles.Draw(particles);
        ++stats.drawCalls;
        stats.triangles += 2 * particles.size();
        stats.particles = particles.size();
    }
    glBindVertexArray(0);
    // glClear leaves the depth buffer alone while depth writes are off, and the next Render clears
    // before it sets the mask, so it must be on again here.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    return stats;
}

} // namespace frontend
