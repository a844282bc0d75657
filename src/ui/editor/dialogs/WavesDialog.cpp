/*
 * Copies the default door's waves and the wave count between the level and the dialog.
 */
#include "ui/editor/dialogs/WavesDialog.h"

#include "level/Zi2GameManager.h"
#include "ui/editor/widgets/NumberField.h"
#include "ui/editor/widgets/WaveListView.h"

void WavesDialog::SyncFromDef() {
    editorNumWavesText->SetValue(def().numWaves);
    waveList->Show(def().waveTypes);
}

void WavesDialog::SyncToDef() {
    def().waveTypes = waveList->Read();
    def().numWaves = editorNumWavesText->ReadInt();
    // Comes last, so that the text is renewed with the new count.
    editor().game.waves.UpdateWaveText();
}
