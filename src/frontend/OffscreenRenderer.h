#pragma once

#include "frontend/RenderQueue.h"
#include "frontend/SceneRenderer.h"
#include "frontend/Screenshot.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <string>

namespace engine {
class World;
}

namespace frontend {

// Draws a world's scene from its main camera into an image of its own size, off the
// screen (a framebuffer object), and hands the pixels back; the window's own frame is
// left as it was. Needs a current OpenGL 3.3 context.
class OffscreenRenderer {
public:
    OffscreenRenderer() = default;
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
    ~OffscreenRenderer();

    // False with Error() when the shaders or the framebuffer cannot be made.
    bool Init(glm::ivec2 size);
    const std::string& Error() const { return _error; }

    Pixels Render(const engine::World& world);

private:
    void Release();

    SceneRenderer _renderer;
    RenderQueue _queue;
    glm::ivec2 _size{0};
    GLuint _fbo = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
    std::string _error;
};

} // namespace frontend
