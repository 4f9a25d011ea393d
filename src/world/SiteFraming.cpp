/*
 * Reduces the site to a cloud of points and lets CameraFit find the pose that shows them. SiteOf
 * gathers the points once the game manager has its bricks; until then it returns an empty site and
 * LateUpdate tries again next frame. The first successful gathering for a building also records
 * the camera's direction as the authored view, so the camera must already stand there. After that
 * the points are reused, and a new fit is made when the screen size or the clear area changes.
 */
#include "world/SiteFraming.h"

#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingUnitScript.h"
#include "buildings/ReferenceManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "ui/HudLayout.h"
#include "workers/BussScript.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float workerHeight = 2.0f;
constexpr float busHalfSize = 3.0f;
constexpr float busHeight = 3.5f;

// The eight corners of the box around some objects (their size included).
void AddBounds(const std::vector<engine::GameObject*>& objects, std::vector<glm::vec3>& out) {
    // The box starts inside out, so the first object sets both corners. If the list is empty or
    // holds just nulls, `lo` stays above `hi` and no points are added.
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(-std::numeric_limits<float>::max());
    for (const engine::GameObject* o : objects) {
        if (o == nullptr) {
            continue;
        }
        const glm::vec3 p = o->transform().Position();
        // The world scale is taken as the object's full size, centred on its position: at x = 4
        // with scale 2 it spans 3 to 5. Rotation is not counted.
        const glm::vec3 half = glm::abs(o->transform().LossyScale()) * 0.5f;
        lo = glm::min(lo, p - half);
        hi = glm::max(hi, p + half);
    }
    if (lo.x > hi.x) {
        return;
    }
    // Each bit of `i` picks the high or low side of one axis: 5 gives high x, low y, high z. The
    // last corner, 7, is high on all three, and SiteOf reads a pile's top from it.
    for (int i = 0; i < 8; ++i) {
        out.emplace_back((i & 1) != 0 ? hi.x : lo.x, (i & 2) != 0 ? hi.y : lo.y, (i & 4) != 0 ? hi.z : lo.z);
    }
}

// A standing figure on a waypoint: its feet and its head.
void AddStanding(const engine::Transform* t, float height, std::vector<glm::vec3>& out) {
    if (t != nullptr) {
        out.push_back(t->Position());
        out.push_back(t->Position() + glm::vec3(0.0f, height, 0.0f));
    }
}

// Where a bus stops, its size around it, and its road from where it has driven for
// `seconds` to the stop.
void AddBusStop(const Helpers::BussScript& bus, float seconds, std::vector<glm::vec3>& out) {
    const auto& road = bus.comingPath;
    if (road.empty() || road.back() == nullptr) {
        return;
    }
    const glm::vec3 stop = road.back()->Position();
    // The footprint is a square around the stop, whatever way the bus faces.
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 corner((i & 1) != 0 ? busHalfSize : -busHalfSize, 0.0f,
                               (i & 2) != 0 ? busHalfSize : -busHalfSize);
        out.push_back(stop + corner);
        out.push_back(stop + corner + glm::vec3(0.0f, busHeight, 0.0f));
    }
    // At speed 10 and 1.75 s, 17.5 units are skipped. On stretches of 10 and 20, the first is used
    // up and leaves 7.5, so the visible road starts 0.375 of the way along the second. Later
    // stretches then count in full. A road shorter than the skip adds nothing beyond the stop.
    float ahead = seconds * bus.movingSpeed; // road still to drive before it must be seen
    for (std::size_t k = 1; k < road.size(); ++k) {
        if (road[k - 1] == nullptr || road[k] == nullptr) {
            return;
        }
        const glm::vec3 from = road[k - 1]->Position();
        const glm::vec3 to = road[k]->Position();
        const float length = glm::length(to - from);
        if (ahead > length) {
            ahead -= length;
            continue;
        }
        const glm::vec3 at = ahead > 0.0f && length > 0.0f ? from + (to - from) * (ahead / length) : from;
        ahead = 0.0f;
        out.push_back(at);
        out.push_back(at + glm::vec3(0.0f, busHeight, 0.0f));
        out.push_back(to);
        out.push_back(to + glm::vec3(0.0f, busHeight, 0.0f));
    }
}
} // namespace

SiteFraming::Site SiteFraming::SiteOf(const BuildingScripts::BuildingManagerScript& manager) {
    Site site;
    std::vector<glm::vec3>& points = site.points;
    const auto* gm = Managers::GameManager::Instance;
    const auto* registry = Managers::ReferenceManager::Instance;
    if (gm == nullptr || registry == nullptr || gm->bricks.empty()) {
        return site; // not registered yet
    }
    // The landmark as it will stand: every item, placed or not.
    std::vector<engine::GameObject*> items;
    for (const Managers::Bricks& group : gm->bricks) {
        items.insert(items.end(), group.listOfBricks.begin(), group.listOfBricks.end());
        items.insert(items.end(), group.listOfDoorAndWindows.begin(), group.listOfDoorAndWindows.end());
    }
    AddBounds(items, points);
    // Copied now, while the list holds nothing but the landmark's corners; piles, queues and buses
    // follow in the same list.
    site.landmark = points;
    for (std::size_t g = 0; g < manager.workerGroup.size(); ++g) {
        const Managers::WorkingGroup& group = manager.workerGroup[g];
        for (const Helpers::TempObjects& pile : group.tempObjects) {
            // Remembers where this pile's corners begin, since a pile without bricks adds none and
            // then gets no point to keep visible.
            const std::size_t before = points.size();
            AddBounds(pile.bricksStack, points);
            if (points.size() > before) {
                // The top of the pile, in the middle.
                glm::vec3 centre(0.0f);
                for (std::size_t k = before; k < points.size(); ++k) {
                    centre += points[k] / static_cast<float>(points.size() - before);
                }
                centre.y = points.back().y;
                site.keepVisible.push_back(centre);
            }
            AddBounds(pile.woodStack, points);
        }
        if (g >= registry->buildingReferenceScript.size()) {
            continue;
        }
        const auto& units = registry->buildingReferenceScript[g].buildingPath;
        for (std::size_t u = 0; u < units.size(); ++u) {
            // The queue as far as workers fresh from a bus join it, and the routes up.
            const int joinAt = u < group.buildingUnits.size() && group.buildingUnits[u] != nullptr
                                   ? group.buildingUnits[u]->targetIndexForEmployee
                                   : 10;
            for (const Managers::FloorPath& floor : units[u].buildingPath) {
                const auto& queue = floor.pathTowardsBricksFromBuilding;
                // Joining at index 3 takes places 0 to 3, so four, or fewer if the queue is
                // shorter. A negative index still takes the first place.
                const auto places = std::min(queue.size(), static_cast<std::size_t>(std::max(0, joinAt) + 1));
                for (std::size_t k = 0; k < places; ++k) {
                    AddStanding(queue[k], workerHeight, points);
                }
                // Its head and where the newcomers join, at a worker's chest.
                for (const std::size_t k : {std::size_t{0}, places - 1}) {
                    if (k < places && queue[k] != nullptr) {
                        site.keepVisible.push_back(queue[k]->Position() + glm::vec3(0.0f, 1.2f, 0.0f));
                    }
                }
                for (const engine::Transform* w : floor.pathTowardsBuilding) {
                    AddStanding(w, workerHeight, points);
                }
                AddStanding(floor.exitPoint, workerHeight, points);
            }
        }
    }
    // Climbs to the top of the building's tree, so that buses belonging to another tree are left
    // out below.
    const engine::Transform* root = &manager.transform();
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    for (const Helpers::BussScript* bus : manager.world().FindObjectsOfType<Helpers::BussScript>(true)) {
        if (bus->transform().IsChildOf(*root)) {
            AddBusStop(*bus, firstSightSeconds, points);
            if (!bus->comingPath.empty() && bus->comingPath.back() != nullptr) {
                site.keepVisible.push_back(bus->comingPath.back()->Position() + glm::vec3(0.0f, 1.5f, 0.0f));
            }
        }
    }
    return site;
}

void SiteFraming::LateUpdate() {
    const auto* manager = BuildingScripts::BuildingManagerScript::Instance;
    if (manager == nullptr) {
        return;
    }
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (camera == nullptr) {
        return;
    }
    bool refit = false;
    // `_framedFor` is set once points exist, so a building that has not registered yet is asked
    // again on the next frame.
    if (manager != _framedFor) {
        _site = SiteOf(*manager);
        if (_site.points.empty()) {
            return;
        }
        _framedFor = manager;
        // The authored way of looking: the camera is at the building's viewpoint now.
        const glm::vec3 f = transform().Forward();
        // Yaw is measured from +z towards +x, and pitch is positive looking down: a forward of (0,
        // -0.5, 0.87) gives yaw 0 and pitch 30. The clamp keeps a rounding error beyond 1 from
        // turning the arcsine into NaN.
        _view.yawDegrees = glm::degrees(std::atan2(f.x, f.z));
        _view.pitchDegrees = glm::degrees(std::asin(std::clamp(-f.y, -1.0f, 1.0f)));
        refit = true;
    }
    const glm::ivec2 screen = engine::Camera::ScreenSize(world());
    const glm::vec4 area = hud != nullptr ? hud->ClearArea() : glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    // Fitting on change alone leaves the camera still between changes. Without a HUD the area is
    // the whole screen.
    if (refit || screen != _screen || area != _area) {
        _screen = screen;
        _area = area;
        _view.fieldOfView = camera->fieldOfView;
        _view.aspect = static_cast<float>(screen.x) / static_cast<float>(std::max(1, screen.y));
        _view.area = area;
        _view.subject = _site.landmark;
        _view.visible = _site.keepVisible;
        Apply();
    }
}

void SiteFraming::Apply() {
    const CameraFit::Pose pose = CameraFit::Best(_site.points, _view, yawRange);
    // With no valid pose the camera stays where it is until the next change of screen or area.
    if (!pose.ok) {
        return;
    }
    transform().SetPosition(pose.position);
    transform().LookAt(pose.position + pose.forward);
}
