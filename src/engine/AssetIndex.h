#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Which file answers to which key under an asset root. Files sit in the root
// or one folder down (buildings/Building-9.json answers to "Building-9"); a
// file answers to its name with and without extension.
class AssetIndex {
public:
    explicit AssetIndex(const std::filesystem::path& root);

    std::optional<std::filesystem::path> Find(std::string_view key) const;
    std::size_t Size() const { return _paths.size(); }

    // Letters, digits, '-', '_' and '.', at most 128 of them, not starting with
    // '.' and without "..": nothing that could climb out of the root.
    static bool IsValidKey(std::string_view key);
    static bool IsKnownExtension(const std::filesystem::path& file);

private:
    void Add(const std::filesystem::path& file);

    std::map<std::string, std::filesystem::path, std::less<>> _paths;
};

} // namespace engine
