/*
 * Runs one cell of the board: it passes taps on, answers whether a route may cross it, and moves
 * it in and out of the board. SetGameTileHidden either flips showMyTerrainCube at once or starts
 * DropIn, which waits, changes what stands on the tile and then refreshes the ground and the paths
 * itself. The editor's toggle also writes the change into the level definition. StartGlow and
 * ShowDistance only display the distance that is stored in the tile.
 */
#include "board/tiles/Zi2GameTile.h"

#include "board/Board.h"
#include "board/BoardMessages.h"
#include "board/doodads/SpawnSpot.h"
#include "board/doodads/Zi2Obstacle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Text.h"

namespace {

constexpr float kDropInExplosionScale = 0.33f;
constexpr float kDropInDelayShare = 0.5f;

// Indexed by Direction, so the order left, right, down, up has to match the enum.
constexpr EnumArray<Direction, bool Zi2GameTile::*, 4> kWalls{
    {&Zi2GameTile::blockLeft, &Zi2GameTile::blockRight, &Zi2GameTile::blockDown, &Zi2GameTile::blockUp}};

}  // namespace

void Zi2GameTile::OnCreate() {
    if (!Board::Find()) LogError("GAMETILE FAILED TO FIND GAME MANAGER!!");
    Listen(kOnRelease, &Zi2GameTile::OnRelease);
    Listen(kStartGlow, &Zi2GameTile::StartGlow);
}

void Zi2GameTile::OnRelease() {
    Board::Instance().host().TilePressed(ID);
}

TileCoords Zi2GameTile::GetMyTileCoords() const {
    return TileCoords::FromId(ID, Board::Instance().def->mapWidth);
}

bool Zi2GameTile::IsImpassable() const {
    // Hidden land and towers block whatever else is there. The door and spawn spots fill the
    // obstacle slot but stay open, and an obstacle object without a Zi2Obstacle blocks.
    if (!showMyTerrainCube || myTowerObj) return true;
    if (!myObstacle || myObstacle == Board::Instance().myDoor || myObstacle->Find<SpawnSpot>()) return false;
    const auto* obstacle = myObstacle->Find<Zi2Obstacle>();
    return !obstacle || !obstacle->doesntBlockPathing;
}

bool Zi2GameTile::HasWall(Direction side) const {
    return this->*kWalls[side];
}

void Zi2GameTile::SetWall(Direction side, bool closed) {
    this->*kWalls[side] = closed;
}

void Zi2GameTile::SetAllWalls(bool closed) {
    for (Direction side : kDirections) SetWall(side, closed);
}

void Zi2GameTile::SetGameTileHidden(bool hidden, bool showDropInAnim, float animDelay, DoodadType doodadToAdd,
                                    TowerType towerToAdd) {
    // Forgets the rise time of an earlier request; hiding leaves it empty, so RisesWithin then
    // answers false. With an animDelay of 2, a tile to be shown is due in 1 second, the same wait
    // that DropIn gets.
    m_risesAt.reset();
    if (showDropInAnim) {
        if (!hidden) m_risesAt = EngineTime() + animDelay * kDropInDelayShare;
        StartTask(DropIn(animDelay * kDropInDelayShare, doodadToAdd, towerToAdd, !hidden));
    } else {
        showMyTerrainCube = !hidden;
    }
}

Task Zi2GameTile::DropIn(float animDelay, DoodadType doodadToAdd, TowerType towerToAdd, bool show) {
    co_await Seconds(animDelay);

    Board& board = Board::Instance();
    board.assets.explosionPrefab->Instantiate(Object()).SetLocalScale(kDropInExplosionScale);
    if (doodadToAdd != DoodadType::eNone) {
        const TileCoords at = GetMyTileCoords();
        board.host().AddRemoveDoodad(at.x, at.y, doodadToAdd, PlacementMode::ePlayMode_AdvancePhase,
                                     BoardHost::kNoHealthOverride);
    }
    if (towerToAdd != TowerType::None) BuildPrePlacedTower(towerToAdd, PlacementMode::ePlayMode_AdvancePhase);
    if (!show) Vacate();

    // Changes only after the wait, so the tile keeps its old state until then. The refresh of the
    // ground and the paths has to follow it.
    showMyTerrainCube = show;
    m_risesAt.reset();
    board.host().UpdateTerrainCubeVisibilityFromCurrent();
    board.host().CalculatePathing();
}

void Zi2GameTile::Vacate() {
    SellTower();
    if (auto* obstacle = myObstacle ? myObstacle->Find<Zi2Obstacle>() : nullptr)
        obstacle->KillMeNow(false, false, false);
}

void Zi2GameTile::ToggleHideGameTile() {
    Board& board = Board::Instance();
    const TileCoords at = GetMyTileCoords();
    if (!CanBeEdited()) return;

    showMyTerrainCube = !showMyTerrainCube;
    if (board.m_editorCurrentPhaseID == 0) {
        // Phase 0 stores which tiles are hidden and later phases store which are shown, so the
        // flag is negated here and copied as it is below.
        board.def->hideGameTileCubeArray(at.x, at.y) = !showMyTerrainCube;
        board.host().UpdateTerrainCubeVisibilityFromDef();
    } else {
        board.def->levelPhases[board.m_editorCurrentPhaseID].terrainCubes(at.x, at.y) = showMyTerrainCube;
        board.host().UpdateTerrainCubeVisibilityFromCurrent();
    }
    board.host().CalculatePathing();
}

bool Zi2GameTile::CanBeEdited() const {
    const Board& board = Board::Instance();
    const int phase = board.m_editorCurrentPhaseID;
    const TileCoords at = GetMyTileCoords();
    if (phase == 0) return true;
    // The range test has to come before the index. Phase 0 is the level itself and needs neither.
    return phase > 0 && phase < std::ssize(board.def->levelPhases) &&
           board.def->levelPhases[phase].terrainCubes.Contains(at.x, at.y);
}

void Zi2GameTile::StartGlow(int dist) {
    if (dist != distFromDest) return;
    // An earlier glow would otherwise go on writing the same alpha and switch the sprite off in
    // the middle of the new one.
    m_glow.Stop();
    m_glow = StartTask(Glow());
}

Task Zi2GameTile::Glow() {
    glowSprite->Object().SetActive(true);
    const float duration = glowFadeInTime + glowFadeHoldTime + glowFadeOutTime;
    for (float age = 0; age < duration; age += FrameTime()) {
        // The lower of the two ramps wins. With fades of 1 second and a hold of 2, the alpha is
        // 0.5 at age 0.5 and again at age 3.5.
        glowSprite->color.a =
            std::min(InverseLerp(0, glowFadeInTime, age), InverseLerp(0, glowFadeOutTime, duration - age));
        co_await NextFrame();
    }
    glowSprite->Object().SetActive(false);
}

void Zi2GameTile::OnDisable() {
    if (glowSprite) glowSprite->color.a = 0;
}

void Zi2GameTile::ShowPathSprite(bool /*show*/, Direction /*direction*/) {
    if (pathSprite) pathSprite->SetActive(false);
}

void Zi2GameTile::ShowDistance() {
    const bool show = Board::Instance().showPathDebug;
    debugDisplay->SetActive(show);
    if (!show) return;
    pathDebugText->SetText(std::to_string(distFromDest));
    blockUpImage->SetActive(blockUp);
    blockDownImage->SetActive(blockDown);
    blockLeftImage->SetActive(blockLeft);
    blockRightImage->SetActive(blockRight);
}
