#pragma once

#include "engine/GraphicsQuality.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the game asked of the device's vibration and haptic services. Desktops
// have neither, so the requests are only recorded (tests and the debug console
// read them).
struct FeedbackRequest {
    enum class Kind { Vibration, Impact, Notification };
    Kind kind;
    int value; // milliseconds for a vibration, the style number for haptics
};

// The device as the game sees it: region, screen sleep, feedback, low-memory
// warnings and graphics quality.
class Device {
public:
    // Region from the environment's locale (LC_ALL, LC_MESSAGES, LANG).
    Device();

    // Two upper-case letters, "US" when the locale names no territory.
    const std::string& Region() const { return _region; }
    // For --region: two letters of either case; anything else is refused.
    bool SetRegion(std::string_view code);
    // Two ASCII letters, either case.
    static bool IsRegionCode(std::string_view code);
    // "de_AT.UTF-8" -> "AT"; nothing for "C", "POSIX", "en" or garbage.
    static std::optional<std::string> RegionFromLocale(std::string_view locale);
    static std::string DetectRegion();

    // Kept for the frontend to apply.
    void SetKeepScreenAwake(bool on) { _keepAwake = on; }
    bool KeepScreenAwake() const { return _keepAwake; }

    void Vibrate(int milliseconds) { _feedback.push_back({FeedbackRequest::Kind::Vibration, milliseconds}); }
    void HapticImpact(int style) { _feedback.push_back({FeedbackRequest::Kind::Impact, style}); }
    void HapticNotification(int style) { _feedback.push_back({FeedbackRequest::Kind::Notification, style}); }
    const std::vector<FeedbackRequest>& Feedback() const { return _feedback; }
    void ClearFeedback() { _feedback.clear(); }

    // Listeners run on the main thread, in the order they were added.
    int AddLowMemoryListener(std::function<void()> listener);
    void RemoveLowMemoryListener(int id);
    // Raised by the platform, the debug key or a test.
    void RaiseLowMemory();

    GraphicsQuality& Quality() { return _quality; }
    const GraphicsQuality& Quality() const { return _quality; }

private:
    std::string _region;
    bool _keepAwake = false;
    std::vector<FeedbackRequest> _feedback;
    std::map<int, std::function<void()>> _lowMemoryListeners;
    int _nextListener = 1;
    GraphicsQuality _quality;
};

} // namespace engine
