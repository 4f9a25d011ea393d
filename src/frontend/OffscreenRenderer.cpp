/*
 * Renders a world into a private framebuffer and reads the pixels back to memory. Init must
 * succeed before Render yields an image, since Render returns default Pixels while no framebuffer
 * exists. The framebuffer and its two renderbuffers are made and freed as one set, with _fbo
 * standing for all three. Both Init and Render put back the framebuffer binding they found.
 */
#include "frontend/OffscreenRenderer.h"

namespace frontend {

OffscreenRenderer::~OffscreenRenderer() {
    Release();
}

void OffscreenRenderer::Release() {
    // The names are zeroed after deletion, so a second call does nothing, and an object never
    // initialised makes no GL calls here.
    if (_fbo != 0) {
        glDeleteFramebuffers(1, &_fbo);
        glDeleteRenderbuffers(1, &_color);
        glDeleteRenderbuffers(1, &_depth);
        _fbo = _color = _depth = 0;
    }
}

bool OffscreenRenderer::Init(glm::ivec2 size) {
    if (!_renderer.Init()) {
        _error = _renderer.Error();
        return false;
    }
    // A repeated Init replaces the old set; a renderer failure above returns first and leaves it
    // in place.
    Release();
    _size = size;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glGenRenderbuffers(1, &_color);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        _error = "the offscreen framebuffer is incomplete";
        Release();
        return false;
    }
    return true;
}

Pixels OffscreenRenderer::Render(const engine::World& world) {
    Pixels p;
    if (_fbo == 0) {
        return p;
    }
    GLint previous = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    _queue.Build(world);
    _renderer.Render(world, _queue, _size);
    glFinish();

    // Must come before the rebind below, because the attachment belongs to the framebuffer bound
    // now.
    p = Screenshot::Read(_size, GL_COLOR_ATTACHMENT0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return p;
}

} // namespace frontend
