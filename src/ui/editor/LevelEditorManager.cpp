/*
 * Switches the editor between the board, the tool panel and its dialogs, and connects taps on the
 * board with the chosen tool. The panel and the dialogs both hide the board through ShowBoard,
 * which also pauses the game. A dialog is filled from the definition when it opens and written
 * back when it closes. The chosen tool is kept in the game's tap handling, so this class holds no
 * copy that could differ.
 */
#include "ui/editor/LevelEditorManager.h"

#include "board/doodads/SpawnSpot.h"
#include "core/services/ActionManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "level/Zi2GameManager.h"
#include "ui/editor/dialogs/SpawnSpotDialog.h"

LevelEditorManager::LevelEditorManager(Zi2GameManager& gameManager) : game(gameManager) {}

LevelEditorManager& LevelEditorManager::Of(const Component& part) {
    return *Handle<LevelEditorManager>{part.Object().FindInParents<LevelEditorManager>()};
}

void LevelEditorManager::OnCreate() {
    // The mode is looked up at each tap, so a newly chosen tool works without setting the hook
    // again. The lambda captures this, so the editor must live as long as the hook can be called.
    game.hooks.ApplyEditorTool = [this](int i, int j) { taps.ApplyTool(editorMode(), {i, j}); };
    Subscribe(taps.SpawnSpotTappedAction, &LevelEditorManager::OpenSpawnSpotsDialog);
}

void LevelEditorManager::OpenSpawnSpotsDialog(SpawnSpot& spot) {
    // The spot has to be set first, because OpenDialog goes straight on to fill the dialog.
    spawnSpotDialog->spawnSpotToEdit = spot;
    OpenDialog(*spawnSpotDialog);
}

Zi2LevelDef& LevelEditorManager::def() const {
    return game.def();
}

EditorMode LevelEditorManager::editorMode() const {
    return game.taps.editorMode;
}

void LevelEditorManager::SelectTool(EditorMode mode) {
    game.taps.editorMode = mode;
    ShowPanel(false);
}

void LevelEditorManager::ToggleEditorDialog() {
    ShowPanel(!editorDialog->IsActive());
}

void LevelEditorManager::OpenDialog(EditorDialog& dialog) {
    editorDialog->SetActive(false);
    ShowBoard(false);
    dialog.Object().SetActive(true);
    dialog.SyncFromDef();
}

void LevelEditorManager::CloseDialog(EditorDialog& dialog) {
    // Written back while the dialog is still active. There is no cancel on this path: whatever the
    // dialog holds goes into the definition.
    dialog.SyncToDef();
    dialog.Object().SetActive(false);
    ShowPanel(dialog.ReturnsToPanel());
}

void LevelEditorManager::ShowPanel(bool show) {
    editorDialog->SetActive(show);
    ShowBoard(!show);
}

void LevelEditorManager::ShowBoard(bool show) const {
    // Only hiding needs this extra work. Showing the board again does not resume the game.
    if (!show) {
        // Waves would go on being sent through the hidden doors.
        if (!PlayControls::IsPaused()) game.controls.PauseGame();
        ActionManager::TriggerHideBuildMenu();
        ActionManager::TriggerHideSellUpgradeMenu();
        ActionManager::TriggerHideMenuDismissButton();
    }
    game.board.gameTilesGroup->SetActive(show);
    // The canvas is made transparent and not deactivated, so its objects stay active. The group is
    // added on first use.
    game.board.view.m_gameUICanvas->GetOrAdd<CanvasGroup>().alpha = show ? 1 : 0;
}

void LevelEditorManager::EditorToggleShowPathDebug() {
    game.board.showPathDebug = !game.board.showPathDebug;
    game.pathing.CalculatePathing();
    ShowPanel(false);
}

// Here and in the phase hint toggle only a flag flips, while the path debug and grid toggles also
// refresh the board at once.
void LevelEditorManager::EditorToggleShowGlow() {
    game.pathGlow.enablePathGlow = !game.pathGlow.enablePathGlow;
    ShowPanel(false);
}

void LevelEditorManager::EditorToggleShowPhaseHintGlow() {
    game.phases.enableShowPhaseHintGlow = !game.phases.enableShowPhaseHintGlow;
    ShowPanel(false);
}

void LevelEditorManager::EditorToggleShowGrid() {
    game.terrain.enableShowGrid = !game.terrain.enableShowGrid;
    game.terrain.UpdateTerrainCubeVisibilityFromCurrent();
    ShowPanel(false);
}

void LevelEditorManager::TogglePhaseDisplay() {
    m_editorPhaseSelectButtonArea->SetActive(!m_editorPhaseSelectButtonArea->IsActive());
    ShowPanel(false);
}

// Goes by the object's own active state, so there is no separate flag to keep in step.
void LevelEditorManager::ToggleEditorAndDebugUI() {
    editorAndDebugUI->SetActive(!editorAndDebugUI->IsActive());
    ShowPanel(false);
}
