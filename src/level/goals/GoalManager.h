#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/levels/GameGoal.h"
#include "core/sound/SoundClip.h"
#include "engine/Prelude.h"

struct GameInProgressData;

/// Turns play events into goal progress, and completed goals into rewards, stars, a win or a loss.
/// The four queues run side by side, each on one goal at a time. A goal is named by its queue q and its index g.
class GoalManager final : public Component {
public:
    /// Throws outside the game scene.
    static GoalManager& instance();
    /// A passive criterion holds until it is broken; an active one is counted towards its target.
    static bool IsPassiveCriteria(GameGoalCriteriaTypeV2 type);

    /// Starts every goal afresh, or from the snapshot when the level was resumed.
    void ResetRuntimeData();
    void SaveTo(GameInProgressData& game) const;
    /// Pays the goals that a snapshot caught between their completion and their reward.
    void FinishInterruptedCompletions();
    /// Ends a game whose win goal is already decided.
    void MaybeEndGameAgain();

    static int GetNumQueues() { return kNumGoalQueues; }
    static int GetNumGoalsInQueue(int queueIndex);
    int GetCurrentGoalIndex(int queueIndex) const { return m_currentGameGoals.at(queueIndex); }
    /// Null when the queue has no such goal.
    static RuntimeGameGoal* GetGoal(int queueIndex, int goalIndex);
    int GetCriteriaCurrentValue(int queueIndex, int goalIndex, int criteriaIndex) const;
    /// Seconds.
    float GetCriteriaTimeRemaining(int queueIndex, int goalIndex, int criteriaIndex) const;
    /// From 1 down to 0.
    float GetCriteriaTimePercentRemaining(int queueIndex, int goalIndex, int criteriaIndex) const;

    /// Which phase of the level the goal's change of land brings, counting from 1. Those changes come in the order
    /// in which their goals are completed, whatever their queues, and a goal that fails brings none.
    int PhaseOfReward(int queueIndex, int goalIndex) const;

    static int GetNumStarsEarnedFromGoals();
    static bool TowerIsUnlocked(TowerType towerType);
    static bool IsThereAWinGoal();
    static bool IsAWinGoalCompleted();
    /// Whether any criterion has counted the destruction of that kind of thing.
    bool HasSeenDestroyed(DoodadType doodadType) const;

    // Played by the goal panels.
    SoundClip m_goalCriteriaIncremented;
    SoundClip m_goalCriteriaPenultimateIncremented;
    SoundClip m_goalCriteriaDecremented;
    SoundClip m_goalCriteriaCompleted;
    SoundClip m_goalCriteriaFailed;

private:
    struct Change {
        int value;
        CriteriaChangedEffectType effect = CriteriaChangedEffectType::none;
    };
    /// What an event makes of a criterion and its present value, if it concerns it.
    using Rule = std::function<std::optional<Change>(const GameGoalCriteriaV2&, int value)>;

    void OnCreate() override;
    void OnUpdate() override;

    void HandleDoodadDestroyed(DoodadType doodadType);
    void HandleTowerUpgraded(TowerType towerType);
    void HandleTowerBuiltOrSold();
    void HandleWaveSurvived(int waveSurvived);
    void HandleLastWaveSurvived();
    void HandleCookieJarHealthChanged(int newHP);
    static Change Counted(const GameGoalCriteriaV2& criterion, int oldValue, int newValue);

    void RestoreFrom(const GameInProgressData& game);
    void ApplyToCurrentGoals(const Rule& rule);
    void ApplyToGoal(int q, int g, const Rule& rule);
    void RunTimers(int q, int g);
    void EvaluateActiveGoalStatus(int q, int g);
    void EvaluateAndHandleCriteriaStatusChange(int q, int g);
    void CompletePassiveCriteria(int q, int g);
    void FailActiveCriteria(int q, int g);
    void CompleteAllPassiveCriteria();
    /// Keeps the order of the completed goals that change the land.
    void NoteCompletion(int q, int g);
    Task AnimateCompletedGoalThenAdvanceToNextOne(int q, int g);
    void GiveReward(const GameGoalStaticDef& goal);

    std::array<int, kNumGoalQueues> m_currentGameGoals{};
    // By queue, then by goal.
    std::array<std::vector<CriteriaValues>, kNumGoalQueues> m_gameGoalCriteriaValues;
    std::array<std::vector<CriteriaRemainingTimeValues>, kNumGoalQueues> m_gameGoalCriteriaTimeRemaining;
    std::vector<std::pair<int, int>> m_completedPhaseRewards;  // queue and goal; by queue for a resumed level
};
