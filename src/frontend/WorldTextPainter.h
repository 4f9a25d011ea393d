#pragma once

#include "frontend/RenderQueue.h"

#include <glm/glm.hpp>
#include <vector>

struct ImDrawList;
struct ImFont;

namespace frontend {

struct ViewSetup;

// Draws TextMesh texts as camera-facing labels at their projected position,
// sized by distance, behind the UI.
class WorldTextPainter {
public:
    static void Draw(ImDrawList& list, ImFont* font, float bakedPixels, const std::vector<WorldText>& texts,
                     const ViewSetup& view, glm::ivec2 viewport, float fieldOfViewDegrees);
};

} // namespace frontend
