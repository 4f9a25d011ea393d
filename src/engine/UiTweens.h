#pragma once

#include <glm/glm.hpp>

#include "engine/Tween.h"

namespace engine {

class Graphic;
class Image;

// Tweens of UI graphics. Each belongs to its graphic: world.tweens().Kill(&graphic)
// stops it, and destroying the graphic ends it quietly.
Tween& DoFillAmount(Image& image, float to, float duration);
Tween& DoColor(Graphic& graphic, const glm::vec4& to, float duration);
// Colour alpha only.
Tween& DoFade(Graphic& graphic, float alpha, float duration);

} // namespace engine
