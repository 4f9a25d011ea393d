#pragma once

#include "engine/Behaviour.h"

namespace Managers {

// The booster shop and the super workers. The shop's panels and the super workers
// themselves come with the rewards; until then showing and hiding them does nothing.
class BoosterManager : public engine::Behaviour {
public:
    static BoosterManager* Instance;
    BoosterManager();
    ~BoosterManager() override;

    void ShowSuperEmployee() {}
    void HideSuperEmployee() {}
};

} // namespace Managers
