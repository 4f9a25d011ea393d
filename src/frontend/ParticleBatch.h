#pragma once

#include "frontend/RenderQueue.h"

#include <cstdint>
#include <epoxy/gl.h>
#include <vector>

namespace frontend {

// The frame's particles as one plain (not instanced) draw: each particle's data
// written for its four corners, which the particle program tells apart by
// gl_VertexID. Software OpenGL pays a fixed price per instance; with thousands of
// two-triangle particles that price was most of their cost.
class ParticleBatch {
public:
    ParticleBatch() = default;
    ParticleBatch(const ParticleBatch&) = delete;
    ParticleBatch& operator=(const ParticleBatch&) = delete;
    ~ParticleBatch();

    // Uploads and draws them with the particle program in use.
    void Draw(const std::vector<ParticleInstance>& particles);

private:
    GLuint _vao = 0, _vbo = 0, _ibo = 0;
    std::size_t _capacity = 0; // particles the buffers hold
    std::vector<ParticleInstance> _corners;
};

} // namespace frontend
