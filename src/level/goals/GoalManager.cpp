/*
 * Tracks the level's goals in queues, each with one current goal. A game event becomes a rule that
 * ApplyToCurrentGoals runs over the criteria of the current goals; the goal is then evaluated, and
 * a completed one is paid and its queue moved on by a task. Definitions and the completed and
 * failed flags live in the board's level definition, while values and remaining times live in this
 * class under the same queue, goal and criterion indices. ResetRuntimeData must run after each
 * change of definition, because it sizes those lists to match.
 */
#include "level/goals/GoalManager.h"

#include <algorithm>

#include "core/data/Numbers.h"
#include "core/services/ActionManager.h"
#include "core/services/Time2.h"
#include "level/Zi2GameManager.h"

namespace {

using Kind = GameGoalCriteriaTypeV2;
using Effect = CriteriaChangedEffectType;
using Reward = GameGoalRewardType;

constexpr float kCompletionPause = 2;  // seconds
constexpr int kMaxStars = 3;
// Written in place of a criterion's value to mark it failed. EvaluateActiveGoalStatus recognises
// it through IsFailed.
constexpr int kFailedValue = -1;
constexpr int kTestGoalCoins = 500;

// Gives the queue inside the board's definition itself, so changes to it are changes to the level.
// An index out of range throws.
GameGoalQueue& Queue(int q) {
    return Board::Instance().def->m_gameGoalQueues.at(q);
}

// Looks at each queue from end to end, including goals whose turn has not come yet.
template <class Predicate>
bool AnyGoal(Predicate predicate) {
    for (int q = 0; q < kNumGoalQueues; ++q) {
        if (std::any_of(Queue(q).begin(), Queue(q).end(), predicate)) return true;
    }
    return false;
}

// Value lists have room for MAX_CRITERIA entries, so loops over them must stop there even if a
// goal defines more.
int NumCriteria(const RuntimeGameGoal& goal) {
    return std::min(static_cast<int>(goal.m_goalDef.m_criteria.size()), MAX_CRITERIA);
}

// Null counts as not open, so the result of GetGoal can be passed in unchecked.
bool IsOpen(const RuntimeGameGoal* goal) {
    return goal && !goal->m_completed && !goal->m_failed;
}

bool IsWinGoal(const RuntimeGameGoal& goal) {
    const Reward reward = goal.m_goalDef.m_rewardType;
    return reward == Reward::WinPlusStar || reward == Reward::WinPlusStarStar || reward == Reward::WinPlusStarStarStar;
}

// This decides what a timer means. With an active criterion the timer is a deadline and running
// out fails the goal; with passive ones alone, running out completes it.
bool HasActiveCriteria(const RuntimeGameGoal& goal) {
    const auto& criteria = goal.m_goalDef.m_criteria;
    return std::any_of(criteria.begin(), criteria.end(),
                       [](const auto& criterion) { return !GoalManager::IsPassiveCriteria(criterion.m_criteriaType); });
}

int StarsOf(Reward reward) {
    switch (reward) {
        case Reward::star:
        case Reward::WinPlusStar: return 1;
        case Reward::WinPlusStarStar: return 2;
        case Reward::WinPlusStarStarStar: return 3;
        default: return 0;
    }
}

/// What a blank level starts with, to try the goals out.
RuntimeGameGoal TestGoal() {
    return {{Reward::gold,
             kTestGoalCoins,
             {GameGoalCriteriaV2{}.InitCriteriaAsDestroyDoodads(DoodadType::eS1, 3),
              GameGoalCriteriaV2{}.InitCriteriaAsDestroyDoodads(DoodadType::eS3, 1)}}};
}

/// Takes over as much of a saved list as fits; the rest stays fresh.
template <class T>
void Overlay(std::vector<PerCriterion<T>>& goals, const std::vector<PerCriterion<T>>& saved) {
    // With three goals here and two saved, the first two take the saved values and the third keeps
    // its fresh ones.
    for (std::size_t g = 0; g < std::min(goals.size(), saved.size()); ++g) {
        std::copy_n(saved[g].values.begin(), std::min(saved[g].values.size(), goals[g].values.size()),
                    goals[g].values.begin());
    }
}

}  // namespace

GoalManager& GoalManager::instance() {
    return Zi2GameManager::Instance().goals;
}

// Relies on the order of the enum: a kind placed between keepCookies and timer becomes passive
// without further change here.
bool GoalManager::IsPassiveCriteria(GameGoalCriteriaTypeV2 type) {
    return type >= Kind::keepCookies && type <= Kind::timer;
}

void GoalManager::OnCreate() {
    // The exchange marks the definition as having queues and yields the earlier mark. A level that
    // was already marked keeps its queues, even empty ones, and gets no test goal.
    if (!std::exchange(Board::Instance().def->hasGoalQueues, true)) Queue(0) = {TestGoal()};

    ActionManager& hub = ActionManager::instance();
    Subscribe(hub.DoodadDestroyedAction, &GoalManager::HandleDoodadDestroyed);
    // Building and selling share a handler because it counts the towers on the board afresh.
    Subscribe(hub.TowerBuiltAction, &GoalManager::HandleTowerBuiltOrSold);
    Subscribe(hub.TowerSoldAction, &GoalManager::HandleTowerBuiltOrSold);
    Subscribe(hub.TowerUpgradedAction, &GoalManager::HandleTowerUpgraded);
    Subscribe(hub.WaveSurvivedAction, &GoalManager::HandleWaveSurvived);
    Subscribe(hub.LastWaveSurvivedAction, &GoalManager::HandleLastWaveSurvived);
    Subscribe(hub.CookieJarHealthChangedAction, &GoalManager::HandleCookieJarHealthChanged);
}

void GoalManager::OnUpdate() {
    // Checked again before each queue, since a timer that runs out in one can end the game.
    for (int q = 0; q < kNumGoalQueues && !Board::Instance().gameOver; ++q) RunTimers(q, m_currentGameGoals[q]);
}

void GoalManager::ResetRuntimeData() {
    // The editor can replace the goals in the middle of a completion pause.
    StopAllTasks();
    // A stopped task can no longer lift the pause it set.
    Time2::instance().SetPaused2(false);

    m_currentGameGoals = {};
    m_completedPhaseRewards.clear();
    for (int q = 0; q < kNumGoalQueues; ++q) {
        m_gameGoalCriteriaValues[q].clear();
        m_gameGoalCriteriaTimeRemaining[q].clear();
        for (RuntimeGameGoal& goal : Queue(q)) {
            // The flags belong to the level definition and not to this class, so emptying the
            // lists here would not clear them.
            goal.m_completed = false;
            goal.m_failed = false;
            m_gameGoalCriteriaValues[q].emplace_back().Init(MAX_CRITERIA);
            CriteriaRemainingTimeValues& times = m_gameGoalCriteriaTimeRemaining[q].emplace_back();
            times.Init(MAX_CRITERIA);
            // Each criterion starts with its full duration, though RunTimers counts down those of
            // kind timer alone.
            for (int c = 0; c < NumCriteria(goal); ++c) times.values[c] = goal.m_goalDef.m_criteria[c].m_duration;
        }
    }
    // Saved values go over the fresh ones, so the lists must have their full size by now.
    if (const auto& saved = Zi2GameManager::Instance().snapshot.resumed()) RestoreFrom(*saved);
}

// A save holds values, times and current indices but no completed or failed flags. Those are
// worked out again from the values, without events or rewards, so that a reward already paid is
// not paid twice.
void GoalManager::RestoreFrom(const GameInProgressData& game) {
    for (int q = 0; q < kNumGoalQueues; ++q) {
        Overlay(m_gameGoalCriteriaValues[q], game.gameGoalCriteriaValues[q]);
        Overlay(m_gameGoalCriteriaTimeRemaining[q], game.gameGoalCriteriaTimeRemaining[q]);
        for (int g = 0; g < GetNumGoalsInQueue(q); ++g) {
            EvaluateActiveGoalStatus(q, g);
            if (GetGoal(q, g)->m_completed) NoteCompletion(q, g);
        }

        int& current = m_currentGameGoals[q];
        // A saved index is used if it names a goal that exists. Otherwise the queue walks past its
        // completed goals and stops at the last at the latest: done, done, open gives index 2, and
        // so does done, done, done.
        if (q < std::ssize(game.currentGameGoals) && GetGoal(q, game.currentGameGoals[q])) {
            current = game.currentGameGoals[q];
        } else {
            while (GetGoal(q, current + 1) && GetGoal(q, current)->m_completed) ++current;
        }
    }
}

void GoalManager::SaveTo(GameInProgressData& game) const {
    game.currentGameGoals.assign(m_currentGameGoals.begin(), m_currentGameGoals.end());
    game.gameGoalCriteriaValues = m_gameGoalCriteriaValues;
    game.gameGoalCriteriaTimeRemaining = m_gameGoalCriteriaTimeRemaining;
}

// A queue moves on in the step that pays a goal, and its last goal is paid in the step that completes it. So the only
// completed goal that is still owed is a current one with another behind it.
void GoalManager::FinishInterruptedCompletions() {
    for (int q = 0; q < kNumGoalQueues; ++q) {
        const int g = m_currentGameGoals[q];
        // With another goal behind it, goal g exists too, so the second lookup needs no null
        // check.
        if (GetGoal(q, g + 1) && GetGoal(q, g)->m_completed) StartTask(AnimateCompletedGoalThenAdvanceToNextOne(q, g));
    }
}

void GoalManager::MaybeEndGameAgain() {
    // A win is looked for first, so a completed win goal outweighs a failed one in another place.
    if (IsAWinGoalCompleted()) {
        // A goal with passive criteria and no timer is completed by the win itself. Its values do
        // not show that after a restore, so it is completed again before the win is reported.
        CompleteAllPassiveCriteria();
        ActionManager::TriggerGameWon();
    } else if (AnyGoal([](const RuntimeGameGoal& goal) { return IsWinGoal(goal) && goal.m_failed; })) {
        ActionManager::TriggerGameLost();
    }
}

int GoalManager::GetNumGoalsInQueue(int queueIndex) {
    return static_cast<int>(Queue(queueIndex).size());
}

// An index before the first goal or past the last gives null, which is how callers ask whether a
// queue has a next goal. The pointer leads into the queue and lasts as long as the queue is not
// replaced or resized.
RuntimeGameGoal* GoalManager::GetGoal(int queueIndex, int goalIndex) {
    return goalIndex >= 0 && goalIndex < GetNumGoalsInQueue(queueIndex) ? &Queue(queueIndex)[goalIndex] : nullptr;
}

int GoalManager::GetCriteriaCurrentValue(int queueIndex, int goalIndex, int criteriaIndex) const {
    return m_gameGoalCriteriaValues.at(queueIndex).at(goalIndex).values.at(criteriaIndex);
}

float GoalManager::GetCriteriaTimeRemaining(int queueIndex, int goalIndex, int criteriaIndex) const {
    return m_gameGoalCriteriaTimeRemaining.at(queueIndex).at(goalIndex).values.at(criteriaIndex);
}

// The share of the duration still left, where 1 is untouched and 0 is run out: 15 of 60 seconds
// give 0.25.
float GoalManager::GetCriteriaTimePercentRemaining(int queueIndex, int goalIndex, int criteriaIndex) const {
    const float duration = Queue(queueIndex).at(goalIndex).m_goalDef.m_criteria.at(criteriaIndex).m_duration;
    return InverseLerp(0, duration, GetCriteriaTimeRemaining(queueIndex, goalIndex, criteriaIndex));
}

int GoalManager::GetNumStarsEarnedFromGoals() {
    int stars = 0;
    for (int q = 0; q < kNumGoalQueues; ++q) {
        for (const RuntimeGameGoal& goal : Queue(q)) {
            if (goal.m_completed) stars += StarsOf(goal.m_goalDef.m_rewardType);
        }
    }
    // Too many stars are logged but still returned as counted, so the result can exceed kMaxStars.
    if (stars > kMaxStars) LogError("INVALID NUMBER OF STARS EARNED FROM GOALS! ({})", stars);
    return stars;
}

bool GoalManager::TowerIsUnlocked(TowerType towerType) {
    return AnyGoal([&](const RuntimeGameGoal& goal) {
        // For this kind of reward the reward value holds the tower type as a number. Nothing is
        // stored on unlocking; the completed goal itself is the record.
        return goal.m_completed && goal.m_goalDef.m_rewardType == Reward::unlockTower &&
               goal.m_goalDef.m_rewardValue == ToInt(towerType);
    });
}

bool GoalManager::IsThereAWinGoal() {
    return AnyGoal(IsWinGoal);
}

bool GoalManager::IsAWinGoalCompleted() {
    return AnyGoal([](const RuntimeGameGoal& goal) { return IsWinGoal(goal) && goal.m_completed; });
}

// Knows of a destroyed doodad through criteria that name its exact type. One that accepts any
// doodad does not count here, and neither does destruction that happened while no goal naming the
// type was current.
bool GoalManager::HasSeenDestroyed(DoodadType doodadType) const {
    for (int q = 0; q < kNumGoalQueues; ++q) {
        for (int g = 0; g < GetNumGoalsInQueue(q); ++g) {
            for (int c = 0; c < NumCriteria(Queue(q)[g]); ++c) {
                const GameGoalCriteriaV2& criterion = Queue(q)[g].m_goalDef.m_criteria[c];
                const bool counts =
                    criterion.m_criteriaType == Kind::destroyDoodads && criterion.m_doodadType == doodadType;
                if (counts && GetCriteriaCurrentValue(q, g, c) > 0) return true;
            }
        }
    }
    return false;
}

void GoalManager::HandleDoodadDestroyed(DoodadType doodadType) {
    ApplyToCurrentGoals([&](const GameGoalCriteriaV2& criterion, int value) -> std::optional<Change> {
        const bool matches = criterion.m_doodadType == doodadType;
        // A criterion with type eNone counts any doodad. The rule against destroying one, below,
        // needs an exact match.
        if (criterion.m_criteriaType == Kind::destroyDoodads &&
            (matches || criterion.m_doodadType == DoodadType::eNone)) {
            return Counted(criterion, value, SaturatedSum(value, 1));
        }
        if (criterion.m_criteriaType == Kind::dontDestroyDoodad && matches) {
            // Each loss takes one off the value, and the evaluation decides whether the result
            // counts as failed.
            return Change{SaturatedSum(value, -1), Effect::criteriaDecremented};
        }
        return std::nullopt;
    });
}

void GoalManager::HandleTowerUpgraded(TowerType towerType) {
    ApplyToCurrentGoals([&](const GameGoalCriteriaV2& criterion, int value) -> std::optional<Change> {
        if (criterion.m_criteriaType != Kind::upgradeTower || criterion.m_towerType != towerType) return std::nullopt;
        return Counted(criterion, value, SaturatedSum(value, 1));
    });
}

void GoalManager::HandleTowerBuiltOrSold() {
    const Board& board = Board::Instance();
    ApplyToCurrentGoals([&](const GameGoalCriteriaV2& criterion, int value) -> std::optional<Change> {
        if (criterion.m_criteriaType == Kind::buildTower) {
            // Takes the number now on the board, so a sale lowers the value, and towers built
            // before the goal became current count at the next build or sale.
            return Counted(criterion, value,
                           board.CountNumTowers(criterion.m_towerType, criterion.m_towerLevel, false));
        }
        if (criterion.m_criteriaType == Kind::dontBuildTower &&
            board.CountNumTowers(criterion.m_towerType, 1, false) > 0) {
            // Selling the tower does not undo this, as the rule has no way back and a failed goal
            // is not evaluated again.
            return Change{kFailedValue, Effect::criteriaFailed};
        }
        return std::nullopt;
    });
}

void GoalManager::HandleWaveSurvived(int waveSurvived) {
    ApplyToCurrentGoals([&](const GameGoalCriteriaV2& criterion, int) -> std::optional<Change> {
        if (criterion.m_criteriaType != Kind::surviveWave) return std::nullopt;
        // The value is the wave's own number and not a count. Surviving wave 6 sets it to 6 even
        // if the goal became current after wave 4.
        return Change{waveSurvived};
    });
}

void GoalManager::HandleLastWaveSurvived() {
    // No value changes here; the current goals are just judged once more.
    for (int q = 0; q < kNumGoalQueues; ++q) EvaluateAndHandleCriteriaStatusChange(q, m_currentGameGoals[q]);
}

void GoalManager::HandleCookieJarHealthChanged(int newHP) {
    ApplyToCurrentGoals([&](const GameGoalCriteriaV2& criterion, int value) -> std::optional<Change> {
        if (criterion.m_criteriaType != Kind::keepCookies) return std::nullopt;
        // Failure sticks, because otherwise the old value is kept. With a target of 5, health of 4
        // sets -1, and a return to 8 leaves it at -1.
        return Change{newHP < criterion.m_targetValue ? kFailedValue : value};
    });
}

// Names the effect to show for a step. With a target of 5, going from 3 to 4 is penultimate, 4 to
// 5 completes, 5 to 6 is a plain increment and 5 to 4 a decrement. The order of the tests matters:
// a fall onto the target must not look like completing it.
GoalManager::Change GoalManager::Counted(const GameGoalCriteriaV2& criterion, int oldValue, int newValue) {
    if (newValue == oldValue) return {newValue};
    if (newValue < oldValue) return {newValue, Effect::criteriaDecremented};
    if (newValue == criterion.m_targetValue) return {newValue, Effect::criteriaCompleted};
    if (SaturatedSum(newValue, 1) == criterion.m_targetValue) return {newValue, Effect::criteriaPenultimateIncremented};
    return {newValue, Effect::criteriaIncremented};
}

void GoalManager::ApplyToCurrentGoals(const Rule& rule) {
    for (int q = 0; q < kNumGoalQueues; ++q) {
        const int g = m_currentGameGoals[q];
        // A completed goal stays current during its completion pause and must not change any more.
        // A failed one still goes through, and its values keep moving.
        if (!GetGoal(q, g) || GetGoal(q, g)->m_completed) continue;
        ApplyToGoal(q, g, rule);
        // Evaluated after all criteria have seen the event, so an event that completes one and
        // fails another fails the goal.
        EvaluateAndHandleCriteriaStatusChange(q, g);
    }
}

void GoalManager::ApplyToGoal(int q, int g, const Rule& rule) {
    // A goal added to a queue since the last ResetRuntimeData has no values yet and is passed
    // over.
    if (g >= std::ssize(m_gameGoalCriteriaValues[q])) return;
    const RuntimeGameGoal& goal = Queue(q)[g];
    for (int c = 0; c < NumCriteria(goal); ++c) {
        const GameGoalCriteriaV2& criterion = goal.m_goalDef.m_criteria[c];
        int& value = m_gameGoalCriteriaValues[q][g].values[c];
        const std::optional<Change> change = rule(criterion, value);
        if (!change) continue;
        value = change->value;
        // A failed goal goes on counting but without an effect, since its progress no longer leads
        // anywhere.
        const bool countsInVain = goal.m_failed && !IsPassiveCriteria(criterion.m_criteriaType);
        ActionManager::TriggerCriteriaValueChanged(q, g, c, countsInVain ? Effect::none : change->effect);
    }
}

void GoalManager::RunTimers(int q, int g) {
    if (g >= std::ssize(m_gameGoalCriteriaTimeRemaining[q])) return;
    const RuntimeGameGoal* goal = GetGoal(q, g);
    // Openness is tested on each round because the evaluation below can close the goal while
    // criteria are still left.
    for (int c = 0; IsOpen(goal) && c < NumCriteria(*goal); ++c) {
        if (goal->m_goalDef.m_criteria[c].m_criteriaType != Kind::timer) continue;
        float& secondsLeft = m_gameGoalCriteriaTimeRemaining[q][g].values[c];
        secondsLeft -= Time2::deltaTime();
        if (secondsLeft > 0) continue;

        if (HasActiveCriteria(*goal)) {
            // Marks the unfinished active criteria. The timer is passive and so is skipped by that
            // call, which is why its own value is set separately on the next line.
            FailActiveCriteria(q, g);
            m_gameGoalCriteriaValues[q][g].values[c] = kFailedValue;
            ActionManager::TriggerCriteriaValueChanged(q, g, c, Effect::none);
        } else {
            // Here running out of time is success, so the passive values go to their targets
            // before the goal is judged.
            CompletePassiveCriteria(q, g);
        }
        EvaluateAndHandleCriteriaStatusChange(q, g);
    }
}

// Derives the goal's flags from its values and times alone and raises no events, which lets
// RestoreFrom use it as well.
void GoalManager::EvaluateActiveGoalStatus(int q, int g) {
    RuntimeGameGoal& goal = Queue(q)[g];
    bool allActiveAreComplete = true;
    bool timeIsUp = false;
    for (int c = 0; c < NumCriteria(goal); ++c) {
        const GameGoalCriteriaV2& criterion = goal.m_goalDef.m_criteria[c];
        const int value = GetCriteriaCurrentValue(q, g, c);
        // One failed criterion settles the matter, whatever the others say.
        if (GameGoalCriteriaV2::IsFailed(value)) {
            goal.m_failed = true;
            return;
        }
        if (!IsPassiveCriteria(criterion.m_criteriaType) && !criterion.IsComplete(value)) allActiveAreComplete = false;
        if (criterion.m_criteriaType == Kind::timer) timeIsUp = GetCriteriaTimeRemaining(q, g, c) <= 0;
    }
    // With active criteria all met and 3 seconds left the goal is completed; at 0 seconds it is
    // failed, even if they are met.
    if (HasActiveCriteria(goal)) {
        goal.m_failed = timeIsUp;
        goal.m_completed = !timeIsUp && allActiveAreComplete;
    } else {
        // Without a timer this stays false, and such a goal waits for CompleteAllPassiveCriteria
        // when the level is won.
        goal.m_completed = timeIsUp;
    }
}

void GoalManager::EvaluateAndHandleCriteriaStatusChange(int q, int g) {
    const RuntimeGameGoal* goal = GetGoal(q, g);
    // Closed goals are left alone, so each completion or failure is reported and paid once.
    if (!IsOpen(goal)) return;
    if (g >= std::ssize(m_gameGoalCriteriaValues[q])) {
        LogWarning("SKIPPED EVAL OF GOAL q = {} g = {} Because we have no values for goal {}", q, g, g);
        return;
    }

    EvaluateActiveGoalStatus(q, g);
    // A failed goal stays current, so its queue goes no further. The level is lost if it was a win
    // goal.
    if (goal->m_failed) {
        ActionManager::TriggerGoalStatusChanged(q, g);
        if (IsWinGoal(*goal)) ActionManager::TriggerGameLost();
    } else if (goal->m_completed) {
        CompletePassiveCriteria(q, g);
        // Noted before the status event, so that a listener asking PhaseOfReward finds the goal in
        // its place.
        NoteCompletion(q, g);
        ActionManager::TriggerGoalStatusChanged(q, g);
        StartTask(AnimateCompletedGoalThenAdvanceToNextOne(q, g));
    }
}

// Sets the values through ApplyToGoal so that each change is announced to the displays.
void GoalManager::CompletePassiveCriteria(int q, int g) {
    ApplyToGoal(q, g, [](const GameGoalCriteriaV2& criterion, int) -> std::optional<Change> {
        if (!IsPassiveCriteria(criterion.m_criteriaType)) return std::nullopt;
        return Change{criterion.m_targetValue};
    });
}

void GoalManager::FailActiveCriteria(int q, int g) {
    ApplyToGoal(q, g, [](const GameGoalCriteriaV2& criterion, int value) -> std::optional<Change> {
        // Criteria that were met in time keep their values.
        if (IsPassiveCriteria(criterion.m_criteriaType) || criterion.IsComplete(value)) return std::nullopt;
        return Change{kFailedValue};
    });
}

// Winning settles what the player merely had to keep up. It reaches goals that were not current
// yet, too. Those with active criteria get passive values at target but stay open; the others are
// completed without a task, so GiveReward does not run for them, though their stars count.
void GoalManager::CompleteAllPassiveCriteria() {
    for (int q = 0; q < kNumGoalQueues; ++q) {
        for (int g = 0; g < GetNumGoalsInQueue(q); ++g) {
            RuntimeGameGoal& goal = Queue(q)[g];
            if (!IsOpen(&goal)) continue;
            CompletePassiveCriteria(q, g);
            if (HasActiveCriteria(goal)) continue;
            goal.m_completed = true;
            NoteCompletion(q, g);
            ActionManager::TriggerGoalStatusChanged(q, g);
        }
    }
}

// The list is in order of completion, and that order is what numbers the phases.
void GoalManager::NoteCompletion(int q, int g) {
    if (GetGoal(q, g)->m_goalDef.m_rewardType == Reward::phaseChange) m_completedPhaseRewards.emplace_back(q, g);
}

// The first phase reward noted gives 1 and the second 2. A goal not in the list gets the number
// that would come next, so 3 when two are noted.
int GoalManager::PhaseOfReward(int queueIndex, int goalIndex) const {
    const auto paid = std::ranges::find(m_completedPhaseRewards, std::pair{queueIndex, goalIndex});
    return 1 + static_cast<int>(paid - m_completedPhaseRewards.begin());
}

Task GoalManager::AnimateCompletedGoalThenAdvanceToNextOne(int q, int g) {
    // Copied, because the queue can change during the pause and a reference into it would then
    // dangle.
    const GameGoalStaticDef goal = Queue(q)[g].m_goalDef;
    // The last goal is paid at once without a pause, and the index stays on it.
    // FinishInterruptedCompletions depends on this to know that it is owed nothing.
    if (!GetGoal(q, g + 1)) {
        GiveReward(goal);
        co_return;
    }

    Time2::instance().SetPaused2(true);
    co_await Seconds(kCompletionPause);
    Time2::instance().SetPaused2(false);

    // There must be no wait between paying and moving on: a save made in between would show a paid
    // goal as still owed.
    GiveReward(goal);
    m_currentGameGoals[q] = g + 1;
    // The next goal was there before the pause, so this reports a queue that has become shorter
    // meanwhile.
    if (!GetGoal(q, g + 1)) LogError("Advanced to invalid goal index. Something very bad just happened!");
    ActionManager::TriggerGoalAdvanced(q);
    ActionManager::TriggerForceUpdateAllCriteriaDisplays();
}

void GoalManager::GiveReward(const GameGoalStaticDef& goal) {
    Board& board = Board::Instance();
    switch (goal.m_rewardType) {
        case Reward::WinPlusStar:
        case Reward::WinPlusStarStar:
        case Reward::WinPlusStarStarStar:
            // Comes before the win is announced, so that stars from passive goals are already
            // counted when the end of the level is handled.
            CompleteAllPassiveCriteria();
            ActionManager::TriggerGameWon();
            break;
        // Only a request: Zi2GameManager passes it to its phases, which carry out the advance.
        case Reward::phaseChange: ActionManager::TriggerRequestAdvancePhase(); break;
        case Reward::gold:
            board.counters.AddToCoins(goal.m_rewardValue);
            board.view.CreateFloater(FloaterType::Coin, fmt::format("+{}", goal.m_rewardValue), Vec3{0});
            break;
        default: break;  // stars and unlocked towers are read off the completed goals
    }
}
