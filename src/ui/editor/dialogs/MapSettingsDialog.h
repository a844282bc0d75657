#pragma once

#include "ui/editor/dialogs/EditorDialog.h"

namespace engine {
class Toggle;
}
class NumberField;

/// The size of the map and of its view, and whether it has a default door and a jar. The board follows each change.
class MapSettingsDialog final : public EditorDialog {
public:
    void SyncFromDef() override;
    /// Takes the sizes that have been typed.
    void SyncToDef() override;

    void LevelEditorSetMapSize() const;
    void LevelEditorSetViewSize() const;
    void DisableDefaultDoor(bool disable) const;
    void DisableCookieJar(bool disable) const;

    Handle<NumberField> editorMapW, editorMapH;
    Handle<NumberField> editorMapVW, editorMapVH;
    Handle<Toggle> m_disableDefaultDoorToggle;
    Handle<Toggle> m_disableCookieJarToggle;

private:
    void Rebuild(int width, int height) const;
};
