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

// For values that come from a file, which may lie anywhere in int. Both stop at its ends.

inline int SaturatedSum(int a, int b) {
    return TruncateToInt(static_cast<double>(a) + b);
}

inline int SaturatedProduct(int a, int b) {
    return TruncateToInt(static_cast<double>(a) * b);
}
