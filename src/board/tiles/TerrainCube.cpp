/*
 * Chooses the pieces of a ground block from which of its eight neighbours are shown. Two tables
 * pair each side and each corner with its offset and pieces, so one loop serves all four of a
 * kind. Autotile() first switches the pieces off, then turns on what is needed; the top face is
 * chosen separately, by EnableGroundFace(), and has to be set after it.
 */
#include "board/tiles/TerrainCube.h"

#include "engine/render/MeshRenderer.h"

namespace {

using Piece = Handle<SceneObject> TerrainCube::*;

struct Side {
    int dx, dy;
    Piece wall;
    std::vector<Handle<SceneObject>> TerrainCube::*grass;
    void (TerrainCube::*enableRandomDetail)();
};

constexpr Side kSides[] = {
    {-1, 0, &TerrainCube::m_leftSide, &TerrainCube::m_edgeGrass_Left, &TerrainCube::EnableRandomDetail_Left},
    {+1, 0, &TerrainCube::m_rightSide, &TerrainCube::m_edgeGrass_Right, &TerrainCube::EnableRandomDetail_Right},
    {0, -1, &TerrainCube::m_bottomSide, &TerrainCube::m_edgeGrass_Down, &TerrainCube::EnableRandomDetail_Down},
    {0, +1, &TerrainCube::m_topSide, &TerrainCube::m_edgeGrass_Up, &TerrainCube::EnableRandomDetail_Up},
};

struct Corner {
    int dx, dy;
    Piece corner, outsideCorner, plugAlongX, plugAlongY;
};

using Cube = TerrainCube;
constexpr Corner kCorners[] = {
    {-1, +1, &Cube::m_corner_UL, &Cube::m_outsideCorner_UL, &Cube::m_plug_UL_Left, &Cube::m_plug_UL_Up},
    {+1, +1, &Cube::m_corner_UR, &Cube::m_outsideCorner_UR, &Cube::m_plug_UR_Right, &Cube::m_plug_UR_Up},
    {-1, -1, &Cube::m_corner_LL, &Cube::m_outsideCorner_LL, &Cube::m_plug_LL_Left, &Cube::m_plug_LL_Down},
    {+1, -1, &Cube::m_corner_LR, &Cube::m_outsideCorner_LR, &Cube::m_plug_LR_Right, &Cube::m_plug_LR_Down},
};

// Most pieces are optional, and a missing one is skipped.
void Switch(SceneObject* piece, bool on) {
    if (piece) piece->SetActive(on);
}

}  // namespace

void TerrainCube::Autotile(const IsShown& isShown) {
    EnableAllParts(false);
    const bool shown = isShown(0, 0);
    for (const Side& side : kSides) {
        // A wall stands only where a shown tile borders a hidden one.
        if (!shown || isShown(side.dx, side.dy)) continue;
        Switch(this->*side.wall, true);
        (this->*side.enableRandomDetail)();
    }
    for (const Corner& corner : kCorners) {
        const bool alongX = isShown(corner.dx, 0);
        const bool alongY = isShown(0, corner.dy);
        const bool diagonal = isShown(corner.dx, corner.dy);
        // This does not ask whether the tile itself is shown, so a hidden tile can get the piece
        // too.
        Switch(this->*corner.outsideCorner, alongX && alongY && !diagonal);
        Switch(this->*corner.plugAlongX, shown && !alongX && !diagonal);
        Switch(this->*corner.plugAlongY, shown && !alongY && !diagonal);
        // Where the corner is on, both plugs are on as well: a shown tile with no shown neighbours
        // gets four walls, four corners and eight plugs. A shown diagonal rules out all four
        // pieces of that corner.
        Switch(this->*corner.corner, shown && !alongX && !alongY && !diagonal);
    }
}

void TerrainCube::EnableAllParts(bool show) {
    Switch(m_groundFace, show);
    Switch(m_groundFaceDark, show);
    for (const Side& side : kSides) {
        Switch(this->*side.wall, show);
        for (SceneObject* tuft : this->*side.grass) Switch(tuft, show);
    }
    for (const Corner& corner : kCorners) {
        for (Piece piece : {corner.corner, corner.outsideCorner, corner.plugAlongX, corner.plugAlongY})
            Switch(this->*piece, show);
    }
}

void TerrainCube::EnableGroundFace(bool show, bool isDark, bool isAlternate) {
    // The alternate faces count only as a pair; if either is missing, the main ones are used.
    const bool alternate = isAlternate && m_groundFace2 && m_groundFaceDark2;
    Switch(m_groundFace, show && !isDark && !alternate);
    Switch(m_groundFaceDark, show && isDark && !alternate);
    Switch(m_groundFace2, show && !isDark && alternate);
    Switch(m_groundFaceDark2, show && isDark && alternate);
}

void TerrainCube::Show(bool show) {
    // Works on the renderers, not the objects, so the choice of pieces made by Autotile() is kept.
    for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>(Search::All)) renderer->SetEnabled(show);
}

void TerrainCube::HideGrass(const std::vector<Handle<SceneObject>>& tufts) {
    // With its renderer off, a tuft stays unseen even if EnableAllParts() switches its object on.
    for (const SceneObject* tuft : tufts) tuft->Get<MeshRenderer>().SetEnabled(false);
}
