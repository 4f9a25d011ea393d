#pragma once

#include "engine/Behaviour.h"

#include <filesystem>
#include <string>

namespace engine {
class Button;
class RawImage;
class Text;
} // namespace engine

namespace SDKBundle {

// What the three creative displays share: a title, a picture from the cache, and a close
// control so that a creative on screen can always be dismissed.
class AdsController : public engine::Behaviour {
public:
    engine::Text* title = nullptr;
    engine::Button* closeBtn = nullptr;

    static void ChangeText(engine::Text* zoneText, const std::string& content);
    // Decodes the cached file into the image; false (nothing shown) when it is missing or broken.
    static bool LoadTextureFromFile(engine::RawImage* image, const std::filesystem::path& path);
    // Removes the display.
    void Close();
};

} // namespace SDKBundle
