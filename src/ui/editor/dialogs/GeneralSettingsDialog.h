#pragma once

#include "ui/editor/dialogs/EditorDialog.h"

class NumberField;

/// The level's numbers, its type, its tileset and the towers that it offers.
class GeneralSettingsDialog final : public EditorDialog {
public:
    void SyncFromDef() override;
    void SyncToDef() override;

    /// The running level's build menu follows at once.
    void ToggleTower(TowerType towerType) const;
    /// Restarts the level in that world.
    void SetTileset(Zi2Tileset tileset);
    void SetLevelType(Zi2LevelType levelType) const;

    Handle<NumberField> startingCoinsText;
    Handle<NumberField> startingSparksText;
    Handle<NumberField> roruzEtartingLevel;
    Handle<NumberField> rozedHealthScalar;
    Handle<NumberField> doorHPText;
};
