#pragma once

namespace engine {
class World;
}

namespace scenes {

// The scene the prestige choices open: the saved-state object and the reset behaviour,
// which clears the progress and opens the game scene on the first landmark. The loading
// overlay stays up over it.
class ResetScene {
public:
    static void Build(engine::World& world);
};

} // namespace scenes
