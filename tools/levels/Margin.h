#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "levels/Play.h"

/// Looks for the largest factor, in steps of 0.05, by which the roruze's hit points can be multiplied with a level
/// still won. It grows by half from 1 until a loss, or shrinks until a win, and then halves the gap between the two.
class MarginSearch {
public:
    static constexpr int kStepsPerUnit = 20;
    static constexpr int kHighestSteps = 50 * kStepsPerUnit;  // a level this easy needs no closer figure

    /// The factor to try next, in steps; none once the margin is known.
    std::optional<int> NextSteps() const;
    void Record(int steps, bool won);
    /// The largest factor that won, in steps: 0 when not even the smallest did.
    int MarginSteps() const { return m_won.value_or(0); }

private:
    std::optional<int> m_won;
    std::optional<int> m_lost;
};

/// What the curve of difficulty is made of, for one level.
struct LevelMeasure {
    int slot = 0;
    int marginSteps = 0;  // of 0.05
    PlayResult naive;     // played only where asked for

    float Margin() const { return static_cast<float>(marginSteps) / MarginSearch::kStepsPerUnit; }
};

/// Measures the margins of levels on all cores, all searches side by side, and prints `SLOT MARGIN` for each in order
/// as soon as it and those before it are known. With `playNaive`, plays `naive` once on each level too. Empty when a
/// game could not be played or logged an error.
std::optional<std::vector<LevelMeasure>> MeasureMargins(const std::vector<int>& slots, const PlayOptions& options,
                                                        bool playNaive, std::ostream& out);

/// The same under each of `seeds`, which gives each level the median of what they measure: its middle margin, and the
/// middle one of naive's games, a loss below a win and fewer stars below more. With more than one seed, each line
/// ends with the margins under each seed in brackets.
std::optional<std::vector<LevelMeasure>> MeasureMargins(const std::vector<int>& slots, const PlayOptions& options,
                                                        const std::vector<std::uint64_t>& seeds, bool playNaive,
                                                        std::ostream& out);

/// What a level measures under several seeds, taken together as said above.
LevelMeasure MedianOf(std::vector<LevelMeasure> bySeed);
