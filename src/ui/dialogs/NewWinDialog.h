#pragma once

#include <array>

#include "level/play/LevelEnd.h"
#include "ui/Filling.h"

class StarAnimation;

/// Shows the stars of a won level and the loot that the win paid.
class NewWinDialog final : public Component {
public:
    void Show(int numStarsEarned);

    static void QuitGame();
    void StartNextChallengeModeLevel() const;
    void StartNextMasteryChallengeModeLevel() const;

    Handle<StarAnimation> m_starAnimation;
    Handle<SceneObject> m_oneStarWinEffect;
    Handle<SceneObject> m_twoStarWinEffect;
    Handle<SceneObject> m_threeStarWinEffect;
    /// Holds the trays, each of which shows half of the loot.
    Handle<SceneObject> m_loot;
    std::array<Handle<SceneObject>, LevelEnd::kLootTrays> m_lootTrayRT;
    const Template* m_currencyDisplayPrefab = nullptr;

    bool m_isChallengeModeDialog = false;
    Handle<Text> m_challengeModeLevelNumber;
    Handle<Text> m_challengeModeTotalStars;

    bool m_isMasteryModeDialog = false;
    Handle<SceneObject> m_masteredText;
    Handle<SceneObject> m_notMasteredText;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// What the win paid into each tray, which the stars shown can have outgrown since.
    void ShowLoot(int amount) const;
    void ShowRun();

    int m_shownStars = 0;  // 4 for a mastered level
    int challengeModeNumStarsEarnedSoFar = 0;
};
