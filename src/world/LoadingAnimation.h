#pragma once

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

// The loading overlay, shown while a building asset is swapped or a scene changes.
// It lives for the whole run; a second copy destroys itself.
class LoadingAnimation : public engine::Behaviour {
public:
    static LoadingAnimation* Instance;
    ~LoadingAnimation() override;

    engine::GameObject* pnLoading = nullptr;

    void Awake() override;
    void EnableMe();
    void DisableMe();
    bool IsShown() const { return _shown; }

private:
    bool _shown = false;
};
