/*
 * Turns a JSON settings file into the start-up configuration. Read walks the members of the
 * top-level object and matches each name to one field, with Text and WholeIn checking kind and
 * range; the ad settings go to their own reader. The first unknown name or bad value ends the read
 * with a reason in `error` and no configuration, so a caller never gets a half-filled one.
 */
#include "app/LaunchSettings.h"

#include "ads/LocalNetworkSettings.h"
#include "engine/BrowserOpener.h"
#include "engine/JsonParser.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace app {

namespace {
using nlohmann::json;

bool Text(const json& v, std::string& out) {
    if (!v.is_string()) {
        return false;
    }
    out = v.get<std::string>();
    return true;
}

bool WholeIn(const json& v, long long low, long long high, long long& out) {
    if (!v.is_number_integer()) {
        return false;
    }
    out = v.get<long long>();
    return out >= low && out <= high;
}
} // namespace

std::filesystem::path LaunchSettings::DefaultFile(const std::filesystem::path& dataDir) {
    return dataDir / "settings.json";
}

std::optional<scenes::StartupConfig> LaunchSettings::Read(const std::filesystem::path& file,
                                                          std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the settings file " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = engine::JsonParser::Parse(text.str());
    if (!parsed || !parsed.value->is_object()) {
        // The parser's reason is added only when parsing failed; valid JSON of another kind, such
        // as an array, has none to give.
        error = file.string() + ": not a JSON object" + (parsed ? "" : " (" + parsed.error + ")");
        return std::nullopt;
    }
    // Starts from the defaults, which stay in place for every name the file leaves out.
    scenes::StartupConfig c;
    for (const auto& [name, v] : parsed.value->items()) {
        long long n = 0;
        bool ok = true;
        if (name == "ab_release_url") {
            ok = Text(v, c.abReleaseUrl);
        } else if (name == "ab_development_url") {
            ok = Text(v, c.abDevelopmentUrl);
        } else if (name == "development_build") {
            // The comma expression yields true after the assignment; without it, a valid `false`
            // would count as a failed read.
            ok = v.is_boolean() && ((c.developmentBuild = v.get<bool>()), true);
        } else if (name == "ab_deadline_ms") {
            ok = WholeIn(v, 100, 60'000, n);
            c.abLimits.deadline = std::chrono::milliseconds{n};
            // Connecting may not outlast the whole request: a deadline of 100 ms brings a longer
            // connect timeout down to 100 ms.
            c.abLimits.connectTimeout = std::min(c.abLimits.connectTimeout, c.abLimits.deadline);
        } else if (name == "cp_production_url") {
            ok = Text(v, c.cpProductionUrl);
        } else if (name == "cp_preproduction_url") {
            ok = Text(v, c.cpPreproductionUrl);
        } else if (name == "privacy_policy_url") {
            ok = Text(v, c.privacyPolicyUrl);
        } else if (name == "store_page_url") {
            // Opened by the rating prompt through the browser, which takes web and store addresses only.
            ok = Text(v, c.storePageUrl) && engine::BrowserOpener::IsAllowed(c.storePageUrl);
        } else if (name == "attribution_api_key") {
            ok = Text(v, c.attributionApiKey);
        } else if (name == "ask_consent") {
            ok = v.is_boolean() && ((c.askConsent = v.get<bool>()), true);
        } else if (name == "analytics_url") {
            // An empty address is accepted; any other must start with one of the two web schemes,
            // in lower case.
            ok = Text(v, c.analyticsUrl) && (c.analyticsUrl.empty() || c.analyticsUrl.starts_with("http://") ||
                                              c.analyticsUrl.starts_with("https://"));
        } else if (name == "analytics_project_key") {
            ok = Text(v, c.analyticsProjectKey);
        } else if (name == "analytics_cap_mb") {
            ok = WholeIn(v, 1, 1 << 20, n);
            // Widened before multiplying: the upper limit of 1048576 MB is 2^40 bytes, too large
            // for 32 bits.
            c.analyticsCapBytes = static_cast<std::uint64_t>(n) * 1024 * 1024;
        } else if (name == "conversion_dev_key") {
            ok = Text(v, c.conversionDevKey);
        } else if (name == "conversion_android_app_id") {
            ok = Text(v, c.conversionAndroidAppId);
        } else if (name == "conversion_ios_app_id") {
            ok = Text(v, c.conversionIosAppId);
        } else if (name == "low_memory_mb") {
            ok = WholeIn(v, 0, 1 << 20, n);
            c.lowMemoryResidentBytes = static_cast<std::size_t>(n) * 1024 * 1024;
        } else if (name == "ads") {
            std::string why;
            // Returns at once with the ad reader's own reason, which the general message below
            // would replace with a vaguer one.
            if (!SDKBundle::LocalNetworkSettings::Read(v, c.ads, why)) {
                error = file.string() + ": " + why;
                return std::nullopt;
            }
        } else {
            error = file.string() + ": unknown setting \"" + name + "\"";
            return std::nullopt;
        }
        // Checked after the branches, which may already have stored a refused value in `c`;
        // returning here discards it.
        if (!ok) {
            error = file.string() + ": \"" + name + "\" has the wrong kind or is out of range";
            return std::nullopt;
        }
    }
    return c;
}

} // namespace app
