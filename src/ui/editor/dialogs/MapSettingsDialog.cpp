/*
 * Edits the map's size, its view and two switches. Typed sizes are taken over when the dialog
 * writes back, while a switch acts at once. Whatever touches the map's size or a switch goes
 * through Rebuild, which fits the level and then shows it.
 */
#include "ui/editor/dialogs/MapSettingsDialog.h"

#include "engine/widgets/Toggle.h"
#include "ui/editor/MapResize.h"
#include "ui/editor/widgets/NumberField.h"

void MapSettingsDialog::SyncFromDef() {
    editorMapW->SetValue(def().mapWidth);
    editorMapH->SetValue(def().mapHeight);
    editorMapVW->SetValue(def().mapViewWidth);
    editorMapVH->SetValue(def().mapViewHeight);
    // Set without notification, so that merely showing the level's state doesn't count as a change
    // by the user.
    m_disableDefaultDoorToggle->SetIsOnWithoutNotify(def().m_disableDefaultDoor);
    m_disableCookieJarToggle->SetIsOnWithoutNotify(def().m_disableCookieJar);
}

void MapSettingsDialog::SyncToDef() {
    LevelEditorSetMapSize();
    LevelEditorSetViewSize();
}

void MapSettingsDialog::LevelEditorSetMapSize() const {
    const int width = editorMapW->ReadInt();
    const int height = editorMapH->ReadInt();
    // Writing back unchanged sizes leaves the board alone, so closing the dialog doesn't rebuild
    // it for nothing.
    if (width != def().mapWidth || height != def().mapHeight) Rebuild(width, height);
}

void MapSettingsDialog::LevelEditorSetViewSize() const {
    def().mapViewWidth = editorMapVW->ReadInt();
    def().mapViewHeight = editorMapVH->ReadInt();
}

void MapSettingsDialog::DisableDefaultDoor(bool disable) const {
    // The flag comes before the rebuild, because the resize reads it to decide whether a door that
    // it moves displaces what is there.
    def().m_disableDefaultDoor = disable;
    Rebuild(def().mapWidth, def().mapHeight);
}

void MapSettingsDialog::DisableCookieJar(bool disable) const {
    def().m_disableCookieJar = disable;
    Rebuild(def().mapWidth, def().mapHeight);
}

void MapSettingsDialog::Rebuild(int width, int height) const {
    // Also at the same size: a level without a door or a jar may have their places off the map.
    ResizeLevel(def(), width, height);
    editor().phases.ShowStartingBoard();
}
