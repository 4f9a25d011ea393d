#pragma once

#include "economy/Money.h"
#include "engine/Behaviour.h"
#include "rewards/WheelPrize.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class FortuneWheelScreen;

// The fortune wheel: a spin turns the wheel six times round plus one entry of the
// sector table, drawn at random, easing in and out over four seconds, and pays what
// the sector it stops on stands for (WheelPrize). The spin control is off while it
// turns. Entries 0 and 360 stop on the same sector, so the boost has twice the chance
// of any other prize.
class FortuneWheelManager : public engine::Behaviour {
public:
    static constexpr float spinSeconds = 4.0f;
    static constexpr float fullTurns = 6.0f * 360.0f;
    static constexpr float sectorDegrees = 60.0f;

    bool _isStarted = false;
    std::vector<float> _sectorsAngles{0.0f, 60.0f, 120.0f, 180.0f, 240.0f, 300.0f, 360.0f};
    float _finalAngle = 0.0f;
    float _startAngle = 0.0f;
    float _currentLerpRotationTime = 0.0f;
    engine::Button* TurnButton = nullptr;
    // The panel's dismiss control, also off while the wheel turns: a spin already paid
    // for with a video ends on the open wheel and pays there.
    engine::Button* closeButton = nullptr;
    // The wheel's object, turned about its z axis.
    engine::GameObject* Circle = nullptr;
    // The two money sectors' amounts: two and three hundredths of the earning upgrade's
    // price, times 100.
    engine::Text* bonusText1 = nullptr;
    engine::Text* bonusText2 = nullptr;
    // The screen the wheel sits on; set by the scene.
    FortuneWheelScreen* screen = nullptr;

    void OnEnable() override;
    void Update() override;

    // Bound to the spin control: spins to an entry drawn from the world's random source.
    void TurnWheel();
    // Spins to entry `index` of the sector table (the developer panel and tests choose).
    void Spin(int index);
    // Writes the two money sectors' labels from the current upgrade price.
    void CalculateBonus();

    // The money sectors' amounts now (zero without a game manager).
    static Money SmallCash();
    static Money LargeCash();
    // A label of a money sector: the mantissa with one decimal, then the suffix ("1.5K",
    // "30.0").
    static std::string BonusLabel(const Money& amount);
    // a^3 (a (6a - 15) + 10) for a = t / 4 s, clamped to 0..1.
    static float Ease(float seconds);
    // The remainder of a division by 360 with the sign of the angle: -2220 gives -60.
    static float StopAngle(float finalAngle);

    // The angle the wheel shows now, in degrees, unwrapped.
    float ShownAngle() const { return _shown; }
    // What the last stop paid (Nothing before the first).
    WheelPrize LastPrize() const { return _lastPrize; }
    int Spins() const { return _spins; }

private:
    void Show(float angle);
    void Grant();

    float _shown = 0.0f;
    WheelPrize _lastPrize = WheelPrize::Nothing;
    int _spins = 0;
};
