#pragma once

#include "core/data/Vocabulary.h"
#include "ui/menus/TileMenu.h"

/// The menu over a free tile, with a button for every kind of tower that may be built now.
class Zi2BuildMenu final : public TileMenu {
public:
    /// Degrees: the icons of a row turn in towards its middle.
    static float CalcStartingRotation(int index, int numTopRowButtons, int numBottomRowButtons);

    Handle<RectTransform> m_topRowContainer;
    Handle<RectTransform> m_bottomRowContainer;
    Handle<SceneObject> m_topRowDarkener;
    Handle<SceneObject> m_bottomRowDarkener;
    const Template* m_buildButtonPrefab = nullptr;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    /// A request while the menu is open closes it.
    void HandleShowBuildMenu(int i, int j);
    void HandleHideBuildMenu() { Close(); }

    void CreateBuildButton(TowerType towerType, bool isTopRow, float startingRotation) const;
    void ArrangeRows() const;
    void UpdatePosition();

    int m_numTopRowButtons = 1;
    int m_numBottomRowButtons = 0;
};
