#pragma once

#include "engine/AudioClip.h"
#include "engine/DecodedImage.h"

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
    std::variant<nlohmann::json, DecodedImage, AudioClip> data;

    const nlohmann::json* Template() const { return std::get_if<nlohmann::json>(&data); }
    const DecodedImage* AsImage() const { return std::get_if<DecodedImage>(&data); }
    const AudioClip* AsAudio() const { return std::get_if<AudioClip>(&data); }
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
