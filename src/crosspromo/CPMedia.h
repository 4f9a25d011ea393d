#pragma once

#include <functional>
#include <string>

namespace SDKBundle {

enum class MediaType { media_video = 0, media_image = 1, media_unknown = 2 };

MediaType MediaFromString(const std::string& mediaName);

// A media file of an ad; it learns its local path once the file is in the cache.
class CPMedia {
public:
    virtual ~CPMedia() = default;

    MediaType Type = MediaType::media_unknown;
    std::string Url;
    std::string Path;
    std::function<void()> Callback;

    // Stores the path, then tells the ad.
    void SetPath(const std::string& path) {
        Path = path;
        if (Callback) {
            Callback();
        }
    }
    bool IsReady() const { return !Path.empty(); }
};

// The looping square video with its texts.
class SquareVideo : public CPMedia {
public:
    std::string CallToAction;
    std::string VideoTitle;
    std::string AppName;
    bool UrgentStamp = false;
};

// A still picture with the promoted app's name.
class Native : public CPMedia {
public:
    std::string AppName;
};

// The full-screen creative.
class Interstitial : public CPMedia {};

} // namespace SDKBundle
