#pragma once

#include "ui/editor/dialogs/EditorDialog.h"

class NumberField;

/// What the player starts with, and how strong the roruze and the default door are.
class GeneralSettingsDialog final : public EditorDialog {
public:
    void SyncFromDef() override;
    void SyncToDef() override;

    Handle<NumberField> startingCoinsText;
    Handle<NumberField> startingSparksText;
    Handle<NumberField> roruzEtartingLevel;
    Handle<NumberField> rozedHealthScalar;
    Handle<NumberField> doorHPText;
};
