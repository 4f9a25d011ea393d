#pragma once

#include "buildings/landmarks/FloorCode.h"

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace BuildingScripts {

// The four path fields of a floor, by name: exit point, worker position, the path
// towards the floor and the queue path back to the bricks.
struct FloorPathFields {
    std::string exitPoint;
    std::string employeePosition;
    std::string pathTowards;
    std::string pathBack;
};

// Floor k of a landmark: the k-th brick list its bricks script registers, the k-th ramp
// of its objects script and the k-th floor path of its path script. On the generic
// house the three sequences are of different lengths, so a row may lack a ramp or a
// path.
struct FloorRow {
    enum class Items { Bricks, Wood, Mirror };

    std::string list;
    Items items = Items::Bricks; // wood and mirror lists are laid after every brick
    std::string walls;           // a list laid right after this one, on the same floor
    std::optional<std::string> ramp;
    std::optional<FloorCode> code;
    std::optional<FloorPathFields> path;
};

// What a landmark does to the scene's main light ("Directional light") once it has
// registered its bricks.
struct LightSettings {
    enum class Rotation { Keep, FromDirectionalLight, FromDirectionalLightWhenSet };

    glm::vec4 color{1.0f}; // 0..1 RGBA
    std::optional<float> shadowStrength;
    Rotation rotation = Rotation::Keep;
};

struct FogSettings {
    glm::vec4 color{1.0f}; // 0..1 RGBA
    float start = 0.0f;
    float end = 0.0f;
    float flareFadeSpeed = 0.0f;
    float flareStrength = 0.0f;
};

// One member of the landmark family: the component type names of its trio, its floor
// table and its exceptions.
struct LandmarkLayout {
    std::string name;
    std::string bricksScript;
    std::string objectsScript;
    std::string pathScript;
    std::vector<FloorRow> floors;
    // Lists an asset may carry that are never registered (their pieces stay as authored).
    std::vector<std::string> unregistered;
    std::optional<LightSettings> light;
    std::optional<FogSettings> fog;
    bool startWorkingWithUnit = false; // StartWorking gets the unit index, not group 0
    bool rampsOfGroupZero = false;     // ramps go to group 0 whatever the authored group
    // Which parts still register while the world map shows the landmark.
    bool bricksOnWorldMap = true;
    bool objectsOnWorldMap = true;
    bool pathsOnWorldMap = true;

    // Every brick list the bricks script has: the floors' lists, their walls, the
    // unregistered ones; each once, in table order.
    std::vector<std::string> ListNames() const;
    // The ramp fields, each once, in table order.
    std::vector<std::string> RampNames() const;
    // The transform fields (exit points and worker positions) and the path fields.
    std::vector<std::string> PointNames() const;
    std::vector<std::string> PathNames() const;
};

} // namespace BuildingScripts
