/*
 * Joins the three version constants with dots into one string.
 */
#include "analytics/SDKBundleVersion.h"

namespace SDKBundle {

std::string SDKBundleVersion::GetVersion() {
    return std::to_string(major_number) + "." + std::to_string(minor_number) + "." + std::to_string(patch_number);
}

} // namespace SDKBundle
