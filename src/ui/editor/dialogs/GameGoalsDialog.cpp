/*
 * Edits one goal queue as a list of rows. While the dialog is open the rows hold the edits, and
 * SyncToDef builds the whole queue anew from them, in their order.
 */
#include "ui/editor/dialogs/GameGoalsDialog.h"

#include "core/services/ActionManager.h"
#include "engine/widgets/Text.h"
#include "level/Zi2GameManager.h"
#include "level/goals/GoalManager.h"
#include "ui/editor/widgets/GameGoalListItem.h"

void GameGoalsDialog::OpenGameGoalsDialog(int queue) {
    // Must be set before the dialog opens, since SyncFromDef uses it to choose the queue.
    m_editorCurrentGoalQueue = queue;
    gameGoalsTitle->SetText(fmt::format("Goals Q{}", queue));
    editor().OpenDialog(*this);
}

SceneObject& GameGoalsDialog::AddGoal() const {
    const GameGoalListItem& row = AddGoalRow();
    row.OnAddCriteria();
    return row.Object();
}

void GameGoalsDialog::SyncFromDef() {
    // Rows of an earlier showing would otherwise stay, and SyncToDef would write their goals into
    // this queue too.
    gameGoalListContents->DestroyChildrenNow();
    for (const RuntimeGameGoal& goal : def().m_gameGoalQueues.at(m_editorCurrentGoalQueue))
        AddGoalRow().Show(goal.m_goalDef);
}

void GameGoalsDialog::SyncToDef() {
    GameGoalQueue queue;
    for (const SceneObject& row : gameGoalListContents->Children())
        queue.push_back({row.Get<GameGoalListItem>().Read()});
    def().m_gameGoalQueues.at(m_editorCurrentGoalQueue) = std::move(queue);
    // Follows the replacement of the queue, so that the goals are reset and announced with the new
    // definitions in place.
    editor().game.goals.ResetRuntimeData();
    ActionManager::TriggerGameGoalsInitialized();
}

GameGoalListItem& GameGoalsDialog::AddGoalRow() const {
    return gameGoalListContents->AddChild("Goal", buildGoalRow).Get<GameGoalListItem>();
}
