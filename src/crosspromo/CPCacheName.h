#pragma once

#include <string>
#include <string_view>

namespace SDKBundle {

// The cache file name for a media address. The address comes from the network, so its
// file-name part (the text after the last "/", query included) is never used as a path:
// it is hashed, and only a known media extension is kept. Every name is 16 hexadecimal
// digits and an extension such as ".png" or ".bin", so it cannot leave the cache folder
// whatever the address holds ("..", absolute paths, "%2F", NUL, thousands of characters).
// Addresses with the same file-name part share one file, as their timestamps do.
class CPCacheName {
public:
    static std::string FileNamePart(std::string_view url);
    static std::string ForUrl(std::string_view url);
    static std::string SafeExtension(std::string_view fileNamePart);
};

} // namespace SDKBundle
