#pragma once

#include "engine/Prelude.h"

class Zi2Rozed;

/// Lifts and spins a rozed while the giant UFO or the whirlwind has it, and sets it down afterwards.
class RozedPlatter {
public:
    static constexpr float kWhirlwindHoldTime = 2;  // seconds that the whirlwind holds a rozed after its period

    explicit RozedPlatter(Zi2Rozed& rozed) : m_rozed(rozed) {}

    void Update(float seconds);
    /// Shows the UFO's drain for that long.
    void ShowUFOSplat(float seconds);
    void ApplyWhirlwindEffect(float effectTime) { m_whirlwindEffectSecondsRemaining = effectTime; }
    bool IsHeldByWhirlwind() const { return m_whirlwindEffectSecondsRemaining > 0; }

    Handle<SceneObject> m_UFOWhirlwindSpinPlatter;
    float m_UFOMaxHeight = 0;
    float m_UFOUpSpeed = 0;    // units per second
    float m_UFODownSpeed = 0;  // units per second
    float m_UFOSpinSpeed = 0;  // degrees per second

    float UFOSplatTimer = 0;
    float m_whirlwindEffectSecondsRemaining = 0;

private:
    void ShowWhirlwindEffect();
    bool TooCloseToOtherWhirlwind() const;
    void LiftAndSpin(float seconds);
    void SetDown(float seconds);

    Zi2Rozed& m_rozed;
    Handle<SceneObject> myUFOSplat;
    Handle<SceneObject> m_myWhirlwindEffect;
    bool m_isAtRest = true;
};
