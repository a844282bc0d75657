#pragma once

#include "engine/Prelude.h"
#include "engine/animation/Curve.h"
#include "platform/Screen.h"

/// Bobs along a curve, from a random point of it.
class LevelIslandHover final : public Component {
public:
    Curve m_hoverCurve;
    float m_speed = 0.01f;  // progress a second
    float m_magnitude = 1;
    // An animated axis of the local position is set, not added to.
    bool m_animateX = true;
    bool m_animateY = false;
    bool m_animateZ = false;

    /// The way the screen was last turned, as the island strip announced it while this was enabled.
    platform::ScreenOrientation m_screenOrientation = platform::ScreenOrientation::Unknown;

private:
    void OnEnable() override;
    void OnUpdate() override;

    void HandleOrientationChanged(platform::ScreenOrientation orientation);

    void Apply() const;

    float m_progress = 0;
};
