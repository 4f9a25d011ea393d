#pragma once

#include "engine/PcmSound.h"
#include "engine/PixelImage.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace engine {

// A loaded asset: a template (a JSON object tree that game code instantiates),
// an image or a sound, by the kind of its file.
struct Asset {
    std::string key;
    std::filesystem::path path;
    std::variant<nlohmann::json, PixelImage, PcmSound> data;

    const nlohmann::json* Template() const { return std::get_if<nlohmann::json>(&data); }
    const PixelImage* AsImage() const { return std::get_if<PixelImage>(&data); }
    const PcmSound* AsAudio() const { return std::get_if<PcmSound>(&data); }
};

// Names one Load call; 0 names none.
struct AssetHandle {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const AssetHandle&) const = default;
};

// What a load delivers: the asset, or the reason it could not be had.
struct AssetResult {
    AssetHandle handle;
    std::string key;
    std::shared_ptr<const Asset> asset;
    std::string error;

    bool Ok() const { return asset != nullptr; }
};

} // namespace engine
