#pragma once

#include "engine/Prelude.h"

/// Shakes its object when a heart bomb goes off. The object rests at local position zero.
class CameraShaker final : public Component {
public:
    void StartShake() { m_remainingShakeTime = m_shakeDuration; }

    float m_shakeDuration = 0.3f;    // seconds
    float m_shakeAmplitude = 0.04f;  // world units

private:
    void OnEnable() override;
    void OnUpdate() override;

    float m_remainingShakeTime = 0;
};
