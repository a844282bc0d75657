/*
 * Rebuilds a strip of reward icons for one queue, ticking the goals before the current one and
 * marking the current one as selected.
 */
#include "ui/legacy/GoalQueueDisplay.h"

#include "level/goals/GoalManager.h"
#include "ui/Filling.h"
#include "ui/goals/GoalIcons.h"

void GoalQueueDisplay::SetQueue(int queueIndex) const {
    RemoveEvery<GameGoalTypeDisplay>(*m_goalRewardTypeDisplayRoot);

    const int count = GoalManager::GetNumGoalsInQueue(queueIndex);
    const int current = GoalManager::instance().GetCurrentGoalIndex(queueIndex);
    for (int i = 0; i < count; ++i) {
        const GameGoalRewardType reward = GoalManager::GetGoal(queueIndex, i)->m_goalDef.m_rewardType;
        const bool hasIcon = reward >= GameGoalRewardType::star && reward <= GameGoalRewardType::gold;
        const Template* icon = LoadTemplate(hasIcon ? RewardIconPath(reward) : kPlaceholderRewardIconPath);
        if (!icon) continue;

        // The last goal gets a tick in place of the selection once the queue is done. With three
        // goals and a completed current goal 2, icons 0, 1 and 2 are ticked and none is selected.
        const bool endsFinishedQueue = i == count - 1 && GoalManager::GetGoal(queueIndex, current)->m_completed;
        icon->Instantiate(*m_goalRewardTypeDisplayRoot)
            .Get<GameGoalTypeDisplay>()
            .Init(i == current && !endsFinishedQueue, i < current || endsFinishedQueue);
    }
}
