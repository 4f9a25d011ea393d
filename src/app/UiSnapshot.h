#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace app {

// What the screen shows, as a QA script checks it: the active scene, the panels open
// on it and every active object of every enabled canvas, in drawing order.
struct UiSnapshot {
    struct Element {
        std::string path;                // from its root, as `click` takes it
        bool interactable = false;       // it carries a control the player can operate now
        bool onScreen = true;            // some of its rectangle lies inside the screen
        std::string coveredBy;           // a tap at its centre reaches this instead (UiProbe::CoveredBy)
        std::optional<std::string> text; // the label it shows, when it has one
    };

    std::string scene;
    std::vector<std::string> panels;
    std::vector<Element> elements;

    static UiSnapshot Of(const engine::World& world);
    // The element at `path`, or nothing when no active canvas object has it.
    const Element* Find(std::string_view path) const;
    nlohmann::json ToJson() const;
};

} // namespace app
