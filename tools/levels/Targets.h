#pragma once

#include <string>
#include <vector>

#include "levels/Margin.h"

/// What the campaign's curve of difficulty aims at, said for each target that the measures miss, in the order of the
/// worlds. Only a world whose twenty levels are all measured, with `naive` played on each, is judged.
std::vector<std::string> MissedTargets(const std::vector<LevelMeasure>& measures);
