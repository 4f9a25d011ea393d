/*
 * Watches for low memory and answers it in OnLowMemory, which Start registers with the device.
 * Update polls the resident size but does not call the handler itself: it raises the warning on
 * the device, as the simulated one does. Without a device, neither polling nor simulation does
 * anything.
 */
#include "world/MemoryManager.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/PersistentSingleton.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"

#include <exception>
#include <fstream>
#include <unistd.h>

MemoryManager* MemoryManager::Instance = nullptr;

MemoryManager::~MemoryManager() {
    engine::ReleaseInstance(*this, Instance);
}

void MemoryManager::Awake() {
    engine::ClaimPersistentInstance(*this, Instance);
}

void MemoryManager::Start() {
    // A duplicate must not register as well, or one warning would be handled twice.
    if (Instance != this) {
        return;
    }
    try {
        _device = Managers::GameManager::device;
        if (_device != nullptr) {
            _listener = _device->AddLowMemoryListener([this] { OnLowMemory(); });
        }
    } catch (const std::exception& e) {
        engine::CrashLog().Error(std::string("Exception occur at MemoryManager line 28") + e.what());
    }
}

void MemoryManager::OnDestroy() {
    // A listener number of 0 means none was registered, as in a duplicate.
    if (_device != nullptr && _listener != 0) {
        _device->RemoveLowMemoryListener(_listener);
    }
    _listener = 0;
}

void MemoryManager::Update() {
    if (simulateOnce && _device != nullptr) {
        const auto* gm = Managers::GameManager::Instance;
        if (gm != nullptr && gm->flagDownloaded) {
            simulateOnce = false;
            _device->RaiseLowMemory();
        }
    }
    if (residentLimitBytes == 0 || _device == nullptr) {
        return;
    }
    _sinceCheck += world().time().unscaledDeltaTime;
    if (_sinceCheck < checkSeconds) {
        return;
    }
    _sinceCheck = 0.0f;
    // With a limit of 100, readings of 90, 110, 120, 90, 110 warn at the second and the fifth.
    const bool over = residentBytes() > residentLimitBytes;
    // One warning per crossing, as a phone warns once when memory runs short.
    if (over && !_overLimit) {
        _device->RaiseLowMemory();
    }
    _overLimit = over;
}

void MemoryManager::OnLowMemory() {
    engine::EngineLog().Info("Device have low memory ");
    // `once` is true just while a warning is being handled, so one raised from inside the save or
    // the quality change is dropped.
    if (once) {
        return;
    }
    once = true;
    try {
        if (auto* gm = Managers::GameManager::Instance) {
            gm->SaveData();
        }
        if (_device != nullptr) {
            _device->Quality().DecreaseLevel();
        }
        ++_handled;
        engine::EngineLog().Info("Reducing quality and releasing memory");
    } catch (const std::exception& e) {
        engine::CrashLog().Error(std::string("Exception occur at MemoryManager line 48") + e.what());
    }
    once = false;
}

std::size_t MemoryManager::ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    // The file counts in pages: 1000 resident pages of 4096 bytes make 4,096,000 bytes.
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
