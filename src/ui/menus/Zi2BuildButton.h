#pragma once

#include "core/data/Vocabulary.h"
#include "ui/menus/TileMenuButton.h"

/// Offers one kind of tower in the build menu. Of kind None, it says that a tower here would block the path.
class Zi2BuildButton final : public TileMenuButton {
public:
    void Init(TowerType towerType, std::string_view iconPath, float startingRotation);
    /// Builds on the tile that was pressed last.
    void OnTap() const;

    TowerType towerType() const { return m_towerType; }

    Handle<SceneObject> myTwistLabel;

private:
    void OnUpdate() override { UpdateAppearance(); }

    void UpdateAppearance();
    bool IsAtTwistLimit() const;
    Task RotateIn(float startingRotation, float rotateSpeed);

    TowerType m_towerType = TowerType::None;
};
