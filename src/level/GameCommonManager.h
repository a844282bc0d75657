#pragma once

#include <functional>

#include "level/Shown.h"

class ARSession;

/// The dialogs of one way of playing a level.
struct ModeDialogs {
    Handle<SceneObject> pauseMenuDialog;
    Handle<SceneObject> gameOverWinDialog;
    Handle<SceneObject> gameOverLoseDialog;
    /// Fills the win dialog in and shows it.
    std::function<void(int numStarsEarned)> ShowWinDialog = [](int) {};
};

/// The objects of the game scene that the level shows and hides. The scene sets them; any may be left empty.
/// What board objects need of the scene is in BoardAssets and BoardView.
class GameCommonManager final : public Component {
public:
    /// Those of the running level's mode.
    const ModeDialogs& CurrentDialogs() const;
    /// Whether a dialog or tutorial other than a pause menu has the player's attention.
    bool IsAnyDialogShown() const;

    void ActivateNormalCamera() const;
    void ActivateARCamera() const;
    /// Makes the board ignore the next press.
    static void DisableOldInputForOneClick();

    ModeDialogs normal;
    ModeDialogs challengeMode;
    ModeDialogs masteryChallengeMode;
    ModeDialogs masteryMode;  // give it the lose dialog of `normal`
    Handle<SceneObject> restartConfirmationDialog;
    Handle<SceneObject> m_levelIntroDialog;
    Handle<SceneObject> m_masteryModeLevelIntroDialog;

    Handle<SceneObject> m_tutorial_howToBuild;
    Handle<SceneObject> m_tutorial_howToUpgrade;
    Handle<SceneObject> m_tutorial_howToTarget;
    Handle<SceneObject> m_tutorial_heartBomb;

    InBothLayouts playButtons;
    InBothLayouts pauseButtons;
    InBothLayouts x1Buttons;  // shown while the speed is normal
    InBothLayouts x2Buttons;  // shown while it is double
    InBothLayouts pausedTexts;
    InBothLayouts waveNumberTexts;  // each carries a Text
    InBothLayouts challengeModeUsePowerUpButtons;

    Handle<SceneObject> m_normalLights;
    Handle<SceneObject> m_cloudBG;
    Handle<SceneObject> m_ocean_world4;
    Handle<SceneObject> m_ocean_world4_ar;

    Handle<ARSession> m_arSession;
    Handle<SceneObject> m_arWorldAnchor;  // things fall along its forward axis
    Handle<SceneObject> m_arCameras;
    Handle<SceneObject> m_arLights;
    Handle<SceneObject> m_arAdjustmentUI;
    Handle<SceneObject> m_arLearningText;
    Handle<SceneObject> m_scanningEffect_NoSurface;
    Handle<SceneObject> m_scanningEffect_Surface;
    Handle<SceneObject> m_arOkButton;

private:
    void OnStart() override { ActivateNormalCamera(); }
    void OnUpdate() override;

    void SwitchCameras(bool toAR) const;
};
