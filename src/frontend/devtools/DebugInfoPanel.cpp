/*
 * Fills four labels from the board in play and the stored progress each time the panel is enabled,
 * and does not follow later changes; without a board they keep their text.
 */
#include "frontend/devtools/DebugInfoPanel.h"

#include "board/Board.h"
#include "core/GlobalData.h"
#include "core/data/Numbers.h"
#include "progress/PersistentDataManager.h"

void DebugInfoPanel::OnEnable() {
    const Board* board = Board::Find();
    if (!board) return;

    const auto& store = PersistentDataManager::instance();
    const int worldId = board->WorldId();
    levelSlot->SetText(fmt::format("Slot {}", GlobalData::Instance()._currentLevelSlot));
    const bool isChallenge = board->m_isChallengeModeLevel || board->m_isMasteryChallengeModeLevel;
    const int recommended = isChallenge ? store.GetChallengeModeRecommendedUpgradeLevel(worldId)
                                        : store.GetRecommendedUpgradeLevel(worldId);
    levelNum->SetText(fmt::format("Recommended Lev {}", recommended));
    // Shown one higher than it is stored: a stored 0 reads "Upgrade Level 1".
    upgradeLevelText->SetText(
        fmt::format("Upgrade Level {}", SaturatedSum(store.GetTowerUpgradeLevel(worldId, TowerType::Blaster), 1)));
    damageScalarText->SetText(
        fmt::format("Damage {:.2f}", store.GetDamageScalar(*board->def, board->Mode(), TowerType::Blaster)));
}
