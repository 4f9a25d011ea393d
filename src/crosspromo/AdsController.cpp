/*
 * Gives the creative displays their shared steps: setting text, showing a cached picture and
 * removing the display's game object.
 */
#include "crosspromo/AdsController.h"

#include "crosspromo/CPFileManager.h"
#include "engine/GameObject.h"
#include "engine/RawImage.h"
#include "engine/Text.h"
#include "engine/World.h"

#include <memory>

namespace SDKBundle {

void AdsController::ChangeText(engine::Text* zoneText, const std::string& content) {
    if (zoneText != nullptr) {
        zoneText->text = content;
    }
}

bool AdsController::LoadTextureFromFile(engine::RawImage* image, const std::filesystem::path& path) {
    auto pixels = std::make_shared<engine::PixelImage>();
    // The image is changed only after a successful decode, so on failure it keeps its previous
    // pixels.
    if (image == nullptr || !CPFileManager::LoadImage(*pixels, path)) {
        return false;
    }
    image->pixels = std::move(pixels);
    // White at full opacity replaces whatever colour was set before.
    image->color = glm::vec4(1.0f);
    return true;
}

void AdsController::Close() {
    world().Destroy(gameObject());
}

} // namespace SDKBundle
