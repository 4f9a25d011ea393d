/*
 * Turns encoded image bytes into RGBA8 pixels with stb_image, whose implementation is compiled
 * into this translation unit. Decode reads the header, checks the dimensions and only then
 * decodes, reporting a refusal as a failed Outcome with a text.
 */
#include "engine/ImageDecoder.h"

#include <climits>
#include <cstring>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#define STBI_MAX_DIMENSIONS 8192
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

// Ties the public limit to the library's own, so changing one alone stops the build.
static_assert(ImageDecoder::maxSide == STBI_MAX_DIMENSIONS);

Outcome<PixelImage> ImageDecoder::Decode(std::span<const std::uint8_t> bytes) {
    // stb_image takes the length as an int, so a larger size could not be passed intact.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return Outcome<PixelImage>::Fail("no image data");
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0) {
        return Outcome<PixelImage>::Fail(std::string("not a readable image: ") + stbi_failure_reason());
    }
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
        return Outcome<PixelImage>::Fail("image of " + std::to_string(width) + "x" + std::to_string(height) +
                                    " pixels is too large");
    }
    // The final 4 forces four channels per pixel; channels still receives the source's own count,
    // so the size below must not use it.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        return Outcome<PixelImage>::Fail(std::string("image could not be decoded: ") + stbi_failure_reason());
    }
    Outcome<PixelImage> out;
    out.value.emplace();
    out.value->width = width;
    out.value->height = height;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U;
    out.value->rgba.assign(pixels, pixels + size);
    stbi_image_free(pixels);
    return out;
}

} // namespace engine
