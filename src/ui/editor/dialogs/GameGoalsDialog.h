#pragma once

#include "ui/editor/dialogs/EditorDialog.h"

namespace engine {
class Text;
}
class GameGoalListItem;

/// The goals of one of the four queues.
class GameGoalsDialog final : public EditorDialog {
public:
    void OpenGameGoalsDialog(int queue);
    /// At the end of the queue, with one criterion. Returns its row.
    SceneObject& AddGoal() const;

    void SyncFromDef() override;
    /// The running level's goals begin afresh.
    void SyncToDef() override;

    Handle<Text> gameGoalsTitle;
    Handle<SceneObject> gameGoalListContents;
    Builder buildGoalRow;

private:
    GameGoalListItem& AddGoalRow() const;

    int m_editorCurrentGoalQueue = 0;
};
