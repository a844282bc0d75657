/*
 * Walks the prices backwards, so the best later price is already known at each: 1, 3, 2 gains 2.
 */
#include "board/giants/Zi2GiantWhirlwind.h"

#include <algorithm>
#include <limits>

std::int64_t Zi2GiantWhirlwind::stockmax(std::span<const int> prices) {
    std::int64_t gain = 0;
    int best = std::numeric_limits<int>::min();
    for (auto price = prices.rbegin(); price != prices.rend(); ++price) {
        best = std::max(best, *price);
        gain += std::int64_t{best} - *price;
    }
    return gain;
}
