#pragma once

#include <optional>

#include "core/levels/GameGoal.h"
#include "ui/Filling.h"

/// One criterion of a goal: what is to be done, and how far the player has got.
class GameGoalCriteriaDisplayItem final : public Component {
public:
    /// Adds a row for each criterion of a goal.
    static std::vector<GameGoalCriteriaDisplayItem*> CreateRows(const Template& prefab, SceneObject& parent,
                                                                int queueIndex, int goalIndex);

    void SetCriteria(int queueIndex, int goalIndex, int criteriaIndex);
    /// The intro dialog shows targets without the progress towards them.
    void UpdateGameGoalCriteriaDisplay(bool isforIntroDialog, CriteriaChangedEffectType effectType);

    Handle<Text> m_captionText;
    Handle<Text> m_goalNumRemainingText;
    Handle<Text> m_unitText;
    float m_timeTextWidth = 0;  // fixed, so that the row keeps its width while the time runs
    Handle<SceneObject> m_criteriaTypeIconRoot;
    Handle<SceneObject> m_completedGoalCheckmarkIcon;
    Handle<SceneObject> m_failedGoalIcon;
    Handle<SceneObject> m_noSmokingIcon;
    Handle<Image> m_timerFill;
    Handle<SceneObject> m_incrementCriteriaEffect;

private:
    void OnEnable() override;
    void OnUpdate() override;

    void HandleCriteriaValueChanged(int q, int g, int c, CriteriaChangedEffectType effectType);
    void HandleForceUpdateAllCriteriaDisplays() { Refresh(); }
    void Refresh() { UpdateGameGoalCriteriaDisplay(false, CriteriaChangedEffectType::none); }
    void CreateIcon() const;
    void ShowNumber(int value, bool isforIntroDialog);
    void ShowTimeLeft();
    void ShowMarks(int value) const;
    void PlayEffect(CriteriaChangedEffectType effectType) const;
    void HappyPunch() const;
    bool IsTimer() const { return m_criteria && m_criteria->m_criteriaType == GameGoalCriteriaTypeV2::timer; }
    bool IsProhibition() const;

    std::optional<GameGoalCriteriaV2> m_criteria;
    int m_queueIndex = 0;
    int m_goalIndex = 0;
    int m_criteriaIndex = 0;
    std::optional<int> m_shownSeconds;  // -1 once the time is over
};
