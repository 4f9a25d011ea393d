#pragma once

#include "engine/Graphic.h"
#include "engine/PixelImage.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// A texture drawn as it is: video frames, downloaded pictures. The texture is
// an opaque handle that the frontend fills and reads (0 = none).
class RawImage : public Cloneable<RawImage, Graphic> {
public:
    std::uintptr_t texture = 0;
    std::string textureName; // an asset texture shown while `texture` is 0
    // Decoded pixels (a downloaded picture) the frontend uploads and shows while `texture` is 0.
    std::shared_ptr<const PixelImage> pixels;
};

} // namespace engine
