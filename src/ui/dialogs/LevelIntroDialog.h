#pragma once

#include "platform/Screen.h"
#include "ui/Filling.h"

/// Before a level: what wins it, how the player's upgrades compare with the advice, and the way into mastery mode.
/// The scene has one for normal play and one for mastery mode, and each leaves out what it does not need.
class LevelIntroDialog final : public Component {
public:
    /// The level then waits, paused, for its play button.
    void OnTappedPlay() const;
    void OnTappedPlayMasteryMode() const;
    static void EnableMasteryMode() { SetMasteryMode(true); }
    static void DisableMasteryMode() { SetMasteryMode(false); }
    static void OnOpenUpgradeDialog();
    static void OnTappedOpenShop();
    static void GiveUpAndQuit();

    Handle<RectTransform> m_woodBG;
    Handle<Text> m_levelLabel;
    Handle<SceneObject> m_winCriteriaSection;
    Handle<SceneObject> m_motto;  // stands in for the criteria when there are none to list
    Handle<SceneObject> m_winCriteriaRoot;
    Handle<Text> m_recommendedTowerUpgradeLevel;
    Handle<Text> m_masteryTowerLevel;
    Handle<SceneObject> m_yourUpgradeLevels;
    Handle<SceneObject> m_availableDefensesRoot;
    Handle<SceneObject> m_shopButton;
    Handle<SceneObject> m_upgradeButton;
    Handle<SceneObject> m_playMasteryModeButton;
    Handle<SceneObject> m_giveUpAndQuitButton;
    Handle<SceneObject> m_upgradeTutorialStuff;
    Handle<SceneObject> m_twistIntroDialog;
    const Template* m_criteriaDisplayPrefab = nullptr;
    const Template* m_towerLevelIconPrefab = nullptr;

private:
    void OnEnable() override;
    void OnUpdate() override { HandleOrientationChange(); }

    static void SetMasteryMode(bool enabled);
    static void UpdateStartingCoins();
    void StartPlaying() const;

    void Fill() const;
    void ShowUpgradeAdvice() const;
    void ShowTowerLevels() const;
    void Restrict() const;
    void ShowWinCriteria() const;
    void HandleOrientationChange();

    platform::ScreenOrientation m_lastScreenOrientation{};
};
