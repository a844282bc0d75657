#pragma once

#include "ui/editor/LevelEditorManager.h"

/// A dialog of the editor. It shows a part of the level when it opens, and writes it back when it closes.
class EditorDialog : public Component {
public:
    void ToggleSelf() { Object().IsActive() ? editor().CloseDialog(*this) : editor().OpenDialog(*this); }

    // A dialog that writes each change at once needs neither.
    virtual void SyncFromDef() {}
    virtual void SyncToDef() {}

    virtual bool ReturnsToPanel() const { return false; }

protected:
    LevelEditorManager& editor() const { return LevelEditorManager::Of(*this); }
    Zi2LevelDef& def() const { return editor().def(); }
};
