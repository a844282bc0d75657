/*
 * Checks the search for a level's margin, the median over several seeds, and the targets that a
 * world's difficulty curve has to meet. The search is driven first by a pretend level whose
 * outcome is a plain comparison, then by a real one played afresh. Margins are held as whole
 * steps, 20 to a unit, so 49 steps read as 2.45. The curve tests start from a made-up world
 * without a miss and spoil just what a case names, which ties the message to its cause.
 */
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/Worlds.h"
#include "levels/Margin.h"
#include "levels/Targets.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// How many plays it takes to find the margin of a level that is won up to `wonUpTo` steps.
struct Found {
    int margin;
    int plays;
};
Found Search(int wonUpTo) {
    MarginSearch search;
    int plays = 0;
    // NextSteps offers a number of steps to play until it returns nothing. Record answers an offer
    // before the next one is asked for, and the margin is read once the loop has ended.
    while (const auto steps = search.NextSteps()) {
        search.Record(*steps, *steps <= wonUpTo);
        ++plays;
    }
    return {search.MarginSteps(), plays};
}

TEST(MarginSearch, FindsTheLastWinToAStepWithFewPlays) {
    for (const int wonUpTo : {47, 20, 21, 19, 8, 1, 283}) {
        const Found found = Search(wonUpTo);
        EXPECT_EQ(found.margin, wonUpTo);
        EXPECT_LE(found.plays, 16) << wonUpTo;  // where a step at a time would take hundreds
    }
    EXPECT_EQ(Search(0).margin, 0) << "not even the weakest roruze are held";
    EXPECT_EQ(Search(100000).margin, MarginSearch::kHighestSteps) << "a level that cannot be lost ends the search";
}

TEST(MarginSearch, MeasuresARealLevelWhereAStepMoreLosesIt) {
    std::ostringstream out;
    const auto measures = MeasureMargins({107}, {}, false, out);
    ASSERT_TRUE(measures);
    ASSERT_EQ(measures->size(), 1);
    const LevelMeasure& measure = measures->front();
    EXPECT_EQ(out.str(), fmt::format("107 {:.2f}\n", measure.Margin()));
    // At 0 not a single step would have been won, and the win expected below would rest on a hit
    // point factor of 0.
    ASSERT_GT(measure.marginSteps, 0);

    const auto outcomeAt = [](int steps) {
        return PlayLevelAfresh(107, {.hitPointFactor = static_cast<float>(steps) / MarginSearch::kStepsPerUnit})
            .outcome;
    };
    EXPECT_EQ(outcomeAt(measure.marginSteps), PlayResult::Outcome::Won);
    EXPECT_EQ(outcomeAt(measure.marginSteps + 1), PlayResult::Outcome::Lost);
}

// Under several seeds a level is judged by the middle of what they find, so that one lucky or unlucky draw moves
// nothing; and each seed plays a game of its own.
TEST(MarginSearch, TakesTheMiddleOfWhatSeveralSeedsMeasure) {
    using enum PlayResult::Outcome;
    const auto measure = [](int steps, PlayResult::Outcome naive, int stars) {
        return LevelMeasure{
            .slot = 310, .marginSteps = steps, .naive = {.slot = 310, .outcome = naive, .stars = stars}};
    };
    struct Case {
        std::vector<LevelMeasure> bySeed;
        int marginSteps;
        PlayResult::Outcome naive;
        int naiveStars;
    };
    // In the first row the margins sort to 44, 48, 60 and naive's results to a loss, 1 star and 3
    // stars, so both middles fall on the third entry. In the third row the margins tie at 50 and
    // the stars 1, 2, 3 decide: the middle is 2, although the entry listed second has 3.
    const Case cases[] = {
        {{measure(60, Won, 3), measure(44, Lost, 0), measure(48, Won, 1)}, 48, Won, 1},
        {{measure(44, Lost, 0), measure(60, Won, 3), measure(44, Lost, 0)}, 44, Lost, 0},
        {{measure(50, Won, 2), measure(50, Won, 3), measure(50, Won, 1)}, 50, Won, 2},
        {{measure(30, Lost, 0)}, 30, Lost, 0},
    };
    for (const Case& c : cases) {
        const LevelMeasure median = MedianOf(c.bySeed);
        EXPECT_EQ(median.marginSteps, c.marginSteps);
        EXPECT_EQ(median.naive.outcome, c.naive) << c.marginSteps;
        EXPECT_EQ(median.naive.stars, c.naiveStars) << c.marginSteps;
    }

    std::ostringstream out;
    const auto measures = MeasureMargins({107}, {}, {1, 2, 3}, false, out);
    ASSERT_TRUE(measures);
    ASSERT_EQ(measures->size(), 1);
    std::vector<LevelMeasure> bySeed;
    // Each seed is measured again on its own. The figures in brackets have to be these, in the
    // order in which the seeds were given.
    for (const std::uint64_t seed : {1, 2, 3}) {
        std::ostringstream alone;
        bySeed.push_back(MeasureMargins({107}, {.seed = seed}, false, alone)->front());
    }
    EXPECT_EQ(measures->front().marginSteps, MedianOf(bySeed).marginSteps);
    EXPECT_EQ(out.str(), fmt::format("107 {:.2f} ({:.2f} {:.2f} {:.2f})\n", measures->front().Margin(),
                                     bySeed[0].Margin(), bySeed[1].Margin(), bySeed[2].Margin()));
}

/// A world that meets every target: it begins gently and grows harder to its end, and naive wins only its first levels.
std::vector<LevelMeasure> GoodWorld(int world) {
    std::vector<LevelMeasure> levels;
    // Margins fall by 0.10 a level, from 68 steps (3.40) to 30 steps (1.50) at level 20. The
    // neighbours quoted in the messages below follow from this: 209 has 70 - 18 = 52 steps, 2.60,
    // and 219 has 32, 1.60.
    for (int position = 1; position <= kLevelsPerWorld; ++position) {
        const int slot = LevelSlot(world, position);
        const bool naiveWins = position <= 6;
        levels.push_back({.slot = slot,
                          .marginSteps = 70 - 2 * position,
                          .naive = {.slot = slot,
                                    .outcome = naiveWins ? PlayResult::Outcome::Won : PlayResult::Outcome::Lost,
                                    .stars = naiveWins ? 2 : 0}});
    }
    return levels;
}

TEST(CurveTargets, SaysWhichTargetAWorldMisses) {
    const auto margin = [](int position, int steps) {
        // The returned change outlives this call, so it copies position and steps instead of
        // referring to them.
        return [=](std::vector<LevelMeasure>& world) { world[position - 1].marginSteps = steps; };
    };
    const auto naive = [](int position, bool wins, int stars = 2) {
        return [=](std::vector<LevelMeasure>& world) {
            world[position - 1].naive.outcome = wins ? PlayResult::Outcome::Won : PlayResult::Outcome::Lost;
            world[position - 1].naive.stars = wins ? stars : 0;
        };
    };
    const auto unmeasured = [](int position) {
        // Positions count from the front, so of several levels the later one has to go first:
        // taking out 7 before 20 would leave 19 levels and erase at the end of the vector.
        return [=](std::vector<LevelMeasure>& world) { world.erase(world.begin() + position - 1); };
    };
    const auto unplayed = [](int position) {
        return [=](std::vector<LevelMeasure>& world) { world[position - 1].naive = {}; };
    };
    using Change = std::function<void(std::vector<LevelMeasure>&)>;
    // The changes miss one target without upsetting its neighbours. With 49 steps 205 stands at
    // 2.45, yet 206 at 2.90 is only 0.45 above it; 210 at 3.15 is 0.55 above 209 and so passes the
    // 0.50 allowed.
    const struct {
        int world;
        std::vector<Change> changes;
        const char* missed;
    } cases[] = {
        {2, {margin(5, 49)}, "205 opens world 2 too hard: its margin 2.45 is below 2.50"},
        {2, {naive(1, false), naive(4, false)}, "world 2: naive wins 3 of levels 1 to 5, fewer than 4"},
        {2, {margin(10, 63)}, "210 is a breather: its margin 3.15 is more than 0.50 above 2.60 of 209"},
        {2, {margin(20, 35)}, "220 ends world 2 too easily: its margin 1.75 is more than 0.10 above 1.60 of 219"},
        {2, {naive(16, true), naive(20, true)}, "world 2: naive wins 2 of levels 16 to 20, more than 1"},
        {2, {margin(20, 24)}, "220 leaves too little room: its margin 1.20 is below 1.25"},
        {1, {naive(3, true, 1)}, "103 is a tutorial that naive wins with 1 stars, fewer than 2"},
        {1, {naive(6, false)}, "106 is a tutorial that naive wins with 0 stars, fewer than 2"},
        {3, {unmeasured(20), unmeasured(7)}, "world 3 is not judged whole: 307, 320 not measured"},
        {3, {unplayed(1)}, "world 3 is not judged whole: naive did not play 301"},
    };
    for (const auto& [world, changes, missed] : cases) {
        std::vector<LevelMeasure> levels = GoodWorld(world);
        for (const Change& change : changes) change(levels);
        // Only the world at hand is named, because a world without measures counts as a miss too.
        // A second message would fail the match, so a world that is not whole gets no further
        // verdict.
        EXPECT_THAT(MissedTargets(levels, {world}), ElementsAre(HasSubstr(missed)));
    }
}

TEST(CurveTargets, JudgeEveryWorldOfTheCampaignUnlessToldWhich) {
    std::vector<LevelMeasure> levels;
    for (int world = 1; world <= WorldCount::numWorlds; ++world) {
        const std::vector<LevelMeasure> good = GoodWorld(world);
        if (world != 5) levels.insert(levels.end(), good.begin(), good.end());
    }
    EXPECT_THAT(MissedTargets(levels), ElementsAre(HasSubstr("world 5 is not judged whole: 501, 502")));
    EXPECT_THAT(MissedTargets(levels, {3, 4}), IsEmpty());
    // An explicitly empty list judges no world: neither 101 at one step, 0.05, nor the absent
    // world 5 is reported.
    levels.front().marginSteps = 1;
    EXPECT_THAT(MissedTargets(levels, {}), IsEmpty());
}

}  // namespace
