#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// Truncates toward zero. Unlike a cast it is defined for every value: it stops at the ends of int, and NaN gives 0.
inline int TruncateToInt(double value) {
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, kLowest, kHighest));
}
