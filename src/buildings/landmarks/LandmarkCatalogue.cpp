/*
 * Turns the JSON floor tables into LandmarkLayout records and finds them by script type name.
 * Parse reads each landmark through ReadLayout, which calls ReadRow for its floors; these helpers
 * report a bad table by throwing, and Parse turns that into the error text of a catalogue without
 * layouts. Get parses the compiled-in text on its first call and returns that same catalogue
 * afterwards, so the layouts reached through it stay valid between calls.
 */
#include "buildings/landmarks/LandmarkCatalogue.h"

#include "buildings/landmarks/LandmarkTablesText.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

namespace BuildingScripts {

namespace {

using nlohmann::json;

// Divides 0..255 channels down to 0..1. Channels the array lacks stay at 1, so [255, 51, 0] gives
// (1, 0.2, 0, 1), opaque without a written alpha; entries past the fourth are ignored.
glm::vec4 Color255(const json& rgba) {
    glm::vec4 c(1.0f);
    for (std::size_t i = 0; i < 4 && i < rgba.size(); ++i) {
        c[static_cast<int>(i)] = rgba[i].get<float>() / 255.0f;
    }
    return c;
}

// Throws json errors on a table of the wrong shape; Parse turns them into its error.
FloorRow ReadRow(const json& r, const std::string& where) {
    FloorRow row;
    row.list = r.at("list").get<std::string>();
    // A row without "door" is a plain brick row, so only other texts than the three known ones are
    // rejected.
    const std::string items = r.value("door", std::string("bricks"));
    if (items == "wood") {
        row.items = FloorRow::Items::Wood;
    } else if (items == "mirror") {
        row.items = FloorRow::Items::Mirror;
    } else if (items != "bricks") {
        throw std::runtime_error(where + ": door must be \"wood\" or \"mirror\"");
    }
    row.walls = r.value("walls", std::string());
    if (r.contains("ramp")) {
        row.ramp = r["ramp"].get<std::string>();
    }
    if (r.contains("code")) {
        row.code = FloorCode::Parse(r["code"].get<std::string>());
        // An unreadable code must stop here: left empty, it would look like a floor that has no
        // code.
        if (!row.code) {
            throw std::runtime_error(where + ": \"" + r["code"].get<std::string>() +
                                     "\" is not a floor code");
        }
    }
    if (r.contains("path")) {
        const json& p = r["path"];
        if (p.size() != 4) {
            throw std::runtime_error(where + ": a path names four fields");
        }
        row.path = FloorPathFields{p[0].get<std::string>(), p[1].get<std::string>(), p[2].get<std::string>(),
                                   p[3].get<std::string>()};
    }
    // Either both are present or neither is, so code that finds a path may rely on its floor code
    // being there too.
    if (row.path.has_value() != row.code.has_value()) {
        throw std::runtime_error(where + ": a path and its code come together");
    }
    return row;
}

LandmarkLayout ReadLayout(const json& l) {
    LandmarkLayout layout;
    layout.name = l.at("name").get<std::string>();
    layout.bricksScript = l.at("bricksScript").get<std::string>();
    layout.objectsScript = l.at("objectsScript").get<std::string>();
    layout.pathScript = l.at("pathScript").get<std::string>();
    const json& floors = l.at("floors");
    for (std::size_t k = 0; k < floors.size(); ++k) {
        // The floor number in error texts counts from 0, like the index in the "floors" array.
        layout.floors.push_back(ReadRow(floors[k], layout.name + " floor " + std::to_string(k)));
    }
    layout.unregistered = l.value("unregistered", std::vector<std::string>{});
    if (l.contains("light")) {
        const json& s = l["light"];
        LightSettings light;
        light.color = Color255(s.at("color"));
        // Kept apart from a default because an absent strength and a strength of 0 are different
        // values in the optional.
        if (s.contains("shadowStrength")) {
            light.shadowStrength = s["shadowStrength"].get<float>();
        }
        const std::string rotation = s.value("rotation", std::string("keep"));
        // Any text other than "always" and "whenSet" ends as Keep, which is also the result when
        // the key is absent.
        light.rotation = rotation == "always"    ? LightSettings::Rotation::FromDirectionalLight
                         : rotation == "whenSet" ? LightSettings::Rotation::FromDirectionalLightWhenSet
                                                 : LightSettings::Rotation::Keep;
        layout.light = light;
    }
    if (l.contains("fog")) {
        const json& s = l["fog"];
        // Unlike the light's optional parts, all five fog values are required; a missing one
        // throws and fails the whole parse.
        layout.fog =
            FogSettings{Color255(s.at("color")), s.at("start").get<float>(), s.at("end").get<float>(),
                        s.at("flareFadeSpeed").get<float>(), s.at("flareStrength").get<float>()};
    }
    layout.startWorkingWithUnit = l.value("startWorkingWithUnit", false);
    layout.rampsOfGroupZero = l.value("rampsOfGroupZero", false);
    if (l.contains("worldMap")) {
        const json& w = l["worldMap"];
        layout.bricksOnWorldMap = w.value("bricks", true);
        layout.objectsOnWorldMap = w.value("objects", true);
        layout.pathsOnWorldMap = w.value("paths", true);
    }
    return layout;
}

} // namespace

LandmarkCatalogue LandmarkCatalogue::Parse(std::string_view text) {
    LandmarkCatalogue catalogue;
    // The false argument turns off parse exceptions, so malformed text comes back as a discarded
    // value and gets its own message.
    const json tables = json::parse(text, nullptr, false);
    if (tables.is_discarded()) {
        catalogue._error = "the landmark tables are not JSON";
        return catalogue;
    }
    try {
        for (const json& l : tables.at("landmarks")) {
            catalogue._layouts.push_back(ReadLayout(l));
        }
    } catch (const std::exception& e) {
        // Drops the landmarks read before the bad one, so a catalogue is either complete or empty
        // with an error, never half filled.
        catalogue._layouts.clear();
        catalogue._error = std::string("landmark tables: ") + e.what();
    }
    // A well-formed but empty "landmarks" array is an error as well; the first test keeps an
    // earlier, more exact message.
    if (catalogue._error.empty() && catalogue._layouts.empty()) {
        catalogue._error = "landmark tables: no landmark";
    }
    return catalogue;
}

const LandmarkCatalogue& LandmarkCatalogue::Get() {
    // A function-local static is initialised once, even with concurrent first calls, so a table
    // error is logged a single time.
    static const LandmarkCatalogue catalogue = [] {
        LandmarkCatalogue c = Parse(landmarkTablesText);
        if (!c._error.empty()) {
            engine::EngineLog().Error(c._error);
        }
        return c;
    }();
    return catalogue;
}

const LandmarkLayout* LandmarkCatalogue::ByScript(std::string_view typeName) const {
    for (const LandmarkLayout& l : _layouts) {
        if (l.bricksScript == typeName || l.objectsScript == typeName || l.pathScript == typeName) {
            return &l;
        }
    }
    return nullptr;
}

// Falls back to a default layout without floors when the tables failed to load or lack that
// script, so callers need no null check.
const LandmarkLayout& LandmarkCatalogue::Generic() const {
    static const LandmarkLayout empty;
    const LandmarkLayout* generic = ByScript("BuildingBricksScript");
    return generic != nullptr ? *generic : empty;
}

} // namespace BuildingScripts
