/*
 * Animates a graphic's fill amount, colour or alpha by handing getter and setter closures to the
 * generic tween functions. The closures hold a raw pointer, so the graphic's lifetime token is
 * passed along with them.
 */
#include "engine/UiTweens.h"

#include "engine/Image.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace engine {

Tween& DoFillAmount(Image& image, float to, float duration) {
    Image* target = &image;
    return DoFloat(
        image.world().tweens(), target, image.GetLifetime().Watch(), [target] { return target->FillAmount(); },
        [target](float v) { target->SetFillAmount(v); }, to, duration);
}

Tween& DoColor(Graphic& graphic, const glm::vec4& to, float duration) {
    Graphic* target = &graphic;
    return DoColor(
        graphic.world().tweens(), target, graphic.GetLifetime().Watch(), [target] { return target->color; },
        [target](const glm::vec4& c) { target->color = c; }, to, duration);
}

// The setter writes alpha alone, so red, green and blue can change meanwhile without being
// overwritten.
Tween& DoFade(Graphic& graphic, float alpha, float duration) {
    Graphic* target = &graphic;
    return DoFloat(
        graphic.world().tweens(), target, graphic.GetLifetime().Watch(), [target] { return target->color.a; },
        [target](float a) { target->color.a = a; }, alpha, duration);
}

} // namespace engine
