/*
 * Sets the board's spawn and destination tiles, lays the roads and walls the doors so that they
 * open onto a road. The order matters: door walls are worked out from the road tiles and their
 * walls, so laying roads ends with them, and rebuilding first strips the old pieces and then lays
 * everything again. The spawn tile must be set before that, because the default door is recognised
 * by its coordinates.
 */
#include "level/map/DoorsAndRoads.h"

#include <algorithm>

#include "board/Board.h"
#include "board/doodads/SpawnSpot.h"
#include "board/roads/Zi2RoruzeOpenPath.h"
#include "board/roads/Zi2RoruzePath.h"
#include "level/map/TileContents.h"

namespace {

/// `eInvalid` opens every side.
void OpenOnly(Zi2GameTile& tile, Direction open) {
    for (Direction side : kDirections) tile.SetWall(side, open != Direction::eInvalid && side != open);
}

}  // namespace

void DoorsAndRoads::SetSpawnTile(int i, int j, Direction openDirection) const {
    Zi2GameTile* tile = m_board.theMap.GetGameTileNull(i, j);
    if (!tile) return;
    m_board.Spawn_i = i;
    m_board.Spawn_j = j;
    OpenOnly(*tile, openDirection);

    // The old door goes before the setting is tested, so a level without a default door still gets
    // its spawn tile and walls but no door.
    if (m_board.myDoor) m_board.myDoor->DestroyNow();
    if (m_board.def->m_disableDefaultDoor) return;
    m_board.myDoor = m_board.assets.theDoorPrefab->Instantiate(tile->Object());
    m_board.myDoor->Get<Zi2Obstacle>().SetHealth(m_board.def->doorHP);
    tile->myObstacle = m_board.myDoor;
}

void DoorsAndRoads::SetDestTile(int i, int j, Direction incomingDirection) const {
    const TileMap& map = m_board.theMap;
    // Each axis falls back on its own: on a map 10 wide, i = 10 becomes 0 while a valid j is kept.
    m_board.Dest_i = i < map.width() ? i : 0;
    m_board.Dest_j = j < map.height() ? j : 0;
    // The side left open is the one opposite to the given direction.
    OpenOnly(map.GetGameTile(m_board.Dest_i, m_board.Dest_j), Opposite(incomingDirection));
}

void DoorsAndRoads::LayRoads() {
    const Zi2LevelDef& def = *m_board.def;
    const Template* prefab = LoadTemplate(fmt::format("Zi2_AllRoads/OpenPath_Zi2_{}_Prefab", NameOf(def.tileset)));
    if (!prefab) return;
    for (int k = 0; k < kMaxPathSegments; ++k) {
        // Road objects are created once per slot and reused by later calls, which give them their
        // segment again before Init.
        if (!openPath[k]) openPath[k] = prefab->Instantiate(*m_board.pathGroup).Get<Zi2RoruzeOpenPath>();
        openPath[k]->SetSegment(def.pathSegments[k]);
        openPath[k]->Init();
    }
    UpdateDoorBlocking();
}

void DoorsAndRoads::RecreatePath() {
    // Where roads cross, the tile knows only the last of its pieces.
    for (const Zi2RoruzeOpenPath* road : openPath) {
        if (!road) continue;
        for (SceneObject* piece : road->roadTiles) {
            if (!piece) continue;
            // The tile is found through the piece's parents, so its walls must be cleared before
            // the piece is destroyed.
            piece->FindInParents<Zi2GameTile>()->SetAllWalls(false);
            piece->DestroyNow();
        }
    }
    // The door's road is created once and survives later rebuilds.
    if (!path) CreateDoorRoad();
    LayRoads();
}

void DoorsAndRoads::CreateDoorRoad() {
    path = m_board.assets.pathPrefab->Instantiate(*m_board.pathGroup).Get<Zi2RoruzePath>();
    path->x = m_board.def->doorX;
    path->y = m_board.def->doorY;
}

void DoorsAndRoads::UpdateDoorBlocking() const {
    for (const Zi2GameTile* tile : m_board.theMap) {
        if (HasDoor(*tile)) WallDoor(tile->GetMyTileCoords());
    }
}

// Doors are walled once, as the level starts. Asking the definition rather than the board gives a resumed level the
// same walls, whichever doors have come or gone since. The editor walls those of the phase that it shows.
bool DoorsAndRoads::HasDoor(const Zi2GameTile& tile) const {
    if (m_board.thisIsTheEditorLevel) {
        const Zi2Obstacle* obstacle = ObstacleOn(tile);
        return obstacle && (obstacle->isTheDoor || obstacle->Find<SpawnSpot>());
    }
    const TileCoords at = tile.GetMyTileCoords();
    // Tiles outside the array count as empty.
    const DoodadType type = m_board.def->doodadArray.ValueOr(at.x, at.y, DoodadType::eNone);
    return type == DoodadType::eSpawnSpot_Door || type == DoodadType::eSpawnSpot_IndestructibleDoor ||
           (!m_board.def->m_disableDefaultDoor && at == TileCoords{m_board.Spawn_i, m_board.Spawn_j});
}

void DoorsAndRoads::WallDoor(TileCoords at) const {
    const TileMap& map = m_board.theMap;
    const auto opensOntoRoad = [&](Direction side) {
        const Zi2GameTile* neighbour = map.GetGameTileNull(at.Step(side));
        // A road counts only if its tile has no wall on the side facing the door.
        return neighbour && neighbour->myRoadTile && !neighbour->HasWall(Opposite(side));
    };
    const bool hasRoad = std::any_of(kDirections.begin(), kDirections.end(), opensOntoRoad);
    for (Direction side : kDirections) {
        // With a road on the left alone, the left side stays open and the others are walled. Sides
        // at the map's edge get no wall, and a door that touches no road is open all round.
        map.GetGameTileNull(at)->SetWall(side, hasRoad && map.GetGameTileNull(at.Step(side)) && !opensOntoRoad(side));
    }
}
