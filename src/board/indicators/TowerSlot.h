#pragma once

#include <vector>

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

/// Shows the picture of one kind of tower, or none.
class TowerSlot final : public Component {
public:
    void SetSelectedTower(TowerType towerType);
    void OnTap() { SetSelectedTower(TowerType::None); }
    TowerType selectedTower() const { return m_selectedTower; }

    std::vector<Handle<SceneObject>> towerSprites;  // by TowerType

private:
    void OnStart() override { OnTap(); }
    void UpdateTowerSprite();

    TowerType m_selectedTower = TowerType::None;
};
