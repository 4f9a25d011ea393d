#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

// Camera-facing particles around the object. The renderer animates and pools them
// from the play time; game code only plays and stops, or shows and hides the object.
class ParticleSystem : public Cloneable<ParticleSystem, Component> {
public:
    enum class Shape {
        Burst, // thrown out and up from the object at once (a stream when looping)
        Trail, // left behind where the object has been, fading in place
        Glow,  // a pulsing halo on the object with sparks circling it
    };

    void Play(double now) {
        _playing = true;
        _startedAt = now;
    }
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    double StartedAt() const { return _startedAt; }

    Shape shape = Shape::Burst;
    glm::vec4 color{1.0f, 0.85f, 0.2f, 1.0f};
    // With colorOverLife, particles turn from `color` into `endColor` as they age;
    // otherwise they keep `color` and fade out.
    bool colorOverLife = false;
    glm::vec4 endColor{1.0f, 0.85f, 0.2f, 0.0f};
    int count = 24;        // particles of a burst or stream; points of a trail; sparks of a glow
    float duration = 1.2f; // seconds a particle lives (a burst, a trail point); a glow's pulse
    float spread = 1.5f;   // how far they travel (a burst), circle (a glow)
    float size = 0.15f;
    // Pull downwards over a particle's life, in units of `spread`; below 0 they rise.
    float gravity = 0.6f;
    bool loop = false;
    // Plays for as long as the object is active, from the moment it became active:
    // effects that game code shows and hides.
    bool playWhileActive = false;

private:
    bool _playing = false;
    double _startedAt = 0.0;
};

} // namespace engine
