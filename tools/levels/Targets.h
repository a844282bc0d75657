#pragma once

#include <string>
#include <vector>

#include "levels/Margin.h"

/// The lowest margins of the campaign's curve of difficulty, in steps of the margin search.
inline constexpr int kGentleMarginSteps = 50;  // for each of a world's first levels
inline constexpr int kGentleLevels = 5;        // from the first
inline constexpr int kLeastMarginSteps = 25;   // for every level, so that play short of perfect has room

/// What the campaign's curve of difficulty aims at, said for each target that the measures miss, in the order of the
/// worlds. Each of `worlds`, all of them unless given, is judged on its twenty levels, each measured and played by
/// `naive`: a world that lacks any of that misses a target too.
std::vector<std::string> MissedTargets(const std::vector<LevelMeasure>& measures);
std::vector<std::string> MissedTargets(const std::vector<LevelMeasure>& measures, const std::vector<int>& worlds);
