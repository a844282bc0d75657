#pragma once

#include "ui/Filling.h"

/// The panel of one goal: its place in its queue, its criteria and its reward.
class GoalPlate final : public Component {
public:
    void SetGoal(int queueIndex, int goalIndex, int numGoalsInQueue) const;

    Handle<Text> m_goalHeader;
    Handle<SceneObject> m_gameGoalCriteriaDisplayItemRoot;
    Handle<SceneObject> m_gameGoalRewardRoot;
    const Template* m_criteriaDisplayPrefab = nullptr;
    const Template* m_goalRewardDisplayPrefab = nullptr;
};
