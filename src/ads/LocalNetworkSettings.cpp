/*
 * Turns the "ads" JSON object into network settings in two passes, the shared members first and
 * the objects of each format on top. The small readers check kind and range but may write their
 * target before the check fails, so Read works on a copy and assigns it to `out` only at the end.
 * A failure therefore leaves `out` as it was and reports the first fault met.
 */
#include "ads/LocalNetworkSettings.h"

#include <nlohmann/json.hpp>

namespace SDKBundle {

namespace {
using nlohmann::json;

bool Share(const json& v, double& out) {
    if (!v.is_number()) {
        return false;
    }
    out = v.get<double>();
    return out >= 0.0 && out <= 1.0;
}

// Both bounds are included; `low` is 0 for a latency and 0.5 for a video's length.
bool Seconds(const json& v, double low, double& out) {
    if (!v.is_number()) {
        return false;
    }
    out = v.get<double>();
    return out >= low && out <= 3600.0;
}

bool Code(const json& v, std::string& out) {
    if (!v.is_string() || v.get<std::string>().empty()) {
        return false;
    }
    out = v.get<std::string>();
    return true;
}

// One member of a unit's settings; `known` false when the name is not one.
bool UnitMember(const std::string& name, const json& v, LocalAdUnitSettings& unit, bool& known) {
    known = true;
    if (name == "fill") {
        return Share(v, unit.fill);
    }
    if (name == "latency") {
        return Seconds(v, 0.0, unit.latency);
    }
    if (name == "load_error") {
        return Code(v, unit.loadError);
    }
    if (name == "show_failure") {
        return Share(v, unit.showFailure);
    }
    if (name == "show_error") {
        return Code(v, unit.showError);
    }
    if (name == "video_seconds") {
        return Seconds(v, 0.5, unit.videoSeconds);
    }
    if (name == "ends_early") {
        // The comma expression assigns the flag and then yields true, so that reading the value
        // false still counts as success.
        return v.is_boolean() && ((unit.endsEarly = v.get<bool>()), true);
    }
    known = false;
    return false;
}

bool Fail(std::string& error, const std::string& where, const std::string& why) {
    error = "\"" + where + "\" " + why;
    return false;
}
} // namespace

bool LocalNetworkSettings::Read(const json& object, LocalNetworkSettings& out, std::string& error) {
    if (!object.is_object()) {
        return Fail(error, "ads", "is not an object");
    }
    // Starting from `out` lets members missing from the object keep their earlier values.
    LocalNetworkSettings s = out;
    // Members for both formats first, whatever their order in the file.
    for (const auto& [name, v] : object.items()) {
        if (name == "interstitial" || name == "rewarded") {
            continue;
        }
        if (name == "seed") {
            // Refuses -1 and 1.5 as not unsigned. Reading 64 bits first shows 4294967296 as too
            // large, where a direct 32-bit read would cut it to 0.
            if (!v.is_number_unsigned() || v.get<std::uint64_t>() > 0xFFFFFFFFu) {
                return Fail(error, "ads.seed", "has the wrong kind or is out of range");
            }
            s.seed = v.get<std::uint32_t>();
            continue;
        }
        bool known = false;
        LocalAdUnitSettings both = s.interstitial;
        const bool ok = UnitMember(name, v, both, known) && UnitMember(name, v, s.rewarded, known);
        // `known` is tested before `ok`, since an unknown name makes both false and needs its own
        // message.
        if (!known) {
            return Fail(error, "ads." + name, "is not a setting");
        }
        if (!ok) {
            return Fail(error, "ads." + name, "has the wrong kind or is out of range");
        }
        s.interstitial = both;
    }
    for (const char* format : {"interstitial", "rewarded"}) {
        if (!object.contains(format)) {
            continue;
        }
        const json& unit = object.at(format);
        if (!unit.is_object()) {
            return Fail(error, std::string("ads.") + format, "is not an object");
        }
        // With "fill" 0.8 beside a "rewarded" object whose "fill" is 0.2, interstitials end at 0.8
        // and rewarded videos at 0.2.
        LocalAdUnitSettings& target = std::string(format) == "rewarded" ? s.rewarded : s.interstitial;
        for (const auto& [name, v] : unit.items()) {
            bool known = false;
            const bool ok = UnitMember(name, v, target, known);
            const std::string where = std::string("ads.") + format + "." + name;
            if (!known) {
                return Fail(error, where, "is not a setting");
            }
            if (!ok) {
                return Fail(error, where, "has the wrong kind or is out of range");
            }
        }
    }
    out = s;
    return true;
}

} // namespace SDKBundle
