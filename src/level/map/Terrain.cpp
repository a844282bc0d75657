#include "level/map/Terrain.h"

#include "board/Board.h"
#include "board/tiles/MeshCombiner.h"
#include "board/tiles/TerrainCube.h"
#include "board/tiles/Zi2GameTile.h"
#include "level/Shown.h"
#include "level/map/PhaseRecords.h"

namespace {

/// Several changes in a row then cost one merge.
constexpr int kCombineDelayFrames = 2;

}  // namespace

void Terrain::CreateMapTiles() {
    RemoveMapTiles();
    const Zi2LevelDef& def = *m_board.def;
    const Template* prefab = LoadTemplate(fmt::format("GameTiles/{}_GameTilePrefab", NameOf(def.tileset)));
    if (!prefab) return;

    std::vector<Zi2GameTile*> tiles;
    for (int id = 0; id < def.mapWidth * def.mapHeight; ++id) {
        tiles.push_back(&prefab->Instantiate(*m_board.gameTilesGroup).Get<Zi2GameTile>());
        tiles.back()->ID = id;
    }
    m_board.theMap = TileMap(def.mapWidth, def.mapHeight, std::move(tiles));
    for (Zi2GameTile* tile : m_board.theMap) {
        const TileCoords at = tile->GetMyTileCoords();
        tile->Object().SetLocalPosition(m_board.theMap.GetGameTileLocalPos(at.x, at.y));
    }
    UpdateTerrainCubeVisibilityFromDef();
}

void Terrain::RemoveMapTiles() {
    m_board.roruzeGroup->DestroyChildrenNow();
    for (Zi2GameTile* tile : std::exchange(m_board.theMap, {})) tile->Object().DestroyNow();
    m_board.counters.numTowersBuilt = {};
    m_board.Spawn_i = m_board.Spawn_j = m_board.Dest_i = m_board.Dest_j = -1;
}

void Terrain::UpdateTerrainCubeVisibilityFromDef() {
    for (Zi2GameTile* tile : m_board.theMap) {
        const TileCoords at = tile->GetMyTileCoords();
        tile->showMyTerrainCube = TileIsShownFromDef(at.x, at.y);
    }
    UpdateTerrainCubeVisibilityFromCurrent();
}

void Terrain::UpdateTerrainCubeVisibilityFromCurrent() {
    for (const Zi2GameTile* tile : m_board.theMap) {
        const TileCoords at = tile->GetMyTileCoords();
        tile->myTerrainCube->Autotile([&](int dx, int dy) { return TileIsShownFromCurrent(at.x + dx, at.y + dy); });
        // Seen down a gap, the cliffs of the land beyond it would pass for a block of stone.
        SetShown(tile->pitShade, !tile->showMyTerrainCube && TileIsShownFromCurrent(at.x, at.y + 1) &&
                                     TileIsShownFromCurrent(at.x, at.y - 1));
    }
    ShowMapGrid();
}

void Terrain::ShowMapGrid() {
    for (const Zi2GameTile* tile : m_board.theMap) {
        const TileCoords at = tile->GetMyTileCoords();
        tile->myTerrainCube->EnableGroundFace(tile->showMyTerrainCube, enableShowGrid && (at.x + at.y) % 2 == 0, false);
    }
    combineCubeDelayFrames = kCombineDelayFrames;
}

void Terrain::Update() {
    // The combiner finds only pieces that are shown.
    if (combineCubeDelayFrames == 0 || !m_board.gameTilesGroup->IsActiveInScene()) return;
    if (--combineCubeDelayFrames == 0) CombineGameCubeMeshes();
}

void Terrain::CombineGameCubeMeshes() const {
    m_board.gameTilesGroup->Get<MeshCombiner>().CombineMeshes();
}

bool Terrain::TileIsShownFromDef(int i, int j) const {
    return IsShownInPhase(*m_board.def, 0, {i, j});
}

bool Terrain::TileIsShownFromCurrent(int i, int j) const {
    const Zi2GameTile* tile = m_board.theMap.GetGameTileNull(i, j);
    return tile && tile->showMyTerrainCube;
}
