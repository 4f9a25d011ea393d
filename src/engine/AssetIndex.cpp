/*
 * Builds the key-to-file map once, in the constructor, by scanning the root and then its direct
 * subfolders. Add filters each file by extension and enters it under two keys, and Find is a plain
 * lookup afterwards. The first file to claim a key keeps it, so the scan order decides every
 * clash.
 */
#include "engine/AssetIndex.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {

namespace {

// Directory iteration has no specified order; sorting makes the winner of a key clash the same on
// every run. A folder that can't be opened gives an empty list.
std::vector<std::filesystem::path> SortedEntries(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        out.push_back(it->path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

bool AssetIndex::IsValidKey(std::string_view key) {
    if (key.empty() || key.size() > 128 || key.front() == '.' || key.find("..") != std::string_view::npos) {
        return false;
    }
    return std::all_of(key.begin(), key.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.';
    });
}

bool AssetIndex::IsKnownExtension(const std::filesystem::path& file) {
    // The comparison is case-sensitive: "a.png" is indexed, "a.PNG" is not.
    static const char* known[] = {".json", ".png", ".jpg", ".jpeg", ".wav"};
    const std::string ext = file.extension().string();
    return std::any_of(std::begin(known), std::end(known), [&](const char* k) { return ext == k; });
}

AssetIndex::AssetIndex(const std::filesystem::path& root) {
    std::error_code ec;
    for (const auto& entry : SortedEntries(root)) {
        if (std::filesystem::is_regular_file(entry, ec)) {
            Add(entry);
        }
    }
    // A second pass, so that files in the root claim their keys before files in folders do.
    for (const auto& entry : SortedEntries(root)) {
        if (std::filesystem::is_directory(entry, ec)) {
            for (const auto& file : SortedEntries(entry)) {
                if (std::filesystem::is_regular_file(file, ec)) {
                    Add(file);
                }
            }
        }
    }
}

void AssetIndex::Add(const std::filesystem::path& file) {
    if (!IsKnownExtension(file)) {
        return;
    }
    for (const std::string& key : {file.stem().string(), file.filename().string()}) {
        if (!IsValidKey(key)) {
            continue;
        }
        // emplace leaves an existing entry alone. With hero.png and hero.wav in one folder, "hero"
        // stays with hero.png, while "hero.wav" still finds the sound.
        const auto [it, added] = _paths.emplace(key, file);
        if (!added && it->second != file) {
            EngineLog().Warning("Asset key \"" + key + "\" names both " + it->second.string() + " and " +
                                file.string() + "; using the first");
        }
    }
}

std::optional<std::filesystem::path> AssetIndex::Find(std::string_view key) const {
    const auto it = _paths.find(key);
    if (it == _paths.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace engine
