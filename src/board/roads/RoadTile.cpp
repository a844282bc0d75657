/*
 * Lays road pieces on the board's tiles and shows or hides the oil on each. Lay() makes a piece
 * the child of its tile, which OnCreate() finds again by looking up through the parents. From then
 * on the oil follows the two messages, while the surface follows the tile's terrain flag in every
 * late update.
 */
#include "board/roads/RoadTile.h"

#include "board/Board.h"
#include "board/BoardMessages.h"
#include "board/tiles/Zi2GameTile.h"
#include "platform/Random.h"

namespace {

constexpr Vec3 kOverTile{0, 0, -0.01f};
constexpr float kPoofScale = 0.75f;

}  // namespace

std::vector<Handle<SceneObject>> RoadTile::Lay(const RoadLayout& layout, const PerRoadPiece<const Template*>& prefabs) {
    std::vector<Handle<SceneObject>> laid;
    for (const RoadLayout::Placement& placement : layout.pieces) {
        Zi2GameTile* tile = Board::Instance().theMap.GetGameTileNull(placement.tile);
        // A road may run past the board. Those pieces are dropped, so the result can be shorter
        // than the layout.
        if (!tile) continue;
        // Where roads overlap, the later one sets the walls, so it is the one to be seen.
        if (tile->myRoadTile) tile->myRoadTile->DestroyNow();
        tile->myRoadTile = prefabs[placement.piece]->Instantiate(tile->Object());
        tile->myRoadTile->SetLocalPosition(kOverTile);
        // Open sides are written as well as closed ones, which clears walls left by a replaced
        // piece.
        for (Direction side : kDirections) tile->SetWall(side, !IsOpenOn(placement.piece, side));
        laid.push_back(tile->myRoadTile);
    }
    return laid;
}

void RoadTile::OnCreate() {
    m_tile = Object().FindInParents<Zi2GameTile>();
    oilSprite->SetActive(false);
    Listen(kShowOilSprite, &RoadTile::ShowOilSprite);
    Listen(kHideOilSprite, &RoadTile::HideOilSprite);
}

void RoadTile::OnLateUpdate() {
    if (m_tile) surface->SetActive(m_tile->showMyTerrainCube);
}

void RoadTile::SetOily(bool oily) {
    // The poof is made on hiding as well as on showing.
    SceneObject& poof = Board::Instance().assets.poofWhitePrefab->Instantiate(*surface);
    poof.SetLocalScale(kPoofScale);
    poof.SetLocalEuler({0, 0, platform::RandomFloat(0, 360)});
    oilSprite->SetActive(oily);
}
