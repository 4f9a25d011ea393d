#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A random identifier made on the first launch and kept in the data directory,
// so it stays the same across launches of this installation.
class DeviceIdentifier {
public:
    // The identifier stored in `dataDir`, made and stored first when missing or
    // damaged. When it cannot be stored the new one still serves this run.
    static std::string LoadOrCreate(const std::filesystem::path& dataDir);
    static std::string Generate();
    // 8-4-4-4-12 lower-case hexadecimal digits.
    static bool IsWellFormed(std::string_view id);

    static constexpr const char* fileName = "device_id";
};

} // namespace engine
