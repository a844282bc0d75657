/*
 * Checks measured levels against fixed targets and returns a sentence for each one missed.
 * MissedTargets sorts the measures into a table by world and position, reports worlds with gaps,
 * and hands only complete ones to JudgeWorld, which therefore follows each pointer without a
 * check. The sentences come in the order of the worlds asked for and, within a world, in the order
 * of the checks.
 */
#include "levels/Targets.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/data/Worlds.h"

namespace {

// In steps of the margin search.
constexpr int kMostRise = 10;       // above the lowest margin of the levels before
// At 0.05 a step, a margin may lie up to 0.50 above that lowest one, and the last level's up to
// 0.10.
constexpr int kLastLevelSlack = 2;  // the last level is the hardest of its world, or nearly

// Naive has to win at least 4 of the gentle levels, but at most 1 from level 16 to the end of the
// world.
constexpr int kGentleNaiveWins = 4;
constexpr int kHardLevelsFrom = 16;
constexpr int kHardNaiveWins = 1;
constexpr int kTutorials = 6;  // the first levels of the first world
constexpr int kTutorialNaiveStars = 2;

// Turns steps into the factor that a reader knows from the printed margins: 25 becomes 1.25.
std::string Figure(int steps) {
    return fmt::format("{:.2f}", static_cast<float>(steps) / MarginSearch::kStepsPerUnit);
}

bool NaiveWins(const LevelMeasure& level) {
    return level.naive.outcome == PlayResult::Outcome::Won;
}

void JudgeWorld(int world, const std::array<const LevelMeasure*, kLevelsPerWorld>& levels,
                std::vector<std::string>& missed) {
    // Positions count from 1, the array from 0.
    const auto at = [&](int position) -> const LevelMeasure& { return *levels[position - 1]; };
    const auto naiveWinsOf = [&](int first, int last) {
        int wins = 0;
        for (int position = first; position <= last; ++position) wins += NaiveWins(at(position));
        return wins;
    };

    for (int position = 1; position <= kGentleLevels; ++position) {
        if (at(position).marginSteps < kGentleMarginSteps)
            missed.push_back(fmt::format("{} opens world {} too hard: its margin {} is below {}", at(position).slot,
                                         world, Figure(at(position).marginSteps), Figure(kGentleMarginSteps)));
    }
    if (const int wins = naiveWinsOf(1, kGentleLevels); wins < kGentleNaiveWins)
        missed.push_back(fmt::format("world {}: naive wins {} of levels 1 to {}, fewer than {}", world, wins,
                                     kGentleLevels, kGentleNaiveWins));

    // Each level is compared before it can become the lowest itself, so it is held only against
    // those before it. After margins of 60 and 40 steps, 50 passes and 51 is a breather. Of equal
    // margins the earlier level stays the one named.
    const LevelMeasure* lowest = &at(1);
    for (int position = 2; position <= kLevelsPerWorld; ++position) {
        const LevelMeasure& level = at(position);
        if (level.marginSteps > lowest->marginSteps + kMostRise)
            missed.push_back(fmt::format("{} is a breather: its margin {} is more than {} above {} of {}", level.slot,
                                         Figure(level.marginSteps), Figure(kMostRise), Figure(lowest->marginSteps),
                                         lowest->slot));
        if (level.marginSteps < lowest->marginSteps) lowest = &level;
    }

    const LevelMeasure& last = at(kLevelsPerWorld);
    // By now the lowest may be the last level itself, which then passes. With a lowest of 30
    // steps, 32 still passes and 33 does not.
    if (last.marginSteps > lowest->marginSteps + kLastLevelSlack)
        missed.push_back(fmt::format("{} ends world {} too easily: its margin {} is more than {} above {} of {}",
                                     last.slot, world, Figure(last.marginSteps), Figure(kLastLevelSlack),
                                     Figure(lowest->marginSteps), lowest->slot));
    if (const int wins = naiveWinsOf(kHardLevelsFrom, kLevelsPerWorld); wins > kHardNaiveWins)
        missed.push_back(fmt::format("world {}: naive wins {} of levels {} to {}, more than {}", world, wins,
                                     kHardLevelsFrom, kLevelsPerWorld, kHardNaiveWins));

    // Takes in the gentle levels as well, so an opening level at 20 steps is reported twice, once
    // for each limit.
    for (const LevelMeasure* level : levels) {
        if (level->marginSteps < kLeastMarginSteps)
            missed.push_back(fmt::format("{} leaves too little room: its margin {} is below {}", level->slot,
                                         Figure(level->marginSteps), Figure(kLeastMarginSteps)));
    }
    if (world != 1) return;
    for (int position = 1; position <= kTutorials; ++position) {
        const PlayResult& naive = at(position).naive;
        // A loss misses the target whatever its stars.
        if (!NaiveWins(at(position)) || naive.stars < kTutorialNaiveStars)
            missed.push_back(fmt::format("{} is a tutorial that naive wins with {} stars, fewer than {}", naive.slot,
                                         naive.stars, kTutorialNaiveStars));
    }
}

}  // namespace

std::vector<std::string> MissedTargets(const std::vector<LevelMeasure>& measures) {
    std::vector<int> worlds(WorldCount::numWorlds);
    std::iota(worlds.begin(), worlds.end(), 1);
    return MissedTargets(measures, worlds);
}

std::vector<std::string> MissedTargets(const std::vector<LevelMeasure>& measures, const std::vector<int>& worlds) {
    // Holds pointers into `measures`. When a slot was measured twice, the later measure counts,
    // and one whose position lies outside a world is left out.
    std::map<int, std::array<const LevelMeasure*, kLevelsPerWorld>> measured;
    for (const LevelMeasure& level : measures) {
        const int position = PositionOfSlot(level.slot);
        if (position >= 1 && position <= kLevelsPerWorld)
            measured[WorldOfSlot(level.slot)][static_cast<std::size_t>(position - 1)] = &level;
    }
    std::vector<std::string> missed;
    for (const int world : worlds) {
        // A world without any measure gets an array of null pointers here, so all its levels are
        // listed as not measured.
        const auto& levels = measured[world];
        std::vector<int> unmeasured, unplayed;
        for (int position = 1; position <= kLevelsPerWorld; ++position) {
            const LevelMeasure* level = levels[static_cast<std::size_t>(position - 1)];
            if (!level) {
                unmeasured.push_back(LevelSlot(world, position));
            } else if (level->naive.slot != level->slot) {
                // Naive's result has to carry the slot of its level; any other slot counts as a
                // game not played.
                unplayed.push_back(level->slot);
            }
        }
        if (!unmeasured.empty())
            missed.push_back(
                fmt::format("world {} is not judged whole: {} not measured", world, fmt::join(unmeasured, ", ")));
        if (!unplayed.empty())
            missed.push_back(
                fmt::format("world {} is not judged whole: naive did not play {}", world, fmt::join(unplayed, ", ")));
        // The targets compare levels with each other and count wins over ranges, so a gap would
        // distort them.
        if (unmeasured.empty() && unplayed.empty()) JudgeWorld(world, levels, missed);
    }
    return missed;
}
