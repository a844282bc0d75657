/*
 * Copies the level's general settings into number fields and back.
 */
#include "ui/editor/dialogs/GeneralSettingsDialog.h"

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
    // The one setting here that is read as a fraction: a multiplier of 1.5 has to survive the way
    // through its field.
    def().rozedHealthMult = rozedHealthScalar->ReadFloat();
    def().doorHP = doorHPText->ReadInt();
}
