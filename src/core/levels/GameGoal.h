#pragma once

#include <vector>

#include "core/data/Vocabulary.h"

inline constexpr int kNumGoalQueues = 4;
inline constexpr int MAX_CRITERIA = 4;

/// One condition of a goal. Each builder sets the fields that its kind uses and leaves the others as they were.
struct GameGoalCriteriaV2 {
    GameGoalCriteriaTypeV2 m_criteriaType{};
    DoodadType m_doodadType{};
    TowerType m_towerType{};
    int m_towerLevel = 0;
    float m_duration = 0;  // seconds
    int m_targetValue = 0;

    GameGoalCriteriaV2& InitCriteriaAsDestroyDoodads(DoodadType doodadType, int targetValue);
    GameGoalCriteriaV2& InitCriteriaAsBuildTowers(TowerType towerType, int towerLevel, int targetValue);
    GameGoalCriteriaV2& InitCriteriaAsUpgradeTowers(TowerType towerType, int targetValue);
    GameGoalCriteriaV2& InitCriteriaAsSurviveWave(int targetValue);
    GameGoalCriteriaV2& InitCriteriaAsKeepCookies(int targetValue);
    GameGoalCriteriaV2& InitCriteriaAsDontBuildTower(TowerType towerType);
    GameGoalCriteriaV2& InitCriteriaAsDontDestroyDoodad(DoodadType doodadType);
    GameGoalCriteriaV2& InitCriteriaAsTimer(float duration);

    /// A copy with only the fields that its kind uses; all defaults for an unknown kind.
    GameGoalCriteriaV2 Normalized() const;

    bool IsComplete(int currentValue) const { return currentValue >= m_targetValue; }
    static bool IsFailed(int currentValue) { return currentValue < 0; }

    bool operator==(const GameGoalCriteriaV2&) const = default;
};

struct GameGoalStaticDef {
    GameGoalRewardType m_rewardType{};
    int m_rewardValue = 0;                       // coins for `gold`, the TowerType for `unlockTower`
    std::vector<GameGoalCriteriaV2> m_criteria;  // at most MAX_CRITERIA

    bool operator==(const GameGoalStaticDef&) const = default;
};

/// A goal of a queue. The two flags belong to the running level and are never stored with it.
struct RuntimeGameGoal {
    GameGoalStaticDef m_goalDef;
    bool m_completed = false;
    bool m_failed = false;

    bool operator==(const RuntimeGameGoal&) const = default;
};

using GameGoalQueue = std::vector<RuntimeGameGoal>;

/// One value for each criterion slot of a goal.
template <class T>
struct PerCriterion {
    std::vector<T> values;

    void Init(int numValues) { values.assign(static_cast<std::size_t>(numValues), T{}); }
};

using CriteriaValues = PerCriterion<int>;
using CriteriaRemainingTimeValues = PerCriterion<float>;  // seconds
