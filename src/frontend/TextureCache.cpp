/*
 * Turns images into OpenGL textures and hands out the same texture on later requests. Images named
 * by key stay until the cache is destroyed, whereas those given as shared pixels are tracked by
 * address and freed after their owner lets go. Both ways end in Upload, so requests, like the
 * destructor, need a current context.
 */
#include "frontend/TextureCache.h"

#include "engine/AssetIndex.h"
#include "engine/AssetService.h"
#include "engine/Log.h"
#include "engine/PixelImage.h"

namespace frontend {

// Without an asset folder there is no index, and just absolute paths can be loaded.
TextureCache::TextureCache() {
    auto root = engine::AssetService::FindDefaultRoot();
    if (!root.empty()) {
        _index = std::make_unique<engine::AssetIndex>(root);
    }
}

TextureCache::~TextureCache() {
    for (auto& [key, e] : _pixels) {
        glDeleteTextures(1, &e.texture);
    }
    for (auto& [key, e] : _entries) {
        // Keys that failed to load are kept with texture 0 and have nothing to free.
        if (e.texture != 0) {
            glDeleteTextures(1, &e.texture);
        }
    }
}

namespace {
GLuint Upload(const engine::PixelImage& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    // The minifying filter below reads mipmaps; without them the texture would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps the filter from mixing in colours of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}
} // namespace

GLuint TextureCache::Get(const std::shared_ptr<const engine::PixelImage>& pixels) {
    // Dead entries go before the lookup: a new image may get the address of a freed one and would
    // otherwise be given the old picture. A null request still does this cleaning.
    for (auto it = _pixels.begin(); it != _pixels.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = _pixels.erase(it);
        } else {
            ++it;
        }
    }
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) {
        return 0;
    }
    auto it = _pixels.find(pixels.get());
    if (it == _pixels.end()) {
        // Uploaded once per image object; later changes to its pixels do not reach the texture.
        it = _pixels.emplace(pixels.get(), PixelEntry{pixels, Upload(*pixels)}).first;
    }
    return it->second.texture;
}

GLuint TextureCache::Get(const std::string& key) {
    if (key.empty()) {
        return 0;
    }
    if (auto it = _entries.find(key); it != _entries.end()) {
        return it->second.texture;
    }
    // The entry is made before loading, so a failure leaves texture 0 behind, and later calls
    // return it above without reading or logging again.
    Entry& entry = _entries[key];
    // An absolute path names a picture the game drew itself (the world map's cards,
    // cached in the data directory); any other key is an image asset.
    std::optional<std::filesystem::path> path;
    if (std::filesystem::path(key).is_absolute()) {
        path = std::filesystem::path(key);
    } else if (_index != nullptr) {
        path = _index->Find(key);
    }
    if (!path) {
        engine::EngineLog().Warning("No image asset \"" + key + "\"");
        return 0;
    }
    engine::AssetResult result = engine::AssetService::ReadFile(key, *path);
    const engine::PixelImage* image = result.Ok() ? result.asset->AsImage() : nullptr;
    if (image == nullptr) {
        engine::EngineLog().Warning("Image asset \"" + key + "\" unreadable: " + result.error);
        return 0;
    }
    entry.texture = Upload(*image);
    entry.size = {image->width, image->height};
    return entry.texture;
}

// Does not load anything: the size is 0 by 0 until Get has succeeded for the key.
glm::ivec2 TextureCache::Size(const std::string& key) const {
    auto it = _entries.find(key);
    return it != _entries.end() ? it->second.size : glm::ivec2(0);
}

} // namespace frontend
