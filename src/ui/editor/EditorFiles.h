#pragma once

#include <string>
#include <string_view>
#include <vector>

class Zi2GameManager;

/// Saves, loads, mails and pastes the editor level. A failure is shown in the message dialog and changes nothing.
class EditorFiles {
public:
    explicit EditorFiles(Zi2GameManager& game) : m_game(game) {}

    /// The level files of the data folder.
    static std::vector<std::string> ListLevelFiles();

    /// The quick save, which leaves the current file name as it is.
    bool SaveLevelFile() const;
    /// A name that does not say that it is a level gets ".lev" added, so that the file list shows it.
    bool EditorSaveLevel(std::string fileName) const;
    void EditorEmailLevel(const std::string& fileName) const;

    // These two restart the level.
    void Load(const std::string& fileName) const;
    void EditorLoadFromEmail(std::string_view text) const;

    static constexpr std::string_view kQuickSaveName = "testfile.lev";

private:
    static void SetEditorSaveFileName(const std::string& filename);
    bool Save(const std::string& fileName) const;

    Zi2GameManager& m_game;
};
