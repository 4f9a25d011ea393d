#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class World;
struct UiRect;
} // namespace engine

namespace app {

// One object of the screen looked up by its path, as a player would find it: missing
// altogether, there but hidden, outside the screen, or shown, with whether it can be
// pressed and the text it shows.
struct UiProbe {
    enum class State { Missing, Hidden, OffScreen, Shown };
    State state = State::Missing;
    // For a hidden object: why (the inactive object above it, or no canvas).
    std::string hiddenBecause;
    bool interactable = false;
    // For a shown control: what a tap at its centre reaches instead (a panel over it).
    std::string coveredBy;
    std::optional<std::string> text;

    static UiProbe Of(const engine::World& world, std::string_view path);
    // What a player sees of it, for failure messages: "shown", "hidden (... is inactive)".
    std::string Describe(std::string_view path) const;

    // True when the object carries a control a player can operate now.
    static bool Interactable(const engine::GameObject& object);
    // The text of its enabled label, when it has one.
    static std::optional<std::string> ShownText(const engine::GameObject& object);
    // The path of what a tap at the centre of the control's rectangle reaches when that
    // is not the control (a panel lying over it); empty when the tap presses it.
    static std::string CoveredBy(const engine::World& world, const engine::GameObject& control,
                                 const engine::UiRect& rect);
};

} // namespace app
