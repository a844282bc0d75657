#include "ui/editor/dialogs/GeneralSettingsDialog.h"

#include "core/GlobalData.h"
#include "level/Zi2GameManager.h"
#include "ui/editor/widgets/NumberField.h"

void GeneralSettingsDialog::SyncFromDef() {
    startingCoinsText->SetValue(def().startingCoins);
    startingSparksText->SetValue(def().startingSparks);
    roruzEtartingLevel->SetValue(def().rozedDiffStartLevel);
    rozedHealthScalar->SetValue(def().rozedHealthMult);
    doorHPText->SetValue(def().doorHP);
}

void GeneralSettingsDialog::SyncToDef() {
    def().startingCoins = startingCoinsText->ReadInt();
    def().startingSparks = startingSparksText->ReadInt();
    def().rozedDiffStartLevel = roruzEtartingLevel->ReadInt();
    def().rozedHealthMult = rozedHealthScalar->ReadFloat();
    def().doorHP = doorHPText->ReadInt();
}

void GeneralSettingsDialog::ToggleTower(TowerType towerType) const {
    const bool enable = !def().enabledTowers.IsEnabled(towerType);
    def().enabledTowers.SetEnabled(towerType, enable);
    GlobalData::Instance().enabledTowers.SetEnabled(towerType, enable);
}

void GeneralSettingsDialog::SetTileset(Zi2Tileset tileset) {
    // The restart would lose what has been typed.
    SyncToDef();
    def().tileset = tileset;
    editor().game.controls.RestartLevel();
}

void GeneralSettingsDialog::SetLevelType(Zi2LevelType levelType) const {
    def().levelType = levelType;
    editor().game.waves.UpdateWaveText();
}
