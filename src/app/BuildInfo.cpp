/*
 * Hands out the version, build type and app id that the build passes in as macros. Compiling stops
 * without a version or app id, while a missing build type reads as "no build type".
 */
#include "app/BuildInfo.h"

#ifndef PLINTHOR_VERSION
#error "PLINTHOR_VERSION comes from the project version (cmake/Desktop.cmake)"
#endif
#ifndef PLINTHOR_APP_ID
#error "PLINTHOR_APP_ID is the desktop entry's id (cmake/Desktop.cmake)"
#endif
#ifndef PLINTHOR_BUILD_TYPE
#define PLINTHOR_BUILD_TYPE ""
#endif

namespace app {

const char* BuildInfo::Version() {
    return PLINTHOR_VERSION;
}

const char* BuildInfo::BuildType() {
    return PLINTHOR_BUILD_TYPE[0] != '\0' ? PLINTHOR_BUILD_TYPE : "no build type";
}

const char* BuildInfo::AppId() {
    return PLINTHOR_APP_ID;
}

std::string BuildInfo::Describe() {
    return std::string("Plinthor Tycoon ") + Version() + " (" + BuildType() + ")";
}

} // namespace app
