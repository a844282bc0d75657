/*
 * Keeps the figures of each kind of tower together in one row and splits the rows at compile time
 * into the per-kind tables that other code reads. A row's place is its TowerType value, so the
 * enum and the rows must change in step. The resource paths are built from NameOf and not from the
 * display names, so renaming a tower on screen leaves its paths alone.
 */
#include "core/balance/TowerData.h"

namespace {

struct TowerRow {
    std::string_view name;
    int cost;
    int maxAllowed;
    bool costIsSparks = false;
};

constexpr int kNoLimit = TowerData::kNoLimit;

/// By TowerType.
constexpr std::array<TowerRow, kNumTowerTypes> kTowers{{
    {"Glue Bottle", 180, kNoLimit},
    {"Toy Blaster", 100, kNoLimit},
    {"Boomerang", 300, kNoLimit},
    {"Paper Throwing Star", 300, kNoLimit},
    {"Flashlight", 600, kNoLimit},
    {"Piggy Bank", 350, 1},
    {"Battery", 50, kNoLimit, true},
    {"Crossbow", 550, kNoLimit},
    {"Pot 'O Gold", 300, 4},
    {"Jack 'O Blaster", 320, kNoLimit},
    {"U.F.O.", 1000, 1},
    {"Spider", 750, 1},
    {"Whirlwind", 1000, 1},
    {"Oil", 750, 1},
    {"Punching Glove", 250, kNoLimit},
    {"None", 0, 0},
    {"Heart Bomb", 0, 0},
}};

// Copies one member out of every row, chosen by the member pointer, and keeps the rows' order so
// that a TowerType finds its own entry.
template <class T>
constexpr PerTowerType<T> Column(T TowerRow::*field) {
    PerTowerType<T> column;
    for (std::size_t i = 0; i < kTowers.size(); ++i) column.entries[i] = kTowers[i].*field;
    return column;
}

}  // namespace

constinit const PerTowerType<int> TowerData::towerCosts = Column(&TowerRow::cost);
constinit const PerTowerType<bool> TowerData::towerCostIsSparks = Column(&TowerRow::costIsSparks);
constinit const PerTowerType<int> TowerData::towerMaxAllowed = Column(&TowerRow::maxAllowed);
constinit const PerTowerType<std::string_view> TowerData::TowerNames = Column(&TowerRow::name);
constinit const EnumArray<PrestigePerkType, std::string_view, 3> TowerData::PerkNames{
    {"Battle Helmet", "Wizard Hat", "None"}};

std::string TowerData::TowerPrefabPath(TowerType kind, int level) {
    return "Towers/" + NameOf(kind) + std::to_string(level);
}

std::string TowerIconPath(TowerType type) {
    // The Jack 'O Blaster is the one kind whose icon does not follow its enum name: "UI/biJack".
    return "UI/bi" + (type == TowerType::JackOBlaster ? "Jack" : NameOf(type));
}
