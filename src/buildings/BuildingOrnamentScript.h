#pragma once

#include "engine/Behaviour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace BuildingScripts {

// The ornaments a player can add to a building as it progresses. Ownership lives only
// in the preference store, under "OrnamentsOf" + the landmark's root name + this
// object's name + the index ("OrnamentsOfBuilding-2Ornaments0"). Keys of earlier
// versions, without the landmark's name, are taken over by the landmark being built.
class BuildingOrnamentScript : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> ornamentsList;
    std::vector<float> progressValue; // percent of placed items from which each is available
    std::vector<std::string> icons;   // image asset keys
    std::vector<std::string> ornamentsName;
    std::int32_t _value = 0;

    // The purchased-ornament analytics report (world number, ornament object name);
    // wired by the analytics reporter when it exists.
    std::function<void(int world, const std::string& ornament)> reportOrnamentPurchased;

    void Start() override;

    void UnlockNewOrnament(int index);
    bool IsOrnamentOwned(int index) const;
    bool IsOrnamentAvailable(int index);
    void CheckIsOrnamentUnlocked();
    void ResetOrnaments();
    void ShowOrnamentsInWorldScene();

    static constexpr const char* ornamentKeyPrefix = "OrnamentsOf";
    std::string Key(int index) const;

private:
    // The landmark's root name joined to this object's name.
    void AppendOwner(std::string& out) const;
    const std::string& KeyOf(int index) const;
    mutable std::string _key;
    std::string LegacyKey(int index) const;
    void AdoptLegacyKeys();
};

} // namespace BuildingScripts
