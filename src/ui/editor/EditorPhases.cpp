/*
 * Switches the board between the phases of the level, and adds or deletes phases in the
 * definition. The selected number is stored on the board, and SetPhaseToEdit changes it here and
 * tells the listeners. A later phase is laid over the tiles that already stand, whereas phase 0
 * has the whole level constructed again.
 */
#include "ui/editor/EditorPhases.h"

#include "board/tiles/Zi2GameTile.h"
#include "level/Zi2GameManager.h"
#include "level/map/PhaseRecords.h"

namespace {

constexpr int kMaxPhases = 100;

}  // namespace

int EditorPhases::LevelEditor_GetPhaseToEdit() const {
    return m_game.board.m_editorCurrentPhaseID;
}

int EditorPhases::PhaseCount() const {
    return static_cast<int>(m_game.def().levelPhases.size());
}

void EditorPhases::LevelEditor_SelectPhaseToEdit(int phaseID) {
    if (phaseID == LevelEditor_GetPhaseToEdit()) return;
    if (phaseID <= 0) {
        ShowStartingBoard();
    } else if (phaseID < PhaseCount()) {
        // The number must change before the loop, since ShowPhaseOn reads it back to know which
        // phase to lay. Terrain and paths follow once, after the last tile has changed.
        SetPhaseToEdit(phaseID);
        for (Zi2GameTile* tile : m_game.board.theMap) ShowPhaseOn(*tile);
        m_game.terrain.UpdateTerrainCubeVisibilityFromCurrent();
        m_game.pathing.CalculatePathing();
    }
}

void EditorPhases::ShowStartingBoard() {
    SetPhaseToEdit(0);
    // A test play may have moved this on, so it goes back to 0 before the level is constructed.
    m_game.phases.m_currentLevelPhase = 0;
    m_game.Zi2ConstructLevelFromDef(kEditorLevelId);
}

void EditorPhases::SetPhaseToEdit(int phaseID) {
    m_game.board.m_editorCurrentPhaseID = phaseID;
    EditorPhaseChangedAction.Raise(phaseID);
}

void EditorPhases::ShowPhaseOn(Zi2GameTile& tile) const {
    const Zi2LevelDef& def = m_game.def();
    const int phase = LevelEditor_GetPhaseToEdit();
    const TileCoords at = tile.GetMyTileCoords();
    const bool isShown = IsShownInPhase(def, phase, at);
    // Without a value, the phase places no doodad here and whatever stands on a shown tile is left
    // alone.
    const auto doodad = DoodadInPhase(def, phase, at);
    const TowerType tower = def.levelPhases[phase].towersToAdd.ValueOr(at.x, at.y, TowerType::None);

    // The order matters: the tile is shown or hidden, then cleared, then given its doodad and
    // tower. Clearing it later would take away what was just placed.
    tile.SetGameTileHidden(!isShown, false, 0, DoodadType::eNone, TowerType::None);
    // Looking at a phase must not count towards a goal, so what it replaces goes without a reward.
    if (!isShown || doodad) tile.Vacate();
    if (doodad)
        m_game.doodads.AddRemoveDoodad(at.x, at.y, doodad->m_doodadType, PlacementMode::eEditorMode_ChangeVisiblePhase);
    if (tower != TowerType::None) tile.BuildPrePlacedTower(tower, PlacementMode::eEditorMode_ChangeVisiblePhase);
}

void EditorPhases::AddPhase() {
    // At the limit nothing is added and no event is raised.
    if (PhaseCount() >= kMaxPhases) return;
    LevelPhase phase;
    for (int y = 0; y < kPhaseGridSize; ++y) {
        for (int x = 0; x < kPhaseGridSize; ++x) phase.terrainCubes(x, y) = m_game.terrain.TileIsShownFromCurrent(x, y);
    }
    m_game.def().levelPhases.push_back(std::move(phase));
    PhaseListChangedAction.Raise();
}

void EditorPhases::DeletePhase(int phaseID) {
    if (phaseID < 0 || phaseID >= PhaseCount()) return;
    std::vector<LevelPhase>& phases = m_game.def().levelPhases;
    // With phases 0 to 4, deleting 2 turns 3 into 2 and 4 into 3, so a number kept from before
    // could mean another phase or lie past the end.
    phases.erase(phases.begin() + phaseID);
    // A test play may have reached a later phase too, whose number no longer holds.
    if (LevelEditor_GetPhaseToEdit() > 0 || m_game.phases.m_currentLevelPhase > 0) ShowStartingBoard();
    PhaseListChangedAction.Raise();
}
