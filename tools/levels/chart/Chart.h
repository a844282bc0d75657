#pragma once

#include <filesystem>
#include <vector>

#include "levels/Margin.h"

/// Draws the curve of difficulty to a PNG file: a panel for each world measured, its margins by position, and a full
/// dot where `naive` wins. False when the file could not be written.
bool DrawChart(const std::vector<LevelMeasure>& measures, const std::filesystem::path& file);
