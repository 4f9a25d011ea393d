#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace SDKBundle {

// The cross-promotion kit's facade. The game creates and wires it but never initialises it.
// Not connected to its service yet: each call is logged and goes no further.
class CrossPromotionKit {
public:
    // Hands over the kit's configuration object (nullptr when the bundle has none).
    void SetConfigManagers(engine::GameObject* config);
    void SaveCrosspromotion();
    engine::GameObject* Config() const { return _config; }

private:
    engine::GameObject* _config = nullptr;
};

} // namespace SDKBundle
