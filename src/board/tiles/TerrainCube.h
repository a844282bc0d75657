#pragma once

#include <functional>
#include <vector>

#include "engine/Prelude.h"

/// The block of ground under a tile, in pieces that are switched to suit its neighbours. Up is y + 1.
class TerrainCube final : public Component {
public:
    /// Whether the tile at that offset from this one is shown. (0, 0) is this tile.
    using IsShown = std::function<bool(int dx, int dy)>;

    /// Shows the sides and corners that the neighbours call for, and no top face.
    void Autotile(const IsShown& isShown);
    /// Switches every piece but the alternate top faces.
    void EnableAllParts(bool show);
    /// Shows one top face, or none.
    void EnableGroundFace(bool show, bool isDark, bool isAlternate);
    // The grass of an open side is left undrawn.
    void EnableRandomDetail_Left() { HideGrass(m_edgeGrass_Left); }
    void EnableRandomDetail_Right() { HideGrass(m_edgeGrass_Right); }
    void EnableRandomDetail_Down() { HideGrass(m_edgeGrass_Down); }
    void EnableRandomDetail_Up() { HideGrass(m_edgeGrass_Up); }
    /// Switches every renderer of the cube, whichever pieces are in use.
    void Show(bool show);

    // Only the two main top faces are required.
    Handle<SceneObject> m_groundFace, m_groundFaceDark;
    Handle<SceneObject> m_groundFace2, m_groundFaceDark2;
    Handle<SceneObject> m_leftSide, m_rightSide, m_topSide, m_bottomSide;

    // A corner rounds off two open sides. An outside corner fills the angle between two shown neighbours, on hidden
    // tiles too. A plug ends a side whose run does not meet such an angle.
    Handle<SceneObject> m_corner_UL, m_outsideCorner_UL, m_plug_UL_Left, m_plug_UL_Up;
    Handle<SceneObject> m_corner_UR, m_outsideCorner_UR, m_plug_UR_Right, m_plug_UR_Up;
    Handle<SceneObject> m_corner_LL, m_outsideCorner_LL, m_plug_LL_Left, m_plug_LL_Down;
    Handle<SceneObject> m_corner_LR, m_outsideCorner_LR, m_plug_LR_Right, m_plug_LR_Down;
    std::vector<Handle<SceneObject>> m_edgeGrass_Down, m_edgeGrass_Up, m_edgeGrass_Left, m_edgeGrass_Right;

private:
    static void HideGrass(const std::vector<Handle<SceneObject>>& tufts);
};
