/*
 * Keeps Instance on the most recently constructed manager and clears it only when that one is
 * destroyed.
 */
#include "ui/SoundManager.h"

SoundManager* SoundManager::Instance = nullptr;

SoundManager::SoundManager() {
    Instance = this;
}

SoundManager::~SoundManager() {
    if (Instance == this) {
        Instance = nullptr;
    }
}
