#include "ui/goals/GoalUIManager.h"

#include "core/services/ActionManager.h"
#include "level/goals/GoalManager.h"
#include "ui/goals/GoalPlate.h"

void GoalUIManager::OnCreate() {
    ActionManager& hub = ActionManager::instance();
    Subscribe(hub.GameGoalsInitializedAction, &GoalUIManager::HandleGameGoalsInitialized);
    Subscribe(hub.GoalAdvancedAction, &GoalUIManager::HandleGoalAdvanced);
}

void GoalUIManager::HandleGameGoalsInitialized() {
    HandleInitInternal(landscape);
    HandleInitInternal(portrait);
}

void GoalUIManager::HandleInitInternal(const PlateSet& set) {
    for (int q = 0; q < GoalManager::GetNumQueues(); ++q) {
        SceneObject& root = *set.goalPlateRoots.at(q);
        RemoveEvery<GoalPlate>(root);
        const int numGoals = GoalManager::GetNumGoalsInQueue(q);
        root.SetActive(numGoals > 0);
        if (numGoals == 0) continue;
        set.m_gameGoalPlateV2Prefab->Instantiate(root).Get<GoalPlate>().SetGoal(
            q, GoalManager::instance().GetCurrentGoalIndex(q), numGoals);
    }
}
