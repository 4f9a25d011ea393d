#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

// A burst or stream of camera-facing particles around the object. The
// renderer animates them from the play time; game code only plays and stops.
class ParticleSystem : public Cloneable<ParticleSystem, Component> {
public:
    void Play(double now) {
        _playing = true;
        _startedAt = now;
    }
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    double StartedAt() const { return _startedAt; }

    glm::vec4 color{1.0f, 0.85f, 0.2f, 1.0f};
    int count = 24;
    float duration = 1.2f; // seconds a burst lasts
    float spread = 1.5f;
    float size = 0.15f;
    bool loop = false;

private:
    bool _playing = false;
    double _startedAt = 0.0;
};

} // namespace engine
