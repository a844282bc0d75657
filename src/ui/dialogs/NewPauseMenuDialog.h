#pragma once

#include "platform/Screen.h"
#include "ui/Filling.h"

/// The pause menu of each mode, and the twist intro. An instance leaves out the texts that it does not need.
class NewPauseMenuDialog final : public Component {
public:
    /// Only hides the dialog: the level stays paused.
    void ResumeGame() const { Object().SetActive(false); }
    static void RestartLevel();
    static void QuitGame();
    /// Both ask first.
    static void GiveUpAndQuitChallengeMode();
    static void GiveUpAndQuitMasteryChallengeMode();
    /// For a run of either kind. It does nothing during a phase change, which a snapshot cannot hold.
    static void SaveAndQuitChallengeMode();
    static void SetTargetFPS(int targetFPS) { platform::SetTargetFrameRate(targetFPS); }

    Handle<RectTransform> m_woodBG;
    Handle<Text> m_actualLevel;
    Handle<Text> m_challengeModeLevelNumber;
    Handle<Text> m_challengeModeTotalStars;
    Handle<Text> m_towerUpgradeLevel;
    Handle<SceneObject> m_twistSubPanel;
    Handle<SceneObject> m_twistDisplayArea;

private:
    void OnEnable() override;
    void OnUpdate() override { HandleOrientationChange(); }

    static void ActuallyGiveUpAndQuitChallengeMode(bool confirmed);
    void ShowTwists() const;
    void ShowRun() const;
    void HandleOrientationChange();

    platform::ScreenOrientation m_lastScreenOrientation{};
};
