/*
 * Vibrates the device briefly when the player's vibration setting allows it.
 */
#include "ui/My_Vibration.h"

#include "engine/Device.h"
#include "ui/VibrationManager.h"

void My_Vibration::VibrateIt() {
    if (auto* device = vibrationManager::AllowedDevice()) {
        device->Vibrate(vibrationMs);
    }
}
