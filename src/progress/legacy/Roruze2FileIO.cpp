/*
 * Decides whether a level is open from a cheat flag and a fixed list.
 */
#include "progress/legacy/Roruze2FileIO.h"

#include <array>

namespace {

// Must stay in ascending order, or binary_search misses entries.
constexpr std::array kOpenLevelIds{0,   24,  32,  44,  50,  64,  76,  88,  95,  113, 117, 135, 139, 157,
                                   164, 191, 209, 213, 220, 238, 242, 253, 285, 289, 309, 311, 335};

}  // namespace

bool Roruze2FileIO::IsLevelUnlocked(int nLevelID) {
    return Instance().cheatUnlockAllLevels || std::ranges::binary_search(kOpenLevelIds, nLevelID);
}
