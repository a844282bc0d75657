#pragma once

#include "engine/Prelude.h"

class Zi2GameManager;
class Zi2GameTile;

/// Which phase the board shows and the tools edit. Phase 0 is the starting board.
class EditorPhases {
public:
    explicit EditorPhases(Zi2GameManager& game) : m_game(game) {}

    int LevelEditor_GetPhaseToEdit() const;
    /// Lays the phase over the board as it stands; phase 0 builds the board anew. Ignores a phase that does not exist.
    void LevelEditor_SelectPhaseToEdit(int phaseID);
    /// Builds the starting board anew from the definition and edits that.
    void ShowStartingBoard();

    /// A last phase, with the ground that the board shows now.
    void AddPhase();
    /// The later phases move down, and the editor goes back to the starting board.
    void DeletePhase(int phaseID);
    int PhaseCount() const;

    Event<int> EditorPhaseChangedAction;
    Event<> PhaseListChangedAction;

private:
    void SetPhaseToEdit(int phaseID);
    void ShowPhaseOn(Zi2GameTile& tile) const;

    Zi2GameManager& m_game;
};
