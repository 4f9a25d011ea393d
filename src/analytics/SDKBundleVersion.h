#pragma once

#include <string>

namespace SDKBundle {

// The service layer's version.
class SDKBundleVersion {
public:
    static constexpr int major_number = 1;
    static constexpr int minor_number = 8;
    static constexpr int patch_number = 0;

    // "1.8.0".
    static std::string GetVersion();
};

} // namespace SDKBundle
