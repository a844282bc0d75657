#pragma once

#include "core/sound/SoundClip.h"
#include "ui/Filling.h"

struct GameGoalStaticDef;
struct LandChange;

/// What a goal pays, with a check once it is completed or a cross once it has failed.
class GoalRewardDisplay final : public Component {
public:
    void SetGoal(int queueIndex, int goalIndex);

    Handle<Text> m_rewardLabel;
    Handle<SceneObject> m_goalRewardTypeDisplayRoot;
    Handle<SceneObject> m_successCheckmark;
    Handle<SceneObject> m_failX;
    float punchAmount = 2;
    float punchDuration = 0.8f;  // seconds

private:
    void OnEnable() override;

    void HandleGoalStatusChange(int queueIndex, int goalIndex);
    void CreateIcon(const GameGoalStaticDef& goal);
    /// Another goal's change of land may come before this one's.
    void ShowLandToCome() const;
    LandChange LandToCome() const;
    /// Plays the effect of a failure or a completion, each only once.
    void UpdateDisplay();
    void ShowOutcome(SceneObject& mark, Color color, SoundClip sound) const;

    Handle<Text> m_landWord;  // of a phase reward
    int m_queueIndex = 0;
    int m_goalIndex = 0;
    bool m_isFailed = false;
    bool m_isComplete = false;
    bool m_isInitialized = false;
};
