#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound as the game refers to it. Samples are optional: the mixer may load
// them by name instead.
struct AudioClip {
    std::string name;
    float duration = 0.0f; // seconds
    int sampleRate = 44100;
    int channels = 1;
    std::shared_ptr<const std::vector<float>> samples; // interleaved, -1..1

    static std::shared_ptr<const AudioClip> Make(std::string name, float duration) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::move(name);
        clip->duration = duration;
        return clip;
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

} // namespace engine
