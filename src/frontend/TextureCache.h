#pragma once

#include <epoxy/gl.h>
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

namespace engine {
class AssetIndex;
struct PixelImage;
} // namespace engine

namespace frontend {

// GPU textures of image assets by key, uploaded on first use and kept. A
// missing or broken image is logged once and draws as a plain rectangle.
class TextureCache {
public:
    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // 0 when there is no such image. `key` is an image asset's key, or the absolute
    // path of a PNG file.
    GLuint Get(const std::string& key);
    glm::ivec2 Size(const std::string& key) const;
    // A texture of decoded pixels held by the scene (downloaded pictures); freed once the
    // scene lets go of them.
    GLuint Get(const std::shared_ptr<const engine::PixelImage>& pixels);

private:
    struct Entry {
        GLuint texture = 0;
        glm::ivec2 size{0};
    };
    std::unique_ptr<engine::AssetIndex> _index;
    std::map<std::string, Entry, std::less<>> _entries;
    struct PixelEntry {
        std::weak_ptr<const engine::PixelImage> owner;
        GLuint texture = 0;
    };
    std::map<const engine::PixelImage*, PixelEntry> _pixels;
};

} // namespace frontend
