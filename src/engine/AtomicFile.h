#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Whole-file reads and writes for small state files. A write goes to a
// temporary file that then replaces the old one, so a crash mid-write leaves
// either the old content or the new, never half of each.
class AtomicFile {
public:
    static bool Write(const std::filesystem::path& file, const std::string& content);
    // Nothing when the file is missing, unreadable or larger than `maxBytes`.
    static std::optional<std::string> Read(const std::filesystem::path& file,
                                           std::size_t maxBytes = std::size_t{1024} * 1024);
};

} // namespace engine
