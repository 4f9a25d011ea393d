#include "engine/Locale.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>

namespace engine {

namespace {

// Languages whose usual number format writes a decimal comma, with the regions
// that differ from their language. Taken from the C library's locale sources
// once, because the compiled locale data is often not installed and asking it
// would mean switching the process locale.
constexpr std::array<std::string_view, 85> commaLanguages{
    "ab", "agr", "an",  "ast", "ayc", "az", "be",  "bg", "br",  "bs",  "ca",  "ce",  "crh", "cs", "csb",
    "cv", "da",  "de",  "dsb", "el",  "es", "et",  "eu", "ff",  "fi",  "fo",  "fr",  "fur", "fy", "gl",
    "hr", "hsb", "ht",  "hu",  "ia",  "id", "is",  "it", "ka",  "kab", "kk",  "kl",  "ku",  "ky", "lb",
    "li", "lij", "ln",  "lt",  "lv",  "mg", "mhr", "mk", "mn",  "nb",  "nds", "nl",  "nn",  "no", "oc",
    "os", "pap", "pl",  "pt",  "quz", "ro", "ru",  "rw", "sah", "sc",  "se",  "sgs", "sk",  "sl", "sq",
    "sr", "sv",  "szl", "tg",  "tr",  "tt", "uk",  "vi", "wa",  "wo"};

constexpr std::array<std::string_view, 14> pointRegions{"az_IR", "de_CH", "de_LI", "es_DO", "es_GT",
                                                        "es_HN", "es_MX", "es_NI", "es_PA", "es_PR",
                                                        "es_SV", "es_US", "fr_CH", "it_CH"};

constexpr std::array<std::string_view, 1> commaRegions{"en_DK"};

template <std::size_t N> bool Listed(const std::array<std::string_view, N>& table, std::string_view name) {
    return std::find(table.begin(), table.end(), name) != table.end();
}

char FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* name = std::getenv(variable);
        if (name != nullptr && *name != '\0') {
            return DecimalSeparatorForLocale(name);
        }
    }
    return '.';
}

// 0 until the first call reads the environment.
std::atomic<char> cached{0};

} // namespace

char DecimalSeparatorForLocale(std::string_view localeName) {
    // "language[_REGION][.codeset][@modifier]"
    const std::string_view base = localeName.substr(0, localeName.find_first_of(".@"));
    const std::string_view language = base.substr(0, base.find('_'));
    if (Listed(pointRegions, base)) {
        return '.';
    }
    if (Listed(commaRegions, base) || Listed(commaLanguages, language)) {
        return ',';
    }
    return '.';
}

char DecimalSeparator() {
    char c = cached.load(std::memory_order_relaxed);
    if (c == 0) {
        c = FromEnvironment();
        cached.store(c, std::memory_order_relaxed);
    }
    return c;
}

void SetDecimalSeparator(char c) {
    cached.store(c, std::memory_order_relaxed);
}

void ResetDecimalSeparator() {
    cached.store(FromEnvironment(), std::memory_order_relaxed);
}

} // namespace engine
