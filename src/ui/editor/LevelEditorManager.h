#pragma once

#include "core/levels/Zi2LevelDef.h"
#include "engine/Prelude.h"
#include "ui/editor/EditorFiles.h"
#include "ui/editor/EditorPhases.h"
#include "ui/editor/EditorTaps.h"

class EditorDialog;
class SpawnSpotDialog;

/// The level editor: its tool panel and dialogs over the running editor level. While any of them is open, the game
/// is paused and the board is hidden.
class LevelEditorManager final : public Component {
public:
    explicit LevelEditorManager(Zi2GameManager& gameManager);

    /// The editor that `part` lies within.
    static LevelEditorManager& Of(const Component& part);

    Zi2LevelDef& def() const;

    EditorMode editorMode() const;
    /// Goes back to the board with that tool.
    void SelectTool(EditorMode mode);

    /// Opens or closes the tool panel.
    void ToggleEditorDialog();
    /// In place of the panel.
    void OpenDialog(EditorDialog& dialog);
    /// Writes the dialog to the definition. Only one that says so leads back to the panel; the others to the board.
    void CloseDialog(EditorDialog& dialog);

    // Each goes back to the board. The phase hints follow when it is next built, or at the next phase.
    void EditorToggleShowPathDebug();
    void EditorToggleShowGlow();
    void EditorToggleShowPhaseHintGlow();
    void EditorToggleShowGrid();
    void TogglePhaseDisplay();
    void ToggleEditorAndDebugUI();

    Zi2GameManager& game;
    EditorTaps taps{game};
    EditorPhases phases{game};
    EditorFiles files{game};

    Handle<SceneObject> editorDialog;      // the tool panel
    Handle<SceneObject> editorAndDebugUI;  // the buttons that move the board
    Handle<SceneObject> m_editorPhaseSelectButtonArea;
    Handle<SpawnSpotDialog> spawnSpotDialog;

private:
    void OnCreate() override;

    void OpenSpawnSpotsDialog(SpawnSpot& spot);
    void ShowPanel(bool show);
    void ShowBoard(bool show) const;
};
