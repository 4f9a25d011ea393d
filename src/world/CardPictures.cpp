/*
 * Keeps rendered pictures of building assets on disk and finds them again by the asset's content.
 * PicturePath combines the building number with a hash of its file, Cached only looks that name
 * up, and Ensure also has the painter draw a picture that is not there yet. An empty path means no
 * picture throughout.
 */
#include "world/CardPictures.h"

#include "engine/Log.h"
#include "world/CardPainter.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

CardPictures* CardPictures::Instance = nullptr;

CardPictures::CardPictures(std::filesystem::path buildingsDir, std::filesystem::path cacheDir,
                           CardPainter* painter)
    : _buildings(std::move(buildingsDir)), _cache(std::move(cacheDir)), _painter(painter) {}

// A 64-bit FNV-1a hash of the file's bytes, relying on unsigned wrap-around. An unreadable file
// gives an empty string, which PicturePath takes as no picture.
std::string CardPictures::ContentHash(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {};
    }
    std::uint64_t h = 14695981039346656037ull;
    std::vector<char> chunk(1 << 16);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually comes up short and ends the loop, so its bytes are counted and
        // hashed before the stream is tested again.
        const std::streamsize got = in.gcount();
        for (std::streamsize i = 0; i < got; ++i) {
            h = (h ^ static_cast<unsigned char>(chunk[static_cast<std::size_t>(i)])) * 1099511628211ull;
        }
    }
    // Sixteen hex digits, padded with zeros, and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

std::filesystem::path CardPictures::AssetFile(int number) const {
    std::filesystem::path file = _buildings / ("Building-" + std::to_string(number) + ".json");
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path();
}

std::filesystem::path CardPictures::PicturePath(int number) const {
    const std::filesystem::path asset = AssetFile(number);
    const std::string hash = asset.empty() ? std::string() : ContentHash(asset);
    if (hash.empty()) {
        return {};
    }
    // A changed asset gets a new file name, so a picture of its earlier content is not picked up.
    return _cache / ("Building-" + std::to_string(number) + "-" + hash + ".png");
}

std::filesystem::path CardPictures::Cached(int number) const {
    std::filesystem::path png = PicturePath(number);
    std::error_code ec;
    return !png.empty() && std::filesystem::is_regular_file(png, ec) ? png : std::filesystem::path();
}

std::filesystem::path CardPictures::Ensure(int number) {
    std::filesystem::path png = PicturePath(number);
    if (png.empty()) {
        return {};
    }
    std::error_code ec;
    // An existing picture is returned before the painter is looked at, so cached cards work
    // without one.
    if (std::filesystem::is_regular_file(png, ec)) {
        return png;
    }
    if (_painter == nullptr) {
        return {};
    }
    std::filesystem::create_directories(_cache, ec);
    if (!_painter->Paint(AssetFile(number), png)) {
        engine::EngineLog().Warning("No card picture for Building-" + std::to_string(number));
        return {};
    }
    return png;
}
