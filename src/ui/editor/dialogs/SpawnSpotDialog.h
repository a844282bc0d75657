#pragma once

#include "ui/editor/dialogs/EditorDialog.h"

class NumberField;
class WaveListView;

/// The hit points and the waves of one spawn door.
class SpawnSpotDialog final : public EditorDialog {
public:
    void SyncFromDef() override;
    /// Writes to the door on the board and to the record that placed it, which may be that of an earlier phase.
    void SyncToDef() override;

    Handle<SpawnSpot> spawnSpotToEdit;
    Handle<NumberField> spawnSpotHPText;
    Handle<WaveListView> waveList;

private:
    void RecordSpawnSpot(const SpawnSpot& spot) const;
};
