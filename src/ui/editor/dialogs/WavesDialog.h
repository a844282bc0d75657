#pragma once

#include "ui/editor/dialogs/EditorDialog.h"

class NumberField;
class WaveListView;

/// The default door's waves, and how many of them a normal level has.
class WavesDialog final : public EditorDialog {
public:
    void SyncFromDef() override;
    void SyncToDef() override;

    Handle<NumberField> editorNumWavesText;
    Handle<WaveListView> waveList;
};
