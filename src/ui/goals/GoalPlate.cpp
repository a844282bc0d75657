/*
 * Fills the panel for one goal, first removing the rows and the reward of the goal shown before,
 * so that it can be called again on the same plate.
 */
#include "ui/goals/GoalPlate.h"

#include "ui/goals/GameGoalCriteriaDisplayItem.h"
#include "ui/goals/GoalRewardDisplay.h"

void GoalPlate::SetGoal(int queueIndex, int goalIndex, int numGoalsInQueue) const {
    // The index counts from 0: index 1 of 3 goals reads "Goal (2/3)".
    SetText(m_goalHeader, numGoalsInQueue == 1 ? "Goal" : fmt::format("Goal ({}/{})", goalIndex + 1, numGoalsInQueue));

    RemoveEvery<GameGoalCriteriaDisplayItem>(Object());
    GameGoalCriteriaDisplayItem::CreateRows(*m_criteriaDisplayPrefab, *m_gameGoalCriteriaDisplayItemRoot, queueIndex,
                                            goalIndex);

    RemoveEvery<GoalRewardDisplay>(*m_gameGoalRewardRoot);
    m_goalRewardDisplayPrefab->Instantiate(*m_gameGoalRewardRoot)
        .Get<GoalRewardDisplay>()
        .SetGoal(queueIndex, goalIndex);
}
