#include "levels/Margin.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace {

constexpr double kGrowth = 1.5;
constexpr int kFirstSteps = MarginSearch::kStepsPerUnit;  // the level as it is

}  // namespace

std::optional<int> MarginSearch::NextSteps() const {
    if (!m_won && !m_lost) return kFirstSteps;
    if (m_won && !m_lost) {
        if (*m_won >= kHighestSteps) return std::nullopt;
        return std::min(kHighestSteps, std::max(*m_won + 1, static_cast<int>(std::lround(*m_won * kGrowth))));
    }
    if (!m_won) {
        if (*m_lost <= 1) return std::nullopt;
        return std::max(1, std::min(*m_lost - 1, static_cast<int>(std::lround(*m_lost / kGrowth))));
    }
    if (*m_lost - *m_won <= 1) return std::nullopt;
    return (*m_won + *m_lost) / 2;
}

void MarginSearch::Record(int steps, bool won) {
    // A result outside the gap that is left says nothing new, and may only contradict one that was nearer.
    if ((m_won && steps <= *m_won) || (m_lost && steps >= *m_lost)) return;
    (won ? m_won : m_lost) = steps;
}

std::optional<std::vector<LevelMeasure>> MeasureMargins(const std::vector<int>& slots, const PlayOptions& options,
                                                        bool playNaive, std::ostream& out) {
    struct Level {
        MarginSearch search;
        bool isPlaying = false;
        bool isNaiveDue;
        bool isNaivePlaying = false;
    };
    std::vector<Level> levels(slots.size(), Level{.isNaiveDue = playNaive});
    std::vector<LevelMeasure> measures(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) measures[i].slot = slots[i];

    const auto isDone = [&](const Level& level) {
        return !level.isPlaying && !level.search.NextSteps() && !level.isNaiveDue && !level.isNaivePlaying;
    };
    std::size_t printed = 0;
    const auto printKnown = [&] {
        for (; printed < slots.size() && isDone(levels[printed]); ++printed)
            out << fmt::format("{} {:.2f}", slots[printed], measures[printed].Margin()) << std::endl;
    };

    // A job's id is twice its level's index, and one more for naive's game.
    const bool played = PlaySideBySide(
        [&]() -> std::optional<PlayJob> {
            for (std::size_t i = 0; i < levels.size(); ++i) {
                Level& level = levels[i];
                const std::optional<int> steps = level.isPlaying ? std::nullopt : level.search.NextSteps();
                if (!steps) continue;
                level.isPlaying = true;
                PlayOptions strengthened = options;
                strengthened.hitPointFactor = static_cast<float>(*steps) / MarginSearch::kStepsPerUnit;
                return PlayJob{2 * i, slots[i], strengthened};
            }
            for (std::size_t i = 0; i < levels.size(); ++i) {
                if (!levels[i].isNaiveDue) continue;
                levels[i].isNaiveDue = false;
                levels[i].isNaivePlaying = true;
                PlayOptions naive = options;
                naive.player = PlayerKind::Naive;
                return PlayJob{2 * i + 1, slots[i], naive};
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
                level.search.Record(
                    static_cast<int>(std::lround(job.options.hitPointFactor * MarginSearch::kStepsPerUnit)),
                    result.outcome == PlayResult::Outcome::Won);
                measures[i].marginSteps = level.search.MarginSteps();
            }
            printKnown();
        });
    if (!played) return std::nullopt;
    return measures;
}
