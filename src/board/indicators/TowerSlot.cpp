/*
 * Switches the pictures so that the selected type's alone is active.
 */
#include "board/indicators/TowerSlot.h"

void TowerSlot::SetSelectedTower(TowerType towerType) {
    m_selectedTower = towerType;
    UpdateTowerSprite();
}

void TowerSlot::UpdateTowerSprite() {
    int kind = 0;
    for (SceneObject* picture : towerSprites) {
        // The count also passes empty handles, so later pictures keep their index.
        const bool isSelected = kind++ == ToInt(m_selectedTower) && m_selectedTower != TowerType::None;
        if (picture) picture->SetActive(isSelected);
    }
}
