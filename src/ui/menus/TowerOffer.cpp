/*
 * Works out which towers a build menu lists, how the list splits into rows and whether a tower can
 * be paid for. It reads the live counters and goal state at each call and keeps nothing, so an
 * answer holds only for that moment.
 */
#include "ui/menus/TowerOffer.h"

#include <array>

#include "core/GlobalData.h"
#include "core/balance/TowerData.h"
#include "level/Zi2GameManager.h"
#include "level/goals/GoalManager.h"

namespace {

using enum TowerType;

constexpr std::array kMenuOrder{Glue,          Blaster, Boomerang, Shuriken,  Flashlight,
                                PiggyBank,     Battery, Crossbow,  PotOGold,  JackOBlaster,
                                PunchingGlove, UFO,     Spider,    Whirlwind, Oil};
constexpr int kMostButtonsInOneRow = 4;

bool TooManyAlreadyBuilt(TowerType type) {
    return Board::Instance().counters.numTowersBuilt[type] >= TowerData::towerMaxAllowed[type];
}

}  // namespace

std::vector<TowerType> OfferedTowers(GoalUnlocks goalUnlocks) {
    if (Zi2GameManager::Instance().taps.buildingWouldBlockPath) return {None};

    std::vector<TowerType> offered;
    for (const TowerType type : kMenuOrder) {
        const bool isEnabled = GlobalData::Instance().enabledTowers.IsEnabled(type) ||
                               (goalUnlocks == GoalUnlocks::Counted && GoalManager::TowerIsUnlocked(type));
        if (isEnabled && !TooManyAlreadyBuilt(type)) offered.push_back(type);
    }
    // Empty when nothing is enabled or every enabled kind is at its maximum, which differs from
    // the lone None above.
    return offered;
}

int BottomRowLength(int buttonCount) {
    // Four buttons stay in one row; five give 2 here and leave 3 for the top, seven give 3 and
    // leave 4.
    return buttonCount > kMostButtonsInOneRow ? buttonCount / 2 : 0;
}

bool CanAffordTower(TowerType type) {
    const LevelCounters& counters = Board::Instance().counters;
    return (TowerData::towerCostIsSparks[type] ? counters.numSparks : counters.numCoins) >= TowerData::towerCosts[type];
}
