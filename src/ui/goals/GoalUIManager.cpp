/*
 * Rebuilds the goal panels of both layouts from scratch when the goals are set up and whenever one
 * advances. Each pass counts the queues that have goals, since that decides the prefab for the
 * whole layout, and then replaces the panel under each queue's root.
 */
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
    int numPlates = 0;
    for (int q = 0; q < GoalManager::GetNumQueues(); ++q) numPlates += GoalManager::GetNumGoalsInQueue(q) > 0 ? 1 : 0;
    const bool isFull = numPlates >= kNumGoalQueues;
    // The narrow prefab is optional: without it a full layout uses the normal one.
    const Template& prefab =
        isFull && set.m_narrowPlatePrefab ? *set.m_narrowPlatePrefab : *set.m_gameGoalPlateV2Prefab;
    for (int q = 0; q < GoalManager::GetNumQueues(); ++q) {
        SceneObject& root = *set.goalPlateRoots.at(q);
        // Done before the test for goals, so that a queue without any loses its old panel too.
        RemoveEvery<GoalPlate>(root);
        const int numGoals = GoalManager::GetNumGoalsInQueue(q);
        root.SetActive(numGoals > 0);
        if (numGoals == 0) continue;
        prefab.Instantiate(root).Get<GoalPlate>().SetGoal(q, GoalManager::instance().GetCurrentGoalIndex(q), numGoals);
    }
}
