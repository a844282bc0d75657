/*
 * Puts doodads on tiles, replaces, turns and removes them. Editor clicks change both the board and
 * the level definition, under the phase being edited; the other modes read the definition and
 * change the board alone. Both ways of placing end in one step that instantiates the template,
 * registers the object on the tiles it covers and sets up spawn spots and cookie jars. The editor
 * writes its record after that step, from the finished object, while in play the record is looked
 * up first and handed in.
 */
#include "level/map/DoodadPlacement.h"

#include <algorithm>

#include "board/doodads/SpawnSpot.h"
#include "board/doodads/Zi2CookieJar.h"
#include "core/data/Numbers.h"
#include "level/Zi2GameManager.h"
#include "level/map/PhaseRecords.h"
#include "level/map/TileContents.h"
#include "platform/Input.h"

namespace {

constexpr float kEditorTurn = 10;  // degrees
constexpr float kFullTurn = 360;

// Compares by enum order, so a kind inserted between eS1 and eL2 is also loaded from the folder of
// the level's tileset.
bool LooksDifferentInEachWorld(DoodadType type) {
    return (type >= DoodadType::eS1 && type <= DoodadType::eL2) || type == DoodadType::eNonBuildableGround;
}

/// The tiles that a doodad covers from its own, the lower left one.
std::vector<TileCoords> Footprint(const Zi2Obstacle& obstacle, TileCoords at) {
    if (!obstacle.isLarge) return {at};
    // A large doodad at (3, 4) covers (3, 4), (4, 4), (3, 5) and (4, 5).
    return {at, {at.x + 1, at.y}, {at.x, at.y + 1}, {at.x + 1, at.y + 1}};
}

// Sets the stored angle and the visible one together; Describe saves the stored one, so the two
// must not drift apart.
void Turn(Zi2Obstacle& obstacle, float degrees) {
    obstacle.obstacleRotation = degrees;
    obstacle.Object().SetLocalEuler({0, 0, degrees});
}

/// What the level stores of a doodad.
DoodadInfo Describe(const Zi2Obstacle& obstacle) {
    DoodadInfo info{obstacle.doodadType, std::nullopt, TruncateToInt(obstacle.maxHP), obstacle.obstacleRotation};
    // A spawn spot keeps its own wave types and health, and that health replaces the obstacle's.
    // Other doodads are stored without wave types, which Place tests for.
    if (const auto* spot = obstacle.Find<SpawnSpot>()) {
        info.m_waveTypes = spot->waveTypes;
        info.m_maxHP = spot->hp;
    }
    return info;
}

void ClearTileInPlay(Zi2GameTile& tile) {
    if (Zi2Obstacle* obstacle = ObstacleOn(tile)) obstacle->KillMeNow(true, true, true);
    tile.SellTower();
    // Either of those may have left something behind.
    if (Zi2Obstacle* remains = ObstacleOn(tile)) remains->KillMeNow(false, false, false);
}

}  // namespace

SceneObject* DoodadPlacement::AddRemoveDoodad(int i, int j, DoodadType type, PlacementMode mode,
                                              float healthOverride) const {
    Zi2GameTile* tile = m_game.board.theMap.GetGameTileNull(i, j);
    if (!tile) return nullptr;
    // Comes before the fit test, because a click may be meant to turn or remove what is there
    // rather than to place the given type.
    if (mode == PlacementMode::eEditorMode_ClickToAddRemoveRotate) return ClickInEditor(*tile, type);
    if (!m_game.def().FitsOnMap(type, i, j)) return nullptr;

    // The tile is emptied before the template is looked up, so a type that fits but has no
    // template still clears it, and null is returned.
    ClearTileInPlay(*tile);
    const Template* prefab = TemplateFor(type);
    if (!prefab) return nullptr;
    Zi2Obstacle& obstacle = Place(*prefab, *tile, DescriptionFor({i, j}, type, mode));
    // Must follow Place, which may set a spawn spot's health from the level. Zero or less keeps
    // the health that Place left.
    if (healthOverride > 0) obstacle.health = healthOverride;
    return &obstacle.Object();
}

SceneObject* DoodadPlacement::ClickInEditor(Zi2GameTile& tile, DoodadType type) const {
    if (Zi2Obstacle* obstacle = ObstacleOn(tile)) {
        if (obstacle->doodadType == type) {
            TurnInEditor(*obstacle);
        } else {
            RemoveInEditor(*obstacle);
        }
        return nullptr;
    }
    if (tile.myTower) {
        tile.RemoveTowerInEditor();
        return nullptr;
    }

    const Template* prefab = TemplateFor(type);
    if (!prefab || !HasRoomFor(*prefab, tile.GetMyTileCoords())) return nullptr;
    // Must come before the new jar is recorded, or the sweep would erase that record too. Coming
    // after the room test, it leaves the old record alone when the click is refused.
    if (type == DoodadType::eCookieJar) ForgetCookieJarsOfEditedPhase();
    // Without a description the doodad keeps its template's values, and Describe then copies those
    // into the level.
    Zi2Obstacle& obstacle = Place(*prefab, tile, std::nullopt);
    SetDoodadInPhase(m_game.def(), m_game.board.m_editorCurrentPhaseID, tile.GetMyTileCoords(), Describe(obstacle));
    return &obstacle.Object();
}

void DoodadPlacement::TurnInEditor(Zi2Obstacle& obstacle) const {
    const float step = platform::HeldModifiers().leftShift ? -kEditorTurn : kEditorTurn;
    // fmod keeps the sign of its first argument, so the full turn is added first: 0 - 10 + 360
    // gives 350, and 350 + 10 + 360 gives 0. A negative angle would be lost on loading, as Place
    // applies only rotations above 0.
    Turn(obstacle, std::fmod(obstacle.obstacleRotation + step + kFullTurn, kFullTurn));

    const int phase = m_game.board.m_editorCurrentPhaseID;
    // Changes a copy and writes it back. If the edited phase has no record at this tile, none is
    // created.
    if (auto info = DoodadInPhase(m_game.def(), phase, obstacle.GetMyTileCoords())) {
        info->m_rotation = obstacle.obstacleRotation;
        SetDoodadInPhase(m_game.def(), phase, obstacle.GetMyTileCoords(), info);
    }
}

void DoodadPlacement::RemoveInEditor(Zi2Obstacle& obstacle) const {
    for (TileCoords at : Footprint(obstacle, obstacle.GetMyTileCoords())) {
        SetDoodadInPhase(m_game.def(), m_game.board.m_editorCurrentPhaseID, at, std::nullopt);
    }
    // Comes after the loop, which still reads the obstacle's size and tile, and before the
    // pathing, which is then worked out without it.
    obstacle.Object().DestroyNow();
    m_game.pathing.CalculatePathing();
}

// Sweeps the records of one phase and touches no object; the old jar itself is destroyed in Place.
void DoodadPlacement::ForgetCookieJarsOfEditedPhase() const {
    const int phase = m_game.board.m_editorCurrentPhaseID;
    for (const Zi2GameTile* tile : m_game.board.theMap) {
        const auto info = DoodadInPhase(m_game.def(), phase, tile->GetMyTileCoords());
        if (info && info->m_doodadType == DoodadType::eCookieJar) {
            SetDoodadInPhase(m_game.def(), phase, tile->GetMyTileCoords(), std::nullopt);
        }
    }
}

bool DoodadPlacement::HasRoomFor(const Template& prefab, TileCoords at) const {
    // The size is read from the template, so nothing is instantiated for a refused click. A large
    // doodad on the last column is refused, since two of its tiles would lie off the map.
    const std::vector<TileCoords> footprint = Footprint(*prefab.Peek<Zi2Obstacle>(), at);
    return std::all_of(footprint.begin(), footprint.end(), [&](TileCoords covered) {
        const Zi2GameTile* tile = m_game.board.theMap.GetGameTileNull(covered);
        return tile && !tile->myObstacle && !tile->myTower;
    });
}

const Template* DoodadPlacement::TemplateFor(DoodadType type) const {
    const Zi2LevelDef& def = m_game.def();
    if (!IsDefined(type) || (type == DoodadType::eCookieJar && def.m_disableCookieJar)) return nullptr;
    if (!LooksDifferentInEachWorld(type)) return m_game.board.assets.doodadPrefabs[type];
    // For a tileset named A and a doodad named B this loads Zi2Obstacles/A/A_BPrefab.
    return LoadTemplate(fmt::format("Zi2Obstacles/{0}/{0}_{1}Prefab", NameOf(def.tileset), NameOf(type)));
}

std::optional<DoodadInfo> DoodadPlacement::DescriptionFor(TileCoords at, DoodadType type, PlacementMode mode) const {
    const int currentPhase = m_game.phases.m_currentLevelPhase;
    // Modes not named below read phase 0, the starting board.
    int phase = 0;
    if (mode == PlacementMode::ePlayMode_AdvancePhase) phase = currentPhase;
    if (mode == PlacementMode::eEditorMode_ChangeVisiblePhase) phase = m_game.board.m_editorCurrentPhaseID;
    if (mode == PlacementMode::ePlayMode_RespawnFromGIP) phase = PhaseThatRaised(m_game.def(), currentPhase, at);

    // A doodad of the starting board that waited on a hidden tile is still there when the tile rises.
    for (int source : {phase, 0}) {
        auto info = DoodadInPhase(m_game.def(), source, at);
        // The type must match as well, so a record of another doodad on this tile lends neither
        // its rotation nor its health. With no match the template's values stand.
        if (info && info->m_doodadType == type) return info;
    }
    return std::nullopt;
}

Zi2Obstacle& DoodadPlacement::Place(const Template& prefab, Zi2GameTile& tile,
                                    const std::optional<DoodadInfo>& info) const {
    const TileCoords at = tile.GetMyTileCoords();
    auto& obstacle = prefab.Instantiate(tile.Object()).Get<Zi2Obstacle>();
    obstacle.myGameTileID = tile.ID;
    for (TileCoords covered : Footprint(obstacle, at)) {
        // Every covered tile points to the same object, so a large doodad can be found from any of
        // them. Tiles off the map are skipped.
        if (Zi2GameTile* under = m_game.board.theMap.GetGameTileNull(covered)) under->myObstacle = obstacle.Object();
    }
    // Half a tile along both axes brings a large doodad from its own tile to the middle of its two
    // by two block.
    if (obstacle.isLarge) obstacle.Object().SetLocalPosition({kGameTileWH / 2, kGameTileWH / 2, 0});
    if (info && info->m_rotation > 0) Turn(obstacle, info->m_rotation);

    if (auto* spot = obstacle.Find<SpawnSpot>()) {
        spot->spawnSpotType = obstacle.doodadType;
        spot->x = at.x;
        spot->y = at.y;
        if (info && info->m_waveTypes) spot->waveTypes = *info->m_waveTypes;
        // A record with wave types sets the health whatever its value; one without them does so
        // only above 0. Otherwise the template's health stays.
        if (info && (info->m_waveTypes || info->m_maxHP > 0)) {
            spot->hp = info->m_maxHP;
            obstacle.SetHealth(info->m_maxHP);
        }
    }
    if (obstacle.Find<Zi2CookieJar>()) {
        // The board keeps one jar, and it is the destination. The paths are calculated last, once
        // the old jar is gone and the destination has moved.
        RemoveExistingCookieJar(tile);
        m_game.doorsAndRoads.SetDestTile(at.x, at.y, Direction::eInvalid);
        m_game.pathing.CalculatePathing();
    }
    return obstacle;
}

void DoodadPlacement::RemoveExistingCookieJar(const Zi2GameTile& newJarTile) const {
    for (const Zi2GameTile* tile : m_game.board.theMap) {
        // The new jar is already registered on its tile, so without the first test it would be
        // destroyed as well.
        if (tile != &newJarTile && tile->myObstacle && tile->myObstacle->Find<Zi2CookieJar>())
            tile->myObstacle->DestroyNow();
    }
}
