/*
 * Turns taps on the editor's choice buttons into changes of the level definition that
 * LevelEditorManager hands out, and sets the buttons' marks from that same definition. The tower,
 * world and mode buttons keep no state of their own: their marks are worked out anew when they are
 * enabled, and for towers and modes after a tap as well. The phase buttons follow an event
 * instead, which tells them the phase now being edited.
 */
#include "ui/editor/widgets/LevelButtons.h"

#include "core/GlobalData.h"
#include "engine/widgets/Text.h"
#include "level/Zi2GameManager.h"
#include "ui/editor/dialogs/EditorDialog.h"

void LoadLevelButton::LoadMyLevel() const {
    LevelEditorManager::Of(*this).files.Load(myText->text());
}

void EnableTowerButton::OnTap() const {
    // A reference, so that the toggle below writes into the level definition itself.
    TowerFlags& offered = LevelEditorManager::Of(*this).def().enabledTowers;
    offered.SetEnabled(towerType, !offered.IsEnabled(towerType));
    // GlobalData has flags of its own. They take the value just stored instead of being toggled,
    // so both agree on this tower even if they differed before.
    GlobalData::Instance().enabledTowers.SetEnabled(towerType, offered.IsEnabled(towerType));
    RefreshButtonVisuals();
}

void EnableTowerButton::RefreshButtonVisuals() const {
    noSmokingSymbol->SetActive(!LevelEditorManager::Of(*this).def().enabledTowers.IsEnabled(towerType));
}

void EnvironmentButton::OnEnable() {
    m_myButtonHighlightImage->SetActive(LevelEditorManager::Of(*this).def().tileset == m_environment);
}

void EnvironmentButton::SetGameMode() const {
    // The restart would lose what has been typed beside it.
    if (auto* dialog = Object().FindInParents<EditorDialog>()) dialog->SyncToDef();
    const LevelEditorManager& editor = LevelEditorManager::Of(*this);
    editor.def().tileset = m_environment;
    editor.game.controls.RestartLevel();
}

void GameModeButton::SetGameMode() const {
    const LevelEditorManager& editor = LevelEditorManager::Of(*this);
    editor.def().levelType = levelType;
    editor.game.waves.UpdateWaveText();
    // Goes through the parent to reach the sibling buttons too, so that the one that loses the
    // choice drops its highlight.
    for (const GameModeButton* button : Object().Parent()->FindAllInChildren<GameModeButton>())
        button->UpdateHighlight();
}

void GameModeButton::UpdateHighlight() const {
    myButtonHighlightImage->SetActive(LevelEditorManager::Of(*this).def().levelType == levelType);
}

void EditorPhaseSelectButton::OnCreate() {
    EditorPhases& phases = LevelEditorManager::Of(*this).phases;
    Subscribe(phases.EditorPhaseChangedAction, &EditorPhaseSelectButton::HandleEditorPhaseChangedAction);
    // Sets the box for the phase already chosen, without waiting for the event to come.
    HandleEditorPhaseChangedAction(phases.LevelEditor_GetPhaseToEdit());
    m_phaseLabel->SetText(fmt::format("P-{}", m_phaseID));
}

void EditorPhaseSelectButton::OnTap() const {
    LevelEditorManager::Of(*this).phases.LevelEditor_SelectPhaseToEdit(m_phaseID);
}
