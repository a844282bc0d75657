#pragma once

#include "engine/Prelude.h"

/// The marks of a reward icon that stands in a queue's strip.
class GameGoalTypeDisplay final : public Component {
public:
    void Init(bool selected, bool completed) const {
        m_selectedIcon->SetActive(selected);
        m_greenCheckIcon->SetActive(completed);
    }

    Handle<SceneObject> m_selectedIcon;
    Handle<SceneObject> m_greenCheckIcon;
};

/// A whole queue of goals as a strip of reward icons.
class GoalQueueDisplay final : public Component {
public:
    void SetQueue(int queueIndex) const;

    Handle<SceneObject> m_goalRewardTypeDisplayRoot;
};
