/*
 * Answers from two sources: the towers enabled in GlobalData, which Zi2GameManager::OnStart copies
 * from the level, and the starting arrays of the board's definition. Before that copy is made, the
 * first source still describes whatever was there earlier.
 */
#include "level/LevelTowers.h"

#include "board/Board.h"
#include "core/GlobalData.h"

namespace {

template <class T>
bool Holds(const Grid<T>& grid, T value) {
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            if (grid(x, y) == value) return true;
        }
    }
    return false;
}

bool IsOffered(TowerType kind) {
    return GlobalData::Instance().enabledTowers.IsEnabled(kind);
}

// Looks at the definition and not at the standing towers, so a starting tower still counts after
// it is sold.
bool IsOfferedOrPlaced(TowerType kind) {
    return IsOffered(kind) || Holds(Board::Instance().def->preplacedTowerArray, kind);
}

}  // namespace

bool LevelHasPiggyBank() {
    return IsOfferedOrPlaced(TowerType::PiggyBank);
}

bool LevelHasUFO() {
    return IsOfferedOrPlaced(TowerType::UFO);
}

bool LevelHasWhirlwind() {
    return IsOfferedOrPlaced(TowerType::Whirlwind);
}

bool LevelHasOil() {
    return IsOfferedOrPlaced(TowerType::Oil);
}

bool LevelHasSpider() {
    return IsOfferedOrPlaced(TowerType::Spider);
}

bool LevelHasPotOGold() {
    return IsOfferedOrPlaced(TowerType::PotOGold) ||
           Holds(Board::Instance().def->doodadArray, DoodadType::ePresent_PotOGold);
}

bool LevelHasBattery() {
    return IsOffered(TowerType::Battery);
}
