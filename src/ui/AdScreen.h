#pragma once

#include "ads/AdType.h"
#include "engine/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace SDKBundle {
class LocalMediationNetwork;
}

namespace UiScripts {

// What the player sees of an ad: the full-screen player of the local ad network. A
// rewarded video runs its countdown and grants the reward only at its end; its close
// control asks first and ends it without the reward. An interstitial can be closed once
// its short wait is over. While an ad is up, game time stands still and the sound is
// muted; both come back as they were. The countdown runs on the real clock.
class AdScreen : public engine::Behaviour {
public:
    // The network whose ad is on screen (wired by the scene).
    SDKBundle::LocalMediationNetwork* network = nullptr;

    engine::GameObject* player = nullptr;
    engine::Text* kindText = nullptr;
    engine::Text* countdownText = nullptr;
    engine::Image* progressFill = nullptr;
    engine::Button* closeButton = nullptr;
    engine::GameObject* confirmPanel = nullptr;
    engine::Button* keepWatchingButton = nullptr;
    engine::Button* confirmCloseButton = nullptr;
    engine::GameObject* endCard = nullptr;
    engine::Button* continueButton = nullptr;
    // The house creative: the sky, the tower's bricks in laying order, the worker and
    // the headline. The colours change with the creative's number.
    engine::Image* sky = nullptr;
    std::vector<engine::GameObject*> bricks;
    engine::RectTransform* worker = nullptr;
    engine::Text* headline = nullptr;

    void Update() override;
    void OnDisable() override;

    void OnCloseClick();
    void OnKeepWatchingClick();
    void OnConfirmCloseClick();
    void OnContinueClick();

    // For the headless runner, which plays ads at once: the video reaches its end, or
    // the network fails to play it on.
    void SkipToEnd();
    void FailPlayback();

    bool Showing() const { return _showing; }
    SDKBundle::AdType Format() const { return _format; }
    double Elapsed() const { return _elapsed; }
    double Length() const { return _length; }

private:
    void Begin();
    void End();
    void Draw();
    void DrawCreative(float progress);

    bool _showing = false;
    bool _ended = false;
    SDKBundle::AdType _format = SDKBundle::AdType::INTERSTITIAL;
    double _elapsed = 0.0;
    double _length = 0.0;
    bool _endsEarly = false;
    int _creative = 0;
    float _savedTimeScale = 1.0f;
    float _savedVolume = 1.0f;
};

} // namespace UiScripts
