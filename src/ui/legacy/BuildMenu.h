#pragma once

#include <vector>

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

/// Offers one kind of tower in the older build menu.
class BuildMenuButton final : public Component {
public:
    void BuildTower() const;

    TowerType towerType = TowerType::Blaster;
};

/// The older build menu, which stands in the world as a child of its tile. It knows nothing of towers that goals
/// unlock.
class BuildMenu final : public Component {
public:
    /// Makes the buttons anew.
    void Show();
    /// The menu destroys itself in as long as it has had to appear.
    void Hide() { disappearing = true; }

    const Template* buttonPrefab = nullptr;  // carries a BuildMenuButton
    float buttonWH = 0;
    float buttonHorizontalBufferDist = 0;
    float rowVertOffset = 0;
    float appearSeconds = 0;

private:
    void OnUpdate() override;

    using Buttons = std::vector<Handle<SceneObject>>;

    void FillRow(Buttons& buttons, int count, int row);
    SceneObject& CreateNextBuildableTowerButton();
    SceneObject& CreateBuildButton(TowerType towerType) const;

    std::vector<TowerType> m_offered;
    int nextBuildableTowerButtonIndex = -1;
    Buttons topRowButtons;
    Buttons bottomRowButtons;
    bool disappearing = false;
    float currentProgress = 0;  // seconds
};
