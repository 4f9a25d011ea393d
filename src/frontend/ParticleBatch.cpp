/*
 * Draws particles as indexed quads by copying each instance to four vertices. GL objects are made
 * on the first non-empty draw, so construction needs no context. The index pattern does not depend
 * on particle data, so it is rebuilt only when the capacity grows, while the vertices are uploaded
 * on every draw.
 */
#include "frontend/ParticleBatch.h"

namespace frontend {

ParticleBatch::~ParticleBatch() {
    // Never drawn, it holds nothing (and there may be no GL context to ask).
    if (_vao == 0) {
        return;
    }
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
    glDeleteVertexArrays(1, &_vao);
}

void ParticleBatch::Draw(const std::vector<ParticleInstance>& particles) {
    if (particles.empty()) {
        return;
    }
    if (_vao == 0) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_vbo);
        glGenBuffers(1, &_ibo);
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        for (GLuint i = 0; i < 2; ++i) {
            glEnableVertexAttribArray(i);
            // Attribute 0 reads positionSize at byte 0 and attribute 1 reads color at byte 16.
            glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                                  reinterpret_cast<const void*>(i * sizeof(glm::vec4)));
        }
        // The vertex array records this binding, so later index uploads and draws need only bind
        // _vao.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
        glBindVertexArray(0);
    }
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    if (particles.size() > _capacity) {
        // Doubling spares a reallocation for small rises: 100 particles make room for 200, meaning
        // 800 vertices and 1200 indices.
        _capacity = particles.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(4 * _capacity * sizeof(ParticleInstance)),
                     nullptr, GL_STREAM_DRAW);
        // Corners 0..3 of a particle are (-1,-1), (1,-1), (-1,1), (1,1): two triangles each.
        std::vector<std::uint32_t> indices;
        indices.reserve(6 * _capacity);
        for (std::uint32_t p = 0; p < _capacity; ++p) {
            const std::uint32_t b = 4 * p;
            // Particle 1 gives 4, 5, 6, 6, 5, 7; the low two bits of an index name the corner.
            indices.insert(indices.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    _corners.resize(4 * particles.size());
    for (std::size_t i = 0; i < particles.size(); ++i) {
        for (std::size_t c = 0; c < 4; ++c) {
            _corners[4 * i + c] = particles[i];
        }
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_corners.size() * sizeof(ParticleInstance)),
                    _corners.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * particles.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

} // namespace frontend
