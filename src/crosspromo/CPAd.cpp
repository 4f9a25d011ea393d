/*
 * Converts the feed's media and format names to enums and back, and holds one ad's display count
 * and media link. AddDisplay and ResetDisplayCycle change the count together with the date its
 * cycle began; a finished media reports through MediaReady to the ad's own callback.
 */
#include "crosspromo/CPAd.h"

#include "crosspromo/CPDateHandler.h"
#include "crosspromo/CPLog.h"

namespace SDKBundle {

MediaType MediaFromString(const std::string& mediaName) {
    if (mediaName == "video") {
        return MediaType::media_video;
    }
    if (mediaName == "image") {
        return MediaType::media_image;
    }
    return MediaType::media_unknown;
}

CPAdFormat GetFormatFromString(const std::string& source) {
    if (source == "square") {
        return CPAdFormat::square;
    }
    if (source == "interstitial") {
        return CPAdFormat::interstitial;
    }
    if (source == "native") {
        return CPAdFormat::native;
    }
    return CPAdFormat::unknown;
}

const char* GetStringFromFormat(CPAdFormat format) {
    switch (format) {
    case CPAdFormat::square:
        return "square";
    case CPAdFormat::interstitial:
        return "interstitial";
    case CPAdFormat::native:
        return "native";
    case CPAdFormat::unknown:
        break;
    }
    return "unknown";
}

// The media stores a plain pointer to this ad, so the ad must stay at its address while the media
// can call back. A null media is accepted.
void CPAd::SetMedia(std::shared_ptr<CPMedia> media) {
    AdMedia = std::move(media);
    if (AdMedia) {
        AdMedia->Callback = [this] { MediaReady(); };
    }
}

// The date is stamped before the count leaves 0, so it marks the first display of the cycle and
// later displays leave it alone.
void CPAd::AddDisplay() {
    if (DisplayNumber == 0) {
        FirstDisplayDate = CPDateHandler::CurrentDate();
    }
    ++DisplayNumber;
}

void CPAd::ResetDisplayCycle() {
    DisplayNumber = 0;
    FirstDisplayDate = CPDateHandler::MinValueDate();
}

std::optional<CPAdPlacementLinks> CPAd::LinksForPlacement(const std::string& placement) const {
    auto it = Placements.find(placement);
    if (it == Placements.end()) {
        CPLog::LogError("Placement : " + placement +
                        " is unknown, unable to return corresponding tracking links");
        return std::nullopt;
    }
    return it->second;
}

// Does nothing until a callback is set.
void CPAd::MediaReady() {
    if (Callback) {
        Callback(*this);
    }
}

} // namespace SDKBundle
