#pragma once

#include <string>

namespace SDKBundle {

class CPDisplayNative;
class CPDisplaySquare;

// What the kit tells its host. Every slot does nothing unless the host overrides it.
class IPublicCallbacks {
public:
    virtual ~IPublicCallbacks() = default;
    virtual void CPKitInitialized() {}
    virtual void CPKitFailedInitialized() {}
    virtual void InterstitialReady() {}
    virtual void SquareVideoReady() {}
    virtual void NativeAdReady() {}
    virtual void InterstitialStart() {}
    virtual void InterstitialShown() {}
    virtual void SquareVideoReceived(CPDisplaySquare& /*squareInfos*/) {}
    virtual void NativeAdReceived(CPDisplayNative& /*nativeInfos*/) {}
    virtual void InterstitialFailed(const std::string& /*placement*/) {}
    virtual void SquareVideoFailed(const std::string& /*placement*/) {}
    virtual void NativeAdFailed(const std::string& /*placement*/) {}
    // A media download gave up after its retries.
    virtual void MediaFailed(const std::string& /*url*/, const std::string& /*reason*/) {}
};

} // namespace SDKBundle
