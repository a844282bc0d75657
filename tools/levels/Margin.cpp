/*
 * Measures how strong a level's roruze can get before the level is lost, by playing it repeatedly
 * at different factors. MeasureMargins keeps one MarginSearch per pair of slot and seed and gives
 * PlaySideBySide two callbacks: one asks the searches for their next factor, the other records how
 * that game ended, which lets its search go on. Both work on the same vectors, and a job's id
 * carries the index there and back. MedianOf then folds a level's seeds into one measure.
 */
#include "levels/Margin.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

// Used only while one side of the gap is unknown: wins in a row try 20, 30, 45, 68 steps, losses
// in a row 20, 13, 9, 6, 4, 3, 2, 1.
constexpr double kGrowth = 1.5;
constexpr int kFirstSteps = MarginSearch::kStepsPerUnit;  // the level as it is

}  // namespace

std::optional<int> MarginSearch::NextSteps() const {
    if (!m_won && !m_lost) return kFirstSteps;
    if (m_won && !m_lost) {
        if (*m_won >= kHighestSteps) return std::nullopt;
        // Goes up by at least one step, so that the search cannot stand still, and is cut at the
        // top: 777 would grow to 1166 and becomes 1000.
        return std::min(kHighestSteps, std::max(*m_won + 1, static_cast<int>(std::lround(*m_won * kGrowth))));
    }
    if (!m_won) {
        // After a loss at a single step nothing smaller is left to try, and MarginSteps stays 0.
        if (*m_lost <= 1) return std::nullopt;
        return std::max(1, std::min(*m_lost - 1, static_cast<int>(std::lround(*m_lost / kGrowth))));
    }
    if (*m_lost - *m_won <= 1) return std::nullopt;
    // With 20 won and 30 lost, 25 comes next. The gap is at least 2 here, so the middle differs
    // from both ends.
    return (*m_won + *m_lost) / 2;
}

void MarginSearch::Record(int steps, bool won) {
    // A result outside the gap that is left says nothing new, and may only contradict one that was nearer.
    if ((m_won && steps <= *m_won) || (m_lost && steps >= *m_lost)) return;
    (won ? m_won : m_lost) = steps;
}

std::optional<std::vector<LevelMeasure>> MeasureMargins(const std::vector<int>& slots, const PlayOptions& options,
                                                        bool playNaive, std::ostream& out) {
    return MeasureMargins(slots, options, {options.seed}, playNaive, out);
}

LevelMeasure MedianOf(std::vector<LevelMeasure> bySeed) {
    // Takes the element at half the size after sorting: 25, 31, 40 give 31, and an even number
    // gives the upper of its two middle ones. Needs at least one measure.
    const auto middle = [&](auto key) {
        std::ranges::sort(bySeed, {}, key);
        return bySeed[bySeed.size() / 2];
    };
    LevelMeasure median = middle(&LevelMeasure::marginSteps);
    // Naive's game is picked by an order of its own, so it may come from another seed than the
    // margin.
    median.naive = middle([](const LevelMeasure& level) {
                       return std::pair(level.naive.outcome == PlayResult::Outcome::Won, level.naive.stars);
                   }).naive;
    return median;
}

std::optional<std::vector<LevelMeasure>> MeasureMargins(const std::vector<int>& slots, const PlayOptions& options,
                                                        const std::vector<std::uint64_t>& seeds, bool playNaive,
                                                        std::ostream& out) {
    struct Level {
        MarginSearch search;
        bool isPlaying = false;
        bool isNaiveDue;
        bool isNaivePlaying = false;
    };
    // Each level under each seed, the seeds of a level side by side.
    const std::size_t games = slots.size() * seeds.size();
    std::vector<Level> levels(games, Level{.isNaiveDue = playNaive});
    std::vector<LevelMeasure> measures(games);
    // With 3 seeds, game 7 belongs to slots[2] under seeds[1].
    for (std::size_t i = 0; i < games; ++i) measures[i].slot = slots[i / seeds.size()];
    const auto optionsOf = [&](std::size_t i) {
        PlayOptions seeded = options;
        seeded.seed = seeds[i % seeds.size()];
        return seeded;
    };

    const auto isDone = [&](const Level& level) {
        return !level.isPlaying && !level.search.NextSteps() && !level.isNaiveDue && !level.isNaivePlaying;
    };
    std::vector<LevelMeasure> medians;
    const auto printKnown = [&] {
        // Stops at the first level with a game still to come, so one that is done early waits for
        // those before it.
        while (medians.size() < slots.size()) {
            const auto from = static_cast<std::ptrdiff_t>(medians.size() * seeds.size());
            const auto to = from + static_cast<std::ptrdiff_t>(seeds.size());
            if (!std::all_of(levels.begin() + from, levels.begin() + to, isDone)) return;
            const std::vector bySeed(measures.begin() + from, measures.begin() + to);
            // MedianOf sorts a copy, so the margins in brackets keep the order of the seeds.
            medians.push_back(MedianOf(bySeed));
            out << fmt::format("{} {:.2f}", medians.back().slot, medians.back().Margin());
            if (seeds.size() > 1) {
                const auto margins = bySeed | std::views::transform(&LevelMeasure::Margin);
                out << fmt::format(" ({:.2f})", fmt::join(margins, " "));
            }
            out << std::endl;
        }
    };

    // A job's id is twice its level's index, and one more for naive's game.
    const bool played = PlaySideBySide(
        [&]() -> std::optional<PlayJob> {
            for (std::size_t i = 0; i < levels.size(); ++i) {
                Level& level = levels[i];
                // A search has one game at a time, as its next factor depends on how the last one
                // ended.
                const std::optional<int> steps = level.isPlaying ? std::nullopt : level.search.NextSteps();
                if (!steps) continue;
                level.isPlaying = true;
                PlayOptions strengthened = optionsOf(i);
                strengthened.hitPointFactor = static_cast<float>(*steps) / MarginSearch::kStepsPerUnit;
                return PlayJob{2 * i, measures[i].slot, strengthened};
            }
            for (std::size_t i = 0; i < levels.size(); ++i) {
                if (!levels[i].isNaiveDue) continue;
                levels[i].isNaiveDue = false;
                levels[i].isNaivePlaying = true;
                PlayOptions naive = optionsOf(i);
                naive.player = PlayerKind::Naive;
                return PlayJob{2 * i + 1, measures[i].slot, naive};
            }
            return std::nullopt;
        },
        [&](const PlayJob& job, const PlayResult& result) {
            const std::size_t i = job.id / 2;
            Level& level = levels[i];
            if (job.id % 2 == 1) {
                level.isNaivePlaying = false;
                measures[i].naive = result;
            } else {
                level.isPlaying = false;
                // Rounding undoes the float division: 23 steps went out as a factor of about 1.15
                // and come back as 23.
                level.search.Record(
                    static_cast<int>(std::lround(job.options.hitPointFactor * MarginSearch::kStepsPerUnit)),
                    result.outcome == PlayResult::Outcome::Won);
                measures[i].marginSteps = level.search.MarginSteps();
            }
            printKnown();
        });
    if (!played) return std::nullopt;
    return medians;
}
