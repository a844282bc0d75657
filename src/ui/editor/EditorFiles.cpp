/*
 * Moves the editor level between the running game and files, mail or pasted text. Both ways of
 * saving go through Save, which reports a failure, and both ways of loading put the level under
 * kEditorLevelId and then restart it. The last file name is kept in GlobalData, and only a named
 * save or a file load changes it.
 */
#include "ui/editor/EditorFiles.h"

#include "core/GlobalData.h"
#include "level/Zi2GameManager.h"
#include "platform/Files.h"
#include "ui/editor/EditorMessages.h"

namespace {

constexpr std::string_view kExtension = ".lev";

bool IsLevelFileName(std::string_view name) {
    return name.find(kExtension) != std::string_view::npos;
}

}  // namespace

std::vector<std::string> EditorFiles::ListLevelFiles() {
    std::vector<std::string> names = platform::ListFiles(platform::DataFolder());
    std::erase_if(names, [](const std::string& name) { return !IsLevelFileName(name); });
    return names;
}

bool EditorFiles::SaveLevelFile() const {
    return Save(std::string{kQuickSaveName});
}

bool EditorFiles::EditorSaveLevel(std::string fileName) const {
    // "castle" becomes "castle.lev" and "castle.lev" stays as it is. An empty name is passed on
    // unchanged, so that it does not turn into a bare extension.
    if (!fileName.empty() && !IsLevelFileName(fileName)) fileName += kExtension;
    if (!Save(fileName)) return false;
    // Remembered only after the write has succeeded, so a failed save keeps the previous name.
    SetEditorSaveFileName(fileName);
    return true;
}

void EditorFiles::SetEditorSaveFileName(const std::string& filename) {
    GlobalData::Instance()._lastSaveFilename = filename;
}

bool EditorFiles::Save(const std::string& fileName) const {
    const LevelFileError error = GlobalData::Zi2SaveLevelFile(fileName, m_game.def());
    if (error) ShowEditorError("The level was not saved.", *error);
    return !error;
}

void EditorFiles::EditorEmailLevel(const std::string& fileName) const {
    GlobalData::Zi2EmailLevelFile(fileName, m_game.def());
}

void EditorFiles::Load(const std::string& fileName) const {
    // An error that holds a value means failure, and the early return then skips both the new name
    // and the restart.
    if (const LevelFileError error = GlobalData::Zi2LoadLevelFile(fileName, kEditorLevelId)) {
        ShowEditorError("That file could not be loaded.", *error);
        return;
    }
    SetEditorSaveFileName(fileName);
    m_game.controls.RestartLevel();
}

void EditorFiles::EditorLoadFromEmail(std::string_view text) const {
    if (const LevelFileError error = GlobalData::Zi2LoadLevelFileFromString(text, kEditorLevelId)) {
        ShowEditorError("That text is not a level.", *error);
        return;
    }
    m_game.controls.RestartLevel();
}
