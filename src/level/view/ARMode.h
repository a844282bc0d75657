#pragma once

#include "engine/Prelude.h"

namespace engine {
class Slider;
}
class Zi2GameManager;

/// Augmented reality: off, then placing the board on a surface, then playing on it. The game is left paused.
class ARMode {
public:
    explicit ARMode(Zi2GameManager& game) : m_game(game) {}

    void EnableAR(bool enable);
    /// While targeting, the board follows the surface under the middle of the screen.
    void EnableARTargetingMode(bool enable);
    bool IsTargeting() const { return m_arTargetingModeEnabled; }
    /// Shows the board and the confirm button, or else the hint to keep looking.
    void ShowScanResult(bool foundSurface) const;
    void EnableARDebug(bool enable) const;
    void ResetARSettings() const;
    /// Leaves the board where it is, and brings the level's interface back.
    void FinalizeARAdjustments();

    // Set by the scene.
    Handle<Slider> m_arRotationSlider;
    Handle<Slider> m_arZoomSlider;
    // Only a developer's scene has these two.
    Handle<Slider> m_arHeightSlider;
    Handle<SceneObject> m_arDebugStuff;

private:
    Zi2GameManager& m_game;
    bool m_arTargetingModeEnabled = false;
    bool alreadyShowedSafetyWarning = false;
};
