/*
 * Turns the unmet criteria of the running level's goals into sets of tower and doodad types, which
 * the queries at the end then read. OfRunningLevel goes through the goal queues from the current
 * goal on, and Note files one criterion at a time.
 */
#include "levels/play/Wishes.h"

#include "level/goals/GoalManager.h"

namespace {

using Kind = GameGoalCriteriaTypeV2;

// A doodad that a later goal wants destroyed goes into toKeep, so that it is still standing when
// that goal comes up. Towers to build or upgrade count for the current goal alone.
void Note(const GameGoalCriteriaV2& criterion, bool isCurrent, bool isTimed, Wishes& wishes) {
    switch (criterion.m_criteriaType) {
        case Kind::dontBuildTower: wishes.forbidden.insert(criterion.m_towerType); break;
        case Kind::dontDestroyDoodad: wishes.toKeep.insert(criterion.m_doodadType); break;
        case Kind::buildTower:
        case Kind::upgradeTower:
            if (!isCurrent) break;
            (criterion.m_criteriaType == Kind::buildTower ? wishes.toBuild : wishes.toUpgrade)
                .insert(criterion.m_towerType);
            if (isTimed) wishes.toBuyInTime.insert(criterion.m_towerType);
            break;
        case Kind::destroyDoodads:
            (isCurrent ? wishes.toDestroy : wishes.toKeep).insert(criterion.m_doodadType);
            if (isCurrent && isTimed) wishes.toDestroyInTime.insert(criterion.m_doodadType);
            break;
        default: break;
    }
}

}  // namespace

Wishes Wishes::OfRunningLevel() {
    Wishes wishes;
    const GoalManager& goals = GoalManager::instance();
    for (int q = 0; q < GoalManager::GetNumQueues(); ++q) {
        const int current = goals.GetCurrentGoalIndex(q);
        for (int g = current; g < GoalManager::GetNumGoalsInQueue(q); ++g) {
            const RuntimeGameGoal& goal = *GoalManager::GetGoal(q, g);
            // The goals behind a failed one add nothing, as the walk of this queue ends here.
            if (goal.m_failed) break;
            const auto& criteria = goal.m_goalDef.m_criteria;
            const bool isTimed = std::any_of(criteria.begin(), criteria.end(),
                                             [](const auto& each) { return each.m_criteriaType == Kind::timer; });
            for (int c = 0; c < std::ssize(criteria); ++c) {
                // Target 5 at value 3 leaves 2 missing. A criterion at or past its target asks for
                // nothing more.
                const int missing = criteria[c].m_targetValue - goals.GetCriteriaCurrentValue(q, g, c);
                if (missing <= 0) continue;
                Note(criteria[c], g == current, isTimed, wishes);
                const GameGoalRewardType reward = goal.m_goalDef.m_rewardType;
                const Kind kind = criteria[c].m_criteriaType;
                if (reward == GameGoalRewardType::star && !GoalManager::IsPassiveCriteria(kind) &&
                    kind != Kind::surviveWave)
                    wishes.hasStarsToEarn = true;
                // With a target of 5 this holds at value 4, when the next doodad of that type
                // meets the criterion.
                if (reward <= GameGoalRewardType::WinPlusStarStarStar && kind == Kind::destroyDoodads && missing == 1 &&
                    g == current)
                    wishes.toWin.insert(criteria[c].m_doodadType);
            }
        }
    }
    return wishes;
}

// A type named in toDestroy is wanted even if toKeep has it too, as two queues can disagree. The
// wildcard eNone is weaker and gives way to a type named in toKeep.
bool Wishes::WantsDestroyed(DoodadType doodad) const {
    return toDestroy.contains(doodad) || (toDestroy.contains(DoodadType::eNone) && !toKeep.contains(doodad));
}

// Being wanted beats being kept. With eS1 in toDestroy and eNone in toKeep, eS1 may fall and other
// types may not.
bool Wishes::MayDestroy(DoodadType doodad) const {
    return WantsDestroyed(doodad) || !(toKeep.contains(doodad) || toKeep.contains(DoodadType::eNone));
}
