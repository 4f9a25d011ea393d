#pragma once

namespace SDKBundle {

// Where the user stands on consent to data processing.
enum class GDPRState { CONSENTED = 0, NONCONSENTED = 1, UNKNOWN = 2, NOTCONCERNED = 3 };

// Told when the user has given consent (the bundle root implements it).
class GDPRHandler {
public:
    virtual ~GDPRHandler() = default;
    virtual void GrantGDPRConsent() = 0;
};

// The game's consent listener (the consent gate implements it).
class SDKBundleProtocol {
public:
    virtual ~SDKBundleProtocol() = default;
    virtual void GDPRPopupAccepted() = 0;
};

} // namespace SDKBundle
