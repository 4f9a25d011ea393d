/*
 * Works out how far a canvas is scaled to fit the screen and lists a world's enabled canvases in
 * drawing order. OnEnable and OnDisable maintain a per-world CanvasList, which Active copies and
 * sorts.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/PointerDispatcher.h"
#include "engine/World.h"
#include "engine/WorldSystem.h"

namespace engine {

namespace {
struct CanvasList : WorldSystem {
    std::vector<Canvas*> canvases;
    std::uint64_t next = 0;
};
} // namespace

float Canvas::ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match) {
    // Written as a negated test so that NaN sizes also give 1.
    if (!(reference.x > 0.0f && reference.y > 0.0f && screen.x > 0.0f && screen.y > 0.0f)) {
        return 1.0f;
    }
    float m = std::clamp(match, 0.0f, 1.0f);
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    // With twice the reference width, the same height and match 0.5, the logs are 1 and 0, so the
    // factor is 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

float Canvas::ScaleFactor() const {
    glm::vec2 screen(Camera::ScreenSize(world()));
    return ScaleFactorFor(screen, referenceResolution, matchWidthOrHeight) * userScale;
}

glm::vec2 Canvas::Size() const { return glm::vec2(Camera::ScreenSize(world())) / ScaleFactor(); }

void Canvas::OnEnable() {
    auto* list = world().GetSystem<CanvasList>();
    if (list == nullptr) {
        list = &world().AddSystem<CanvasList>();
    }
    // A fresh number on each enable puts a re-enabled canvas above others of equal sortingOrder.
    _order = list->next++;
    list->canvases.push_back(this);
    PointerDispatcher::Of(world());
}

void Canvas::OnDisable() {
    if (auto* list = world().GetSystem<CanvasList>()) {
        auto& v = list->canvases;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

std::vector<Canvas*> Canvas::Active(const World& world) {
    auto* list = world.GetSystem<CanvasList>();
    if (list == nullptr) {
        return {};
    }
    // Sorting a copy leaves the shared list alone, so callers may enable or disable canvases while
    // walking the result.
    std::vector<Canvas*> out = list->canvases;
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->_order < b->_order;
    });
    return out;
}

} // namespace engine
