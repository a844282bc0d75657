#pragma once

#include <functional>
#include <string>

#include "ui/editor/dialogs/EditorDialog.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

/// Saving under a name, the list of saved levels, and the exchange of levels as text.
class FilesDialog final : public EditorDialog {
public:
    void SyncFromDef() override;

    void EditorSaveLevel();
    void SaveLevelFile();
    void EditorEmailLevel() const;
    void EditorLoadFromEmail() const;
    /// Fills the text field from the clipboard, for a screen without a keyboard.
    void PasteClipboard() const;

    Handle<InputField> editorSaveNameInputText;
    Handle<InputField> pastedEmailInputText;
    Handle<Text> status;
    Handle<SceneObject> fileListContents;
    std::function<void(SceneObject& list, const std::string& fileName)> addLoadLevelButton;

private:
    void OnCreate() override;
    void ShowSaved(std::string_view fileName) const;
};
