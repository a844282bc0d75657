/*
 * Rebuilds the children of the list from the level's phases when it is enabled and whenever the
 * phase list changes while it is.
 */
#include "ui/editor/widgets/PhaseList.h"

#include "ui/editor/LevelEditorManager.h"

void PhaseListItem::DeleteMe() const {
    LevelEditorManager::Of(*this).phases.DeletePhase(m_myLevelPhase);
}

void PhaseList::OnEnable() {
    SubscribeWhileEnabled(LevelEditorManager::Of(*this).phases.PhaseListChangedAction, &PhaseList::SyncPhasesFromDef);
    SyncPhasesFromDef();
}

void PhaseList::SyncPhasesFromDef() {
    Object().DestroyChildrenNow();
    for (int phaseID = 0; phaseID < LevelEditorManager::Of(*this).phases.PhaseCount(); ++phaseID) {
        // buildItem must be set before the list is enabled, as calling an empty std::function
        // throws.
        Object().AddChild(fmt::format("Phase {}", phaseID), [&](SceneObject& item) { buildItem(item, phaseID); });
    }
}
