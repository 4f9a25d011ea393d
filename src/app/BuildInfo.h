#pragma once

#include <string>

namespace app {

// What was built: the project version and the CMake build type, set by the build
// (cmake/Desktop.cmake) so that --version, the log and crash reports agree.
class BuildInfo {
public:
    static const char* Version();   // "0.1.0"
    static const char* BuildType(); // "RelWithDebInfo"
    // The desktop entry's id, which the window's class must match: "org.plinthor.Tycoon".
    static const char* AppId();
    // "Plinthor Tycoon 0.1.0 (RelWithDebInfo)"
    static std::string Describe();
};

} // namespace app
