/*
 * Reads the goals and twists of a level from short phrases and checks that the goals of a finished
 * level add up. ReadGoal splits a line at the arrow, hands each criterion to ReadCriterion and the
 * rest to ReadReward, and puts both into one definition. In each reader the first word picks the
 * case, the words after it are taken in order, and End then refuses leftovers. Mistakes in the
 * wording throw a SourceError with the line, while FindFaultInGoals looks at the whole level and
 * returns its complaint as text.
 */
#include "levels/source/Rules.h"

#include <fmt/format.h>

namespace {

constexpr int kStarsOfALevel = 3;

DoodadType ReadDoodad(Phrase& phrase, const Legend& legend) {
    const DoodadType doodad = legend.Lookup(phrase.Word("a character of the board"), phrase.Line()).doodad;
    // ReadCriterion passes eNone for "any", so a character without a doodad must not get through:
    // it would silently turn "destroy 3" of that character into "destroy 3 any".
    if (doodad == DoodadType::eNone) phrase.Fail("that character is not an obstacle, a present or a door");
    return doodad;
}

GameGoalCriteriaV2 ReadCriterion(Phrase phrase, const Legend& legend) {
    GameGoalCriteriaV2 criterion;
    if (phrase.Accept("survive")) {
        criterion.InitCriteriaAsSurviveWave(phrase.Count());
    } else if (phrase.Accept("destroy")) {
        // The count is taken in a statement of its own because it stands first in the phrase,
        // while the order in which the arguments of a call are evaluated is unspecified.
        const int count = phrase.Count();
        criterion.InitCriteriaAsDestroyDoodads(phrase.Accept("any") ? DoodadType::eNone : ReadDoodad(phrase, legend),
                                               count);
    } else if (phrase.Accept("build")) {
        const int count = phrase.Count();
        // Here numTypes stands for any tower, not None.
        const TowerType tower = phrase.Accept("any") ? TowerType::numTypes : phrase.Tower();
        criterion.InitCriteriaAsBuildTowers(tower, 1, count);
    } else if (phrase.Accept("upgrade")) {
        const int count = phrase.Count();
        criterion.InitCriteriaAsUpgradeTowers(phrase.Tower(), count);
    } else if (phrase.Accept("cookies")) {
        criterion.InitCriteriaAsKeepCookies(phrase.Count());
    } else if (phrase.Accept("without")) {
        criterion.InitCriteriaAsDontBuildTower(phrase.Tower());
    } else if (phrase.Accept("spare")) {
        criterion.InitCriteriaAsDontDestroyDoodad(ReadDoodad(phrase, legend));
    } else if (phrase.Accept("timer")) {
        criterion.InitCriteriaAsTimer(phrase.Number());
    } else {
        phrase.Fail("a criterion is survive, destroy, build, upgrade, cookies, without, spare or timer");
    }
    phrase.End();
    return criterion;
}

void ReadReward(Phrase phrase, GameGoalStaticDef& goal) {
    if (phrase.Accept("win")) {
        const int stars = phrase.Count();
        if (stars > kStarsOfALevel) phrase.Fail("a win brings 1 to 3 stars");
        // Counts on the win rewards following one another by stars: "win 3" lands two places after
        // WinPlusStar.
        goal.m_rewardType = static_cast<GameGoalRewardType>(ToInt(GameGoalRewardType::WinPlusStar) + stars - 1);
    } else if (phrase.Accept("star")) {
        goal.m_rewardType = GameGoalRewardType::star;
    } else if (phrase.Accept("phase")) {
        goal.m_rewardType = GameGoalRewardType::phaseChange;
    } else if (phrase.Accept("gold")) {
        goal.m_rewardType = GameGoalRewardType::gold;
        goal.m_rewardValue = phrase.Count();
    } else if (phrase.Accept("unlock")) {
        goal.m_rewardType = GameGoalRewardType::unlockTower;
        goal.m_rewardValue = ToInt(phrase.Tower());
    } else {
        phrase.Fail("a reward is win, star, phase, gold or unlock");
    }
    phrase.End();
}

/// A twist with a value that holds for all towers, or for the kind that follows.
TwistInfo ReadLimit(Phrase& phrase, TwistType forAll, TwistType forOneKind) {
    const auto limit = static_cast<float>(phrase.Count());
    // Whether words are left after the number decides: "max-towers 6" holds for all towers,
    // "max-towers 2 Blaster" for Blaster alone.
    return phrase.AtEnd() ? TwistInfo{forAll, TowerType::None, limit} : TwistInfo{forOneKind, phrase.Tower(), limit};
}

}  // namespace

GameGoalStaticDef ReadGoal(std::string_view text, int line, const Legend& legend) {
    const auto halves = SplitAt(text, "->");
    // Exactly one arrow gives two halves; none gives one, and two give three.
    if (halves.size() != 2) throw SourceError(line, "a goal is written CRITERIA -> REWARD");
    GameGoalStaticDef goal;
    for (std::string_view criterion : SplitAt(halves.front(), ","))
        goal.m_criteria.push_back(ReadCriterion({criterion, line}, legend));
    // Checked once all criteria are read, so a mistake in the wording of one is reported before
    // there being too many.
    if (goal.m_criteria.size() > MAX_CRITERIA)
        throw SourceError(line, fmt::format("more than {} criteria", MAX_CRITERIA));
    ReadReward({halves.back(), line}, goal);
    return goal;
}

TwistInfo ReadTwist(Phrase phrase) {
    TwistInfo twist;
    if (phrase.Accept("no-kill-coins")) {
        twist.m_twist = TwistType::NoCoinsForKillingRoruze;
    } else if (phrase.Accept("no-obstacle-coins")) {
        twist.m_twist = TwistType::NoCoinsForDestroyingObstacles;
    } else if (phrase.Accept("no-selling")) {
        twist.m_twist = TwistType::DisableSelling;
    } else if (phrase.Accept("max-towers")) {
        twist = ReadLimit(phrase, TwistType::LimitTotalNumTowers, TwistType::LimitNumTowersOfType);
    } else if (phrase.Accept("max-level")) {
        twist = ReadLimit(phrase, TwistType::LimitUpgradeLevelForAllTowers, TwistType::LimitUpgradeLevelForTowerType);
    } else if (phrase.Accept("damage")) {
        const float factor = phrase.Number();
        twist = {TwistType::DamageMultiplierForTowerType, phrase.Tower(), factor};
    } else {
        phrase.Fail("a twist is no-kill-coins, no-obstacle-coins, no-selling, max-towers, max-level or damage");
    }
    phrase.End();
    return twist;
}

// Returns the first fault it meets, so a misplaced survive criterion is reported before any wrong
// total.
std::optional<std::string> FindFaultInGoals(const Zi2LevelDef& def) {
    int wins = 0;
    int stars = 0;
    int phaseChanges = 0;
    for (const GameGoalQueue& queue : def.m_gameGoalQueues) {
        for (const RuntimeGameGoal& goal : queue) {
            const GameGoalRewardType reward = goal.m_goalDef.m_rewardType;
            // Counts on the win rewards coming first in the enumeration, from 0 for one star. A
            // win with two stars is then 1 and adds 2, and one separate star goal brings the total
            // to 3.
            if (reward <= GameGoalRewardType::WinPlusStarStarStar) {
                ++wins;
                stars += ToInt(reward) + 1;
            }
            stars += reward == GameGoalRewardType::star;
            phaseChanges += reward == GameGoalRewardType::phaseChange;
            for (const GameGoalCriteriaV2& criterion : goal.m_goalDef.m_criteria) {
                if (criterion.m_criteriaType == GameGoalCriteriaTypeV2::surviveWave &&
                    def.levelType != Zi2LevelType::eEndless) {
                    return "survived waves are counted only in an endless level";
                }
            }
        }
    }
    if (wins != 1) return fmt::format("{} goals win the level; exactly one should", wins);
    if (stars != kStarsOfALevel) return fmt::format("the goals bring {} stars, not {}", stars, kStarsOfALevel);
    // The first phase needs no goal to reach it, so three drawn phases take two phase changes. The
    // signed size keeps the comparison with an int free of conversions.
    const auto phases = std::ssize(def.levelPhases) - 1;
    if (phaseChanges != phases)
        return fmt::format("{} goals change the phase, but {} phases are drawn", phaseChanges, phases);
    return std::nullopt;
}
