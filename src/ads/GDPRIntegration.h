#pragma once

#include "ads/GDPRState.h"
#include "engine/Behaviour.h"

#include <string>

namespace SDKBundle {

// The game's consent gate in the first scene: shows the consent popup to a player in a
// consent region who has not accepted yet, and opens the next scene once consent is
// settled (at once for everyone else).
class GDPRIntegration : public engine::Behaviour, public SDKBundleProtocol {
public:
    static GDPRIntegration* Instance;
    ~GDPRIntegration() override;

    // Scene value: the scene opened once consent is settled.
    std::string nextScene = "singletonScene";

    void Awake() override;
    void Start() override;

    // Not accepted yet and the device's region is a consent region.
    bool ShouldAskConsent() const;
    void GDPRPopupAccepted() override;
    // The popup is up and waiting for the player.
    bool Waiting() const { return _waiting; }

private:
    bool _waiting = false;
};

} // namespace SDKBundle
