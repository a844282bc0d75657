/*
 * Moves the board to its next phase through a task that pauses game time until the land matches.
 * The phase number goes up first and the tiles follow, so a tile whose showMyTerrainCube disagrees
 * with the current phase is one that has yet to change. The cascade, the wait for its end, the
 * fall warnings and the resumed change all go by that disagreement. Advances asked for meanwhile
 * are counted and played one after another by the same task.
 */
#include "level/map/LevelPhases.h"

#include <algorithm>

#include "board/tiles/Zi2GameTile.h"
#include "core/services/Time2.h"
#include "level/Zi2GameManager.h"
#include "level/map/PhaseRecords.h"
#include "progress/PersistentDataManager.h"

namespace {

// The cascade quickens: the gap between two tiles shrinks down to a floor.
constexpr float kFirstDelay = 1.5f;
// The first changing tile gets a delay of 1.5, the second 1.9 and the third 2.268, as the gap goes
// from 0.4 to 0.368. After 17 such tiles the gap has reached its floor of 0.1.
constexpr float kFirstGap = 0.4f;
constexpr float kGapFactor = 0.92f;
constexpr float kShortestGap = 0.1f;

TowerType TowerInPhase(const Zi2LevelDef& def, int phase, TileCoords at) {
    return def.levelPhases[phase].towersToAdd.ValueOr(at.x, at.y, TowerType::None);
}

}  // namespace

void LevelPhases::AdvanceToNextPhase() {
    // Waiting advances count as already made. With four phases, 0 to 3, and phase 1 being played,
    // one advance may wait, as 1 + 1 + 1 is still below 4; a further one is dropped.
    if (!HasPhase(m_currentLevelPhase + m_waitingAdvances + 1)) return;
    if (m_change.IsRunning()) {
        // A snapshot has no place for a waiting advance.
        PersistentDataManager::instance().m_phaseChangeInProgress = true;
        ++m_waitingAdvances;
        return;
    }
    // Must come before the task starts, which measures the tiles against this number and hints at
    // the phase after it.
    ++m_currentLevelPhase;
    m_change = m_game.StartTask(BlockSavingGameInProgress());
}

void LevelPhases::FinishInterruptedAdvance() {
    // The snapshot already holds the raised phase number, so only the task is started; going
    // through AdvanceToNextPhase would skip a phase.
    if (m_currentLevelPhase > 0 && !BoardMatchesPhase()) m_change = m_game.StartTask(BlockSavingGameInProgress());
}

void LevelPhases::ShowHints() const {
    ShowHintGlow();
    ShowFallWarnings();
}

bool LevelPhases::StandsOnceSettled(const Zi2GameTile& tile) const {
    // A level without phases has no record to ask, so the tile's present state is the answer.
    return HasPhase(m_currentLevelPhase) ? IsShownInPhase(m_game.def(), m_currentLevelPhase, tile.GetMyTileCoords())
                                         : tile.showMyTerrainCube;
}

void LevelPhases::ShowHintGlow() const {
    for (const Zi2GameTile* tile : m_game.board.theMap)
        SetShown(tile->phaseWarningGlowSprite, Glows(*tile, tile->showMyTerrainCube));
}

bool LevelPhases::Glows(const Zi2GameTile& tile, bool isShown) const {
    const Zi2LevelDef& def = m_game.def();
    const int next = m_currentLevelPhase + 1;
    const TileCoords at = tile.GetMyTileCoords();
    // A doodad or tower in the next phase makes the tile glow even where the land itself stays as
    // it is.
    return enableShowPhaseHintGlow && HasPhase(next) &&
           (IsShownInPhase(def, next, at) != isShown || DoodadInPhase(def, next, at) ||
            TowerInPhase(def, next, at) != TowerType::None);
}

void LevelPhases::ShowFallWarnings() const {
    const Zi2LevelDef& def = m_game.def();
    const int next = m_currentLevelPhase + 1;
    for (const Zi2GameTile* tile : m_game.board.theMap) {
        const TileCoords at = tile->GetMyTileCoords();
        // The warning below is limited to tiles that are land now, and for those a mismatch means
        // that the current phase takes them away.
        const bool dropsNow = !MatchesPhase(*tile);
        const bool dropsNext = HasPhase(next) && !IsShownInPhase(def, next, at);
        SetShown(tile->phaseFallWarningSprite,
                 enableShowPhaseHintGlow && tile->showMyTerrainCube && (dropsNow || dropsNext));
    }
}

Task LevelPhases::BlockSavingGameInProgress() {
    bool& changeInProgress = PersistentDataManager::instance().m_phaseChangeInProgress;
    Time2::instance().SetPaused(true);
    ShowHintGlow();
    StartCascade();

    // By the next frame the goal that asked for the change has been paid and has left its queue, and no tile has
    // dropped yet. A game resumed from here plays the change again.
    co_await NextFrame();
    m_game.snapshot.SaveUnlessOver();
    changeInProgress = true;

    co_await WaitForBoardToSettle();
    // Each waiting advance gets a cascade of its own, with time still paused, so that tiles pass
    // through the phases in between.
    while (m_waitingAdvances > 0) {
        --m_waitingAdvances;
        ++m_currentLevelPhase;
        ShowHintGlow();
        StartCascade();
        co_await WaitForBoardToSettle();
    }

    Time2::instance().SetPaused(false);
    changeInProgress = false;
    m_game.snapshot.SaveUnlessOver();
}

Task LevelPhases::WaitForBoardToSettle() const {
    const SceneObject& tiles = *m_game.board.gameTilesGroup;
    bool wasHidden = false;
    while (!BoardMatchesPhase()) {
        // Hiding the board, as augmented reality does while it scans, ends the tiles' drops.
        if (wasHidden && tiles.IsActiveInScene()) StartCascade();
        wasHidden = !tiles.IsActiveInScene();
        co_await NextFrame();
    }
    co_await NextFrame();
}

void LevelPhases::StartCascade() const {
    const Zi2LevelDef& def = m_game.def();
    float delay = kFirstDelay;
    float gap = kFirstGap;
    for (Zi2GameTile* tile : m_game.board.theMap) {
        // Tiles that already match use up no delay, and a cascade started again midway takes up
        // only the tiles still to change.
        if (MatchesPhase(*tile)) continue;
        if (tile->showMyTerrainCube) {
            tile->SetGameTileHidden(true, true, delay, DoodadType::eNone, TowerType::None);
        } else {
            const TileCoords at = tile->GetMyTileCoords();
            const auto doodad = DoodadInPhase(def, m_currentLevelPhase, at);
            tile->SetGameTileHidden(false, true, delay, doodad ? doodad->m_doodadType : DoodadType::eNone,
                                    TowerInPhase(def, m_currentLevelPhase, at));
        }
        delay += gap;
        gap = std::max(gap * kGapFactor, kShortestGap);
    }
    ShowFallWarnings();
    m_game.pathing.CalculatePathing();
    m_game.terrain.UpdateTerrainCubeVisibilityFromCurrent();
}

bool LevelPhases::MatchesPhase(const Zi2GameTile& tile) const {
    // Without phases each tile matches, so nothing drops and the board counts as settled.
    return !HasPhase(m_currentLevelPhase) ||
           tile.showMyTerrainCube == IsShownInPhase(m_game.def(), m_currentLevelPhase, tile.GetMyTileCoords());
}

bool LevelPhases::BoardMatchesPhase() const {
    const TileMap& map = m_game.board.theMap;
    return std::all_of(map.begin(), map.end(), [this](const Zi2GameTile* tile) { return MatchesPhase(*tile); });
}

bool LevelPhases::HasPhase(int phase) const {
    return phase < std::ssize(m_game.def().levelPhases);
}
