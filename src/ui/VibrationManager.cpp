/*
 * Sends vibration and haptic requests to the device, each one first passing through AllowedDevice,
 * so the player's vibration switch holds for all of them.
 */
#include "ui/VibrationManager.h"

#include "engine/Device.h"
#include "engine/PersistentSingleton.h"
#include "gameplay/GameManager.h"
#include "ui/SoundManager.h"

vibrationManager* vibrationManager::instance = nullptr;

// Null means the switch is off or there is no device; callers then do nothing. Without a sound
// manager vibration counts as allowed.
engine::Device* vibrationManager::AllowedDevice() {
    if (SoundManager::Instance != nullptr && !SoundManager::Instance->IsVibrationOn()) {
        return nullptr;
    }
    return Managers::GameManager::device;
}

void vibrationManager::Awake() {
    // The first one awake keeps the slot; later ones do not replace it.
    if (instance == nullptr) {
        instance = this;
    }
}

vibrationManager::~vibrationManager() {
    engine::ReleaseInstance(*this, instance);
}

void vibrationManager::vibration() {
    if (auto* device = AllowedDevice()) {
        device->Vibrate(vibrationMs);
    }
}

void vibrationManager::OnImpactClick(int index) {
    if (auto* device = AllowedDevice()) {
        device->HapticImpact(index);
    }
}

void vibrationManager::OnNotificationClick(int index) {
    if (auto* device = AllowedDevice()) {
        device->HapticNotification(index);
    }
}
