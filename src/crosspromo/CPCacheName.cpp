/*
 * Derives a cache file name from a download address: 16 hex digits hashed from the last path part,
 * then an extension from a fixed list. The same address gives the same name on every run.
 */
#include "crosspromo/CPCacheName.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>

namespace SDKBundle {

namespace {
constexpr std::array<std::string_view, 9> kKnown{"png", "jpg", "jpeg", "gif", "bmp",
                                                 "tga", "mp4", "webm", "ogv"};
}

std::string CPCacheName::FileNamePart(std::string_view url) {
    const auto slash = url.find_last_of('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

std::string CPCacheName::SafeExtension(std::string_view name) {
    // Cuts the query and fragment first, so "Pic.PNG?v=2.1" yields ".png" and not ".bin" from the
    // dot in the query.
    name = name.substr(0, name.find_first_of("?#"));
    const auto dot = name.find_last_of('.');
    if (dot == std::string_view::npos) {
        return ".bin";
    }
    std::string ext;
    for (char c : name.substr(dot + 1)) {
        ext += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Exact matches only, so no other text from the address reaches the file name.
    for (std::string_view known : kKnown) {
        if (ext == known) {
            return "." + ext;
        }
    }
    return ".bin";
}

std::string CPCacheName::ForUrl(std::string_view url) {
    const std::string part = FileNamePart(url);
    std::uint64_t hash = 1469598103934665603ull; // 64-bit FNV-1a
    for (unsigned char c : part) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen zero-padded digits and the terminating null.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits + SafeExtension(part);
}

} // namespace SDKBundle
