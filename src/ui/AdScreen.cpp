/*
 * Plays the ad that the local mediation network has on screen and reports back how it ended.
 * Update polls the network each frame: a new ad leads to Begin, a vanished one to End, and in
 * between it advances the clock, decides on the reward and redraws. Begin saves the time scale and
 * volume and End restores them, with _showing keeping the two paired. The click handlers work on
 * the same state, and those that finish an ad tell the network first and then call End.
 */
#include "ui/AdScreen.h"

#include "ads/LocalMediationNetwork.h"
#include "engine/AudioListener.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace UiScripts {

namespace {
using SDKBundle::AdType;

void SetActive(engine::GameObject* o, bool active) {
    if (o != nullptr) {
        o->SetActive(active);
    }
}

struct Palette {
    glm::vec4 sky;
    glm::vec4 brick;
    const char* headline;
};

// The house creatives: the same landmark clip in three lights and three lines.
constexpr std::array<Palette, 3> kPalettes{{
    {{0.36f, 0.62f, 0.92f, 1.0f}, {0.78f, 0.36f, 0.22f, 1.0f}, "Build the world's landmarks"},
    {{0.95f, 0.58f, 0.32f, 1.0f}, {0.86f, 0.74f, 0.48f, 1.0f}, "Brick by brick, to the top"},
    {{0.18f, 0.2f, 0.42f, 1.0f}, {0.62f, 0.66f, 0.78f, 1.0f}, "Your crew never sleeps"},
}};
} // namespace

void AdScreen::Update() {
    const SDKBundle::LocalMediationNetwork::ShownAd* ad = network != nullptr ? network->OnScreen() : nullptr;
    if (ad != nullptr && !_showing) {
        // The settings are copied at the start, so later frames depend on the network's pointer
        // only to know that an ad is still up.
        _format = ad->format;
        _length = ad->settings.videoSeconds;
        _endsEarly = ad->settings.endsEarly;
        _creative = ad->creative;
        Begin();
    } else if (ad == nullptr && _showing) {
        End();
        return;
    }
    if (!_showing) {
        return;
    }
    // The video holds while the player is asked whether to close it.
    const bool asking = confirmPanel != nullptr && confirmPanel->ActiveSelf();
    if (!asking && !_ended) {
        // Begin sets the time scale to 0, so scaled time would never advance here. The clamp stops
        // the clock exactly at the length: 14.99 s plus a 0.03 s frame gives 15 for a 15 s video.
        _elapsed = std::min(_length, _elapsed + static_cast<double>(world().time().unscaledDeltaTime));
    }
    if (_format == AdType::REWARDEDVIDEO && !_ended) {
        // Such a video stops halfway, a 20 s one at 10 s, and is dismissed without EarnReward.
        // This test comes before the one for the full length, so skipping to the end of such a
        // video gives no reward either.
        if (_endsEarly && _elapsed >= _length * 0.5) {
            engine::EngineLog().Info("The rewarded video stopped before its end: no reward");
            network->Dismiss();
            End();
            return;
        }
        if (_elapsed >= _length) {
            // Setting _ended closes off this whole block, so the reward is granted once per ad. An
            // open question about closing early has lost its point and is hidden.
            _ended = true;
            network->EarnReward();
            SetActive(confirmPanel, false);
        }
    }
    Draw();
}

// Must not run twice without End between: the second call would save a time scale and volume of 0
// as the values to return to.
void AdScreen::Begin() {
    _showing = true;
    _ended = false;
    _elapsed = 0.0;
    engine::Time& time = world().time();
    _savedTimeScale = time.timeScale;
    time.timeScale = 0.0f;
    _savedVolume = engine::AudioListener::Volume(world());
    engine::AudioListener::SetVolume(world(), 0.0f);
    SetActive(player, true);
    SetActive(confirmPanel, false);
    SetActive(endCard, false);
    // The remainder keeps any creative number inside the table: number 4 of 3 palettes gives index
    // 1.
    const Palette& look = kPalettes[static_cast<std::size_t>(_creative) % kPalettes.size()];
    if (sky != nullptr) {
        sky->color = look.sky;
    }
    for (engine::GameObject* brick : bricks) {
        if (auto* image = brick->GetComponent<engine::Image>()) {
            image->color = look.brick;
        }
    }
    if (headline != nullptr) {
        headline->text = look.headline;
    }
    if (kindText != nullptr) {
        kindText->text = _format == AdType::REWARDEDVIDEO ? "REWARDED VIDEO" : "AD";
    }
    Draw();
}

// Does nothing when no ad is up, so callers need not check and stale saved values are never
// written back. It does not inform the network; that is up to the caller.
void AdScreen::End() {
    if (!_showing) {
        return;
    }
    _showing = false;
    world().time().timeScale = _savedTimeScale;
    engine::AudioListener::SetVolume(world(), _savedVolume);
    SetActive(confirmPanel, false);
    SetActive(endCard, false);
    SetActive(player, false);
}

// Without this, switching the screen off during an ad would leave the game frozen and mute.
void AdScreen::OnDisable() {
    End();
}

void AdScreen::Draw() {
    // A video of zero length counts as full, which avoids dividing by zero.
    const float progress = _length > 0.0 ? static_cast<float>(_elapsed / _length) : 1.0f;
    // Rounded up, so 4.2 s left reads as 5 and 0 appears only once the wait is really over.
    const int left = static_cast<int>(std::ceil(std::max(0.0, _length - _elapsed)));
    if (progressFill != nullptr) {
        progressFill->SetFillAmount(progress);
    }
    const bool rewarded = _format == AdType::REWARDEDVIDEO;
    if (countdownText != nullptr) {
        if (rewarded) {
            countdownText->text = _ended ? "Reward earned!" : "Reward in " + std::to_string(left) + " s";
        } else {
            countdownText->text = left > 0 ? "You can close this ad in " + std::to_string(left) : "";
        }
    }
    // A rewarded video can be closed early at any time (the player is asked first); an
    // interstitial once its wait is over. After the reward, only the end card's button.
    if (closeButton != nullptr) {
        closeButton->gameObject().SetActive(rewarded ? !_ended : left == 0);
    }
    SetActive(endCard, rewarded && _ended);
    DrawCreative(progress);
}

void AdScreen::DrawCreative(float progress) {
    // The tower rises with the video: one brick after another in laying order.
    const auto laid = static_cast<std::size_t>(std::floor(progress * static_cast<float>(bricks.size())));
    // The count of laid bricks is rounded down: half of 9 bricks shows 4, and the last one appears
    // only at full progress.
    for (std::size_t i = 0; i < bricks.size(); ++i) {
        if (bricks[i]->ActiveSelf() != (i < laid)) {
            bricks[i]->SetActive(i < laid);
        }
    }
    if (worker != nullptr) {
        // The worker walks to and fro beside the tower, bringing the next brick.
        const float t = static_cast<float>(_elapsed);
        // Swings between x -470 and -330, about once every two seconds. It follows the ad's clock,
        // so the worker stands still while the close question is open.
        worker->SetAnchoredPosition({-400.0f + std::sin(t * 3.0f) * 70.0f, worker->AnchoredPosition().y});
    }
}

// For an unfinished rewarded video this only opens the question, and the open panel itself is what
// holds the clock in Update.
void AdScreen::OnCloseClick() {
    if (!_showing) {
        return;
    }
    if (_format == AdType::REWARDEDVIDEO && !_ended) {
        SetActive(confirmPanel, true);
        return;
    }
    network->Dismiss();
    End();
}

// Hiding the panel is enough: Update sees it inactive and the clock goes on from where it stopped.
void AdScreen::OnKeepWatchingClick() {
    SetActive(confirmPanel, false);
}

void AdScreen::OnConfirmCloseClick() {
    if (!_showing) {
        return;
    }
    engine::EngineLog().Info("The rewarded video was closed before its end: no reward");
    network->Dismiss();
    End();
}

// Only a rewarded video ever sets _ended, so this has no effect on an interstitial.
void AdScreen::OnContinueClick() {
    if (_showing && _ended) {
        network->Dismiss();
        End();
    }
}

// Only moves the clock; the next Update draws the consequences, reward included.
void AdScreen::SkipToEnd() {
    if (_showing) {
        _elapsed = _length;
    }
}

// Reports a failure in place of a dismissal, then restores time and sound like any other ending.
void AdScreen::FailPlayback() {
    if (_showing) {
        network->FailPlayback();
        End();
    }
}

} // namespace UiScripts
