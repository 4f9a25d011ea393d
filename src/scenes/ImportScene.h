#pragma once

namespace engine {
class World;
}

namespace scenes {

// The scene the settings panel's "Import save" opens: the import behaviour, which
// replaces the save between two game scenes and opens the game again. The loading
// overlay stays up over it.
class ImportScene {
public:
    static void Build(engine::World& world);
};

} // namespace scenes
