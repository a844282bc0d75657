#include "level/map/Terrain.h"

#include <queue>

#include "board/Board.h"
#include "board/tiles/MeshCombiner.h"
#include "board/tiles/TerrainCube.h"
#include "board/tiles/Zi2GameTile.h"
#include "core/data/Grid.h"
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
    }
    ShadeClosedGaps();
    ShowMapGrid();
}

// The camera looks up the board from below it and from high above: down a gap it sees the cliff of the land beyond
// (y + 1) over the lip of the land before it (y - 1), between the land on its left and right (x - 1, x + 1). Those
// four sides are the ones from which it is seen; land that meets it only at a corner bounds nothing in the picture.
// Where all four are land, or gaps closed in themselves, the cliffs down it would pass for a block of stone, so it
// is shaded as a pit. Where the open sky reaches one of them, beyond the board's edge or through other gaps, the sky
// runs into the gap in the picture: it is a notch or a channel of sky, and shows the sky.
void Terrain::ShadeClosedGaps() const {
    const TileMap& map = m_board.theMap;
    Grid<bool> open(map.width(), map.height());
    std::queue<TileCoords> frontier;
    const auto reach = [&](TileCoords at) {
        if (!map.Contains(at.x, at.y) || open(at.x, at.y) || TileIsShownFromCurrent(at.x, at.y)) return;
        open(at.x, at.y) = true;
        frontier.push(at);
    };
    for (int x = 0; x < map.width(); ++x) {
        reach({x, 0});
        reach({x, map.height() - 1});
    }
    for (int y = 0; y < map.height(); ++y) {
        reach({0, y});
        reach({map.width() - 1, y});
    }
    for (; !frontier.empty(); frontier.pop()) {
        for (Direction side : kDirections) reach(frontier.front().Step(side));
    }
    for (const Zi2GameTile* tile : map) {
        const TileCoords at = tile->GetMyTileCoords();
        SetShown(tile->pitShade, !tile->showMyTerrainCube && !open(at.x, at.y));
    }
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
