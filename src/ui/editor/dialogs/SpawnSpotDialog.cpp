/*
 * Edits a spawn door that stands on the board. Its values are read from the door itself, so
 * spawnSpotToEdit has to be set before the dialog shows them. They go back both to the door and to
 * its record in the level.
 */
#include "ui/editor/dialogs/SpawnSpotDialog.h"

#include "board/doodads/SpawnSpot.h"
#include "board/doodads/Zi2Obstacle.h"
#include "level/Zi2GameManager.h"
#include "level/map/PhaseRecords.h"
#include "ui/editor/widgets/NumberField.h"
#include "ui/editor/widgets/WaveListView.h"

void SpawnSpotDialog::SyncFromDef() {
    spawnSpotHPText->SetValue(spawnSpotToEdit->hp);
    waveList->Show(spawnSpotToEdit->waveTypes);
}

void SpawnSpotDialog::SyncToDef() {
    if (!spawnSpotToEdit) return;
    SpawnSpot& spot = *spawnSpotToEdit;
    spot.waveTypes = waveList->Read();
    spot.hp = spawnSpotHPText->ReadInt();
    // The obstacle holds health of its own, apart from the spot's hp.
    spot.Get<Zi2Obstacle>().SetHealth(spot.hp);
    RecordSpawnSpot(spot);
}

void SpawnSpotDialog::RecordSpawnSpot(const SpawnSpot& spot) const {
    const TileCoords at{spot.x, spot.y};
    const int shownPhase =
        std::max(editor().phases.LevelEditor_GetPhaseToEdit(), editor().game.phases.m_currentLevelPhase);
    // The shown phase and those before it come first; a later one can have left its door on the board as well.
    const int phaseCount = std::max(editor().phases.PhaseCount(), 1);
    // With phase 2 shown out of 4, the order is 2, 1, 0, 3. The count is at least 1, so a level
    // without phases still has its starting board searched and the remainder never divides by
    // zero.
    for (int back = 0; back < phaseCount; ++back) {
        const int phase = (shownPhase - back + phaseCount) % phaseCount;
        std::optional<DoodadInfo> door = DoodadInPhase(def(), phase, at);
        if (!door || door->m_doodadType != spot.Get<Zi2Obstacle>().doodadType) continue;
        door->m_maxHP = spot.hp;
        door->m_waveTypes = spot.waveTypes;
        // The record in hand is a copy and has to be stored again. Its other fields keep their
        // values, and the search ends with this first match.
        SetDoodadInPhase(def(), phase, at, door);
        return;
    }
}
