#include "rewards/BoosterManager.h"

namespace Managers {

BoosterManager* BoosterManager::Instance = nullptr;

BoosterManager::BoosterManager() {
    Instance = this;
}

BoosterManager::~BoosterManager() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace Managers
