/*
 * Fills in a tower's picture and level, and lights arrows by comparing that level with the
 * recommended one.
 */
#include "ui/dialogs/TowerLevelIcon.h"

#include "board/Board.h"
#include "core/balance/TowerData.h"
#include "core/data/Numbers.h"
#include "engine/widgets/Image.h"
#include "progress/PersistentDataManager.h"

void TowerLevelIcon::Setup(TowerType towerType) const {
    const PersistentDataManager& store = PersistentDataManager::instance();
    const Board& board = Board::Instance();
    const int level = SaturatedSum(store.GetTowerUpgradeLevel(board.WorldId(), towerType), 1);
    const int lead = SaturatedSum(level, -store.GetRecommendedUpgradeLevel(board.WorldId(), board.Mode()));

    SetPicture(*m_towerIcon, TowerIconPath(towerType));
    SetText(m_towerLevel, std::to_string(level));
    // A lead of 2 lights the first two green arrows and no red one; a lead of -6 lights all four
    // red ones.
    for (int i = 0; i < kMaxArrows; ++i) {
        m_greenArrows[i]->SetActive(lead > i);
        m_redArrows[i]->SetActive(-lead > i);
    }
}
