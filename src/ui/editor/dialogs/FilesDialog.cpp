/*
 * Links the dialog's text fields and status line to the editor's file functions. The list of saved
 * levels is built when the dialog is created, with one button for each file that is found.
 */
#include "ui/editor/dialogs/FilesDialog.h"

#include "core/GlobalData.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "platform/Device.h"

void FilesDialog::OnCreate() {
    editorSaveNameInputText->SetText(GlobalData::Instance()._lastSaveFilename);
    for (const std::string& fileName : EditorFiles::ListLevelFiles()) addLoadLevelButton(*fileListContents, fileName);
}

void FilesDialog::SyncFromDef() {
    status->SetText("");
}

void FilesDialog::EditorSaveLevel() {
    // Cleared first, so that a failed save doesn't leave the message of an earlier one standing.
    status->SetText("");
    if (!editor().files.EditorSaveLevel(editorSaveNameInputText->text())) return;
    // The name is read back from the global data and not from the field, so the field and the
    // message show the one that was stored.
    const std::string& fileName = GlobalData::Instance()._lastSaveFilename;
    editorSaveNameInputText->SetText(fileName);
    ShowSaved(fileName);
}

void FilesDialog::SaveLevelFile() {
    status->SetText("");
    if (editor().files.SaveLevelFile()) ShowSaved(EditorFiles::kQuickSaveName);
}

void FilesDialog::EditorEmailLevel() const {
    editor().files.EditorEmailLevel(editorSaveNameInputText->text());
}

void FilesDialog::EditorLoadFromEmail() const {
    editor().files.EditorLoadFromEmail(pastedEmailInputText->text());
}

// Only fills the field; the level is loaded by EditorLoadFromEmail.
void FilesDialog::PasteClipboard() const {
    pastedEmailInputText->SetText(platform::ClipboardText());
}

void FilesDialog::ShowSaved(std::string_view fileName) const {
    status->SetText(fmt::format("Saved {}", fileName));
}
