/*
 * Works out the player's region and tells listeners when memory runs low. The region starts from
 * the locale variables and changes only through SetRegion, which stores upper case, so it stays
 * two capital letters.
 */
#include "engine/Device.h"

#include "engine/Log.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

bool IsLetter(char c) {
    // The cast matters: isalpha is undefined for a negative char, which bytes above 127 can be.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

Device::Device() : _region(DetectRegion()) {}

std::optional<std::string> Device::RegionFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const auto underscore = locale.find('_');
    if (underscore == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view territory = locale.substr(underscore + 1);
    // Cuts at the first '.' or '@': "AT.UTF-8" becomes "AT". With neither present, npos keeps the
    // whole text.
    territory = territory.substr(0, territory.find_first_of(".@"));
    if (territory.size() != 2 || !IsLetter(territory[0]) || !IsLetter(territory[1])) {
        return std::nullopt;
    }
    return Upper(territory);
}

std::string Device::DetectRegion() {
    // The first variable set decides, as it does for the C library.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            // A set variable ends the search even when it names no territory: LC_ALL=C gives "US"
            // although LANG may say de_AT.
            return RegionFromLocale(value).value_or("US");
        }
    }
    return "US";
}

bool Device::IsRegionCode(std::string_view code) {
    return code.size() == 2 && IsLetter(code[0]) && IsLetter(code[1]);
}

bool Device::SetRegion(std::string_view code) {
    if (!IsRegionCode(code)) {
        EngineLog().Warning("Region \"" + std::string(code) + "\" is not a two-letter code; keeping " +
                            _region);
        return false;
    }
    _region = Upper(code);
    return true;
}

int Device::AddLowMemoryListener(std::function<void()> listener) {
    // Ids only rise, so the map's key order is the order of adding.
    const int id = _nextListener++;
    _lowMemoryListeners.emplace(id, std::move(listener));
    return id;
}

void Device::RemoveLowMemoryListener(int id) {
    _lowMemoryListeners.erase(id);
}

void Device::RaiseLowMemory() {
    // A copy: a listener may remove itself or others while being told.
    const auto listeners = _lowMemoryListeners;
    for (const auto& [id, listener] : listeners) {
        // Looks in the live map, so a listener removed earlier in this round is skipped. One added
        // during the round waits for the next.
        if (_lowMemoryListeners.count(id) != 0 && listener) {
            listener();
        }
    }
}

} // namespace engine
