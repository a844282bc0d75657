#pragma once

#include "engine/Prelude.h"

/// Drifts across the board with the tilt of the device.
class AccelObject final : public Component {
public:
    /// Measures the tilt from how the device was held at the start, rather than from lying flat.
    bool useExperimentalInitialOrientation = false;
    bool shouldFaceMovementDirection = false;
    float maxX = 1.25f;
    float maxY = 0.75f;

private:
    void OnStart() override;
    void OnUpdate() override;

    Quat m_initialOrientation = kNoRotation;
};
