// The formulas are worked out in single precision and in the order written: prices must come out the same everywhere.

#include "core/balance/StaticDataManager.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

#include "core/balance/CurrencyHelper.h"
#include "core/data/Numbers.h"
#include "platform/Random.h"

namespace {

using LevelIds = std::array<int, kLevelsPerWorld>;

// For worlds played in the order of their ids: AscendingFrom(61) gives 61 to 80.
constexpr LevelIds AscendingFrom(int firstId) {
    LevelIds ids{};
    std::iota(ids.begin(), ids.end(), firstId);
    return ids;
}

// Row `world - 1` holds that world's ids in play order. An id may stand in one row only, because
// GetWorldId returns the first world that lists it. Id 30 stands in none, so GetWorldId(30) is 0.
constexpr std::array<LevelIds, WorldCount::numWorlds> kLevelDefIds{{
    {0, 22, 23, 24, 25, 26, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 27},
    {1, 2, 4, 40, 17, 18, 31, 19, 20, 21, 28, 29, 32, 33, 34, 36, 37, 38, 39, 35},
    {46, 48, 49, 59, 47, 57, 50, 53, 56, 54, 42, 58, 51, 43, 60, 52, 55, 45, 44, 41},
    AscendingFrom(61),
    {86, 85, 84, 83, 82, 95, 91, 94, 93, 87, 89, 92, 97, 81, 100, 99, 88, 98, 96, 90},
    AscendingFrom(101),
    AscendingFrom(121),
    AscendingFrom(141),
}};

constexpr int kNumTutorialLevels = 6;  // at the start of world 1
constexpr int kMaxInt = std::numeric_limits<int>::max();

// A point on the damage line, not a cap: GetDamageScalar goes on rising past it.
constexpr float kUpgradeLevelOfMaxDamage = 18;
constexpr int kMaxCoinBonusLevel = 60;
constexpr double kCoinsPerPerkLevel = 25;

constexpr int kDaysPerWeek = 7;
constexpr std::array kDailyAmounts{150, 150, 150, 750, 750, 450, 750,  150,  150,  150, 750,
                                   750, 450, 750, 150, 150, 150, 1200, 1200, 1200, 1200};

/// The days on which a later world pays the daily reward, once the player has reached its third level.
struct DailyWorld {
    int worldId;
    // Counted from 0, as day % 7. A world with a single day lists it twice to fill the pair.
    std::array<int, 2> daysOfWeek;
};
constexpr std::array<DailyWorld, 4> kDailyWorlds{{{4, {1, 5}}, {5, {3, 3}}, {6, {6, 6}}, {7, {4, 4}}}};

constexpr int kUpgradesForFullOrbs = 140;
constexpr int kUpgradesPerPriceLevel = 7;

/// The same in every world.
std::optional<TowerUpgradeCosts> UpgradeCostsOf(TowerType towerType) {
    // These must stay the same eight kinds as in kUpgradableTowers: for a kind that gets nullopt,
    // GetTowerUpgradeCostAmount throws, while GetDamageScalar leaves out the upgrades.
    switch (towerType) {
        case TowerType::Blaster: return TowerUpgradeCosts{1, 4, 10, 2.2f, 16};
        case TowerType::Boomerang:
        case TowerType::Shuriken:
        case TowerType::JackOBlaster: return TowerUpgradeCosts{1, 4, 14, 1.8f, 8};
        case TowerType::Flashlight: return TowerUpgradeCosts{1, 4, 18, 2, 10};
        case TowerType::Crossbow:
        case TowerType::PotOGold: return TowerUpgradeCosts{1, 4, 25, 2, 11};
        case TowerType::UFO: return TowerUpgradeCosts{0.7f, 3, 40, 2.5f, 12};
        default: return std::nullopt;
    }
}

// A flat step on top of the price curve. The 1200 replaces the 400 and is not added to it.
float UpgradeSurcharge(int upgradeLevel) {
    if (upgradeLevel >= 29) return 1200;
    return upgradeLevel >= 19 ? 400 : 0;
}

// Day 10 is 10 % 7 = 3, so it belongs to world 5. Days outside the three weeks of kDailyAmounts
// belong to no later world.
std::optional<int> LaterWorldOfDay(int day) {
    if (day < 0 || day >= static_cast<int>(kDailyAmounts.size())) return std::nullopt;
    for (const DailyWorld& world : kDailyWorlds) {
        if (std::ranges::count(world.daysOfWeek, day % kDaysPerWeek) > 0) return world.worldId;
    }
    return std::nullopt;
}

}  // namespace

std::span<const int> StaticDataManager::GetLevelDefIdsForWorld(int world) {
    if (!IsWorld(world)) return {};
    return kLevelDefIds[static_cast<std::size_t>(world - 1)];
}

int StaticDataManager::GetWorldId(int levelId) {
    for (int world = 1; world <= WorldCount::numWorlds; ++world) {
        if (std::ranges::count(GetLevelDefIdsForWorld(world), levelId) > 0) return world;
    }
    return 0;
}

int StaticDataManager::GetLevelIdForSlot(int levelSlot) {
    const auto ids = GetLevelDefIdsForWorld(WorldOfSlot(levelSlot));
    // A position of 0 wraps to a huge index, so the one comparison below catches it along with a
    // position past the end and the empty list of an unknown world.
    const auto index = static_cast<std::size_t>(PositionOfSlot(levelSlot) - 1);
    return index < ids.size() ? ids[index] : -1;
}

// Wraps the number round the world's list, in world 1 round the fourteen levels after the
// tutorial: 15 gives 15 % 14 + 6 = 7 there, and 15 in another world.
int StaticDataManager::GetChallengeModeLevelId(int worldId, int levelNumber) {
    const int skipped = worldId == 1 ? kNumTutorialLevels : 0;
    return levelNumber % (kLevelsPerWorld - skipped) + skipped;
}

// For the Blaster at level 1 the sum is 16 + 2.2 * 1.8 + 10 = 29.96, made an int only at the end.
int StaticDataManager::GetTowerUpgradeCostAmount(int /*worldId*/, TowerType towerType, int upgradeLevel) {
    const TowerUpgradeCosts costs = UpgradeCostsOf(towerType).value();
    const auto level = static_cast<float>(upgradeLevel);
    const float linear = costs.upgradeCostCoefficientB * level;
    const float quadratic = level * level * costs.upgradeCostCoefficientA * 1.8f;
    const float constant = costs.minUpgradeCost + UpgradeSurcharge(upgradeLevel);
    return TruncateToInt(linear + quadratic + constant);
}

// Multiplies the level's difficulty, the tower's permanent upgrades and the twist. At recommended
// level 10 the first is 19 / 46, about 0.41. A Blaster at upgrade level 9 is halfway from 1 to 4,
// so 2.5, which makes about 1.03 before the twist.
float StaticDataManager::GetDamageScalar(int worldId, TowerType towerType, int upgradeLevel,
                                         const DamageContext& context) {
    if (towerType == TowerType::HeartBomb) return 1;
    const float twistScalar = GetTwistDamageScalar(towerType, context.twists);
    if (worldId == 0 || context.mode.IsAnyMastery()) return twistScalar;

    // Falls from 1 on a world's first level to a quarter on its last, which eighteen upgrades make up for.
    float scalar = 1 / (1 + static_cast<float>(context.recommendedUpgradeLevel - 1) / 19 * 3);
    if (const auto costs = UpgradeCostsOf(towerType)) {
        const float progress = static_cast<float>(upgradeLevel) / kUpgradeLevelOfMaxDamage;
        scalar *= costs->minDamageScalar + progress * (costs->maxDamageScalar - costs->minDamageScalar);
        const bool isBeginner = context.levelSlot <= LevelSlot(1, kNumTutorialLevels) && !context.ownsOrbs;
        // The floor comes before the twist, so a twist can still weaken a beginner's towers.
        if (isBeginner) scalar = std::max(scalar, 1.0f);
    }
    return scalar * twistScalar;
}

// The first matching twist decides; a second one for the same tower is not multiplied in.
float StaticDataManager::GetTwistDamageScalar(TowerType towerType, std::span<const TwistInfo> twists) {
    for (const TwistInfo& twist : twists) {
        if (twist.m_twist == TwistType::DamageMultiplierForTowerType && twist.m_twistTowerType == towerType) {
            return twist.m_twistValue;
        }
    }
    return 1;
}

// Level 10 gives 20 + 15 + 20 = 55, and the random bonus adds at most a tenth of the last term,
// here 2.
int StaticDataManager::GetWorldCurrencyToastAmount(int levelNum, bool enableRandomBonus) {
    const auto n = static_cast<float>(levelNum);
    const float bonus = enableRandomBonus ? platform::RandomFloat(0, (n + n) * 0.1f) : 0;
    return TruncateToInt((n * n * 0.2f + n * 1.5f) + ((n + n) + bonus));
}

int StaticDataManager::GetMaxUpgradesForPerk(int /*worldId*/, PrestigePerkType perkType) {
    return perkType == PrestigePerkType::CoinBonus ? kMaxCoinBonusLevel : kMaxInt;
}

// Equals 10 * (x + 1) squared: 10 at level 0, 160 at level 3.
int StaticDataManager::GetPerkUpgradeCostAmount(int /*worldId*/, PrestigePerkType /*perkType*/, int upgradeLevel) {
    const auto x = static_cast<float>(upgradeLevel);
    return TruncateToInt((x + x + x * x + 1) * 10);
}

double StaticDataManager::GetPerkBonusAmount(PrestigePerkType perkType, int perkLevel) {
    return (perkType == PrestigePerkType::CoinBonus ? kCoinsPerPerkLevel : 1) * perkLevel;
}

int StaticDataManager::GetDailyBonusCurrencyAmount(int day) {
    // A negative day turns into a huge index, so it gets the first amount, as does a day past the
    // table.
    const auto index = static_cast<std::size_t>(day);
    return index < kDailyAmounts.size() ? kDailyAmounts[index] : kDailyAmounts.front();
}

// A later world that the player has reached goes first, and otherwise the week decides. Day 10
// pays world 5's currency once that world's third level is reached, else Amber or Jade.
CurrencyType StaticDataManager::GetDailyBonusCurrencyType(int day, const HasReachedSlot& hasReached) {
    if (const auto world = LaterWorldOfDay(day); world && hasReached(LevelSlot(*world, 3))) {
        return CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(*world);
    }
    if (day < kDaysPerWeek) return CurrencyType::Jade;
    if (day < 2 * kDaysPerWeek) return hasReached(LevelSlot(2, 2)) ? CurrencyType::Amber : CurrencyType::Jade;
    if (hasReached(LevelSlot(3, 2))) return CurrencyType::Azure;
    return day % 2 == 0 ? CurrencyType::Jade : CurrencyType::Amber;
}

// Up to 140 the orbs grow in proportion: 70 upgrades give 50. From there whole steps of seven
// count: 146 still give 100, 147 give 6 + 55 + 100 = 161.
int StaticDataManager::GetPrestigeCurrencyToTowerUpgradesExchangeAmount(int totalTowerUpgrades) {
    if (totalTowerUpgrades < kUpgradesForFullOrbs) {
        return TruncateToInt(static_cast<float>(totalTowerUpgrades) / kUpgradesForFullOrbs * 100);
    }
    const int steps = (totalTowerUpgrades - kUpgradesForFullOrbs) / kUpgradesPerPriceLevel;
    const double x = steps;
    return TruncateToInt(6 * x * x + 55 * x + 100);
}

// Plays the spending through: seven upgrades at each Blaster price, then the next price, until the
// rest cannot pay for seven. With no upgrades yet and 250 to spend, seven at 29 leave 47, too
// little for one at 57, so 7 upgrades give 5 orbs.
std::int64_t StaticDataManager::GetPrestigeCurrencyToWorldCurrencyExchangeAmount(int worldId,
                                                                                 std::int64_t worldCurrencyAmount,
                                                                                 int totalTowerUpgrades,
                                                                                 int blasterUpgradeLevel) {
    std::int64_t left = std::max<std::int64_t>(worldCurrencyAmount, 0);
    std::int64_t total = totalTowerUpgrades;
    for (int level = blasterUpgradeLevel; level < kMaxInt; ++level) {
        // The lower bound of 1 keeps the division below from dividing by zero.
        const int price = std::max(GetTowerUpgradeCostAmount(worldId, TowerType::Blaster, level + 1), 1);
        const std::int64_t affordable = left / price;
        // A price that has reached the end of int rises no further, so there is no need to go on level by level.
        if (affordable < kUpgradesPerPriceLevel || price == kMaxInt) {
            total += affordable;
            break;
        }
        total += kUpgradesPerPriceLevel;
        // Widened before multiplying, since seven times a high price does not fit an int. At least
        // seven were affordable, so `left` stays at 0 or above.
        left -= std::int64_t{price} * kUpgradesPerPriceLevel;
    }
    const std::int64_t orbs =
        GetPrestigeCurrencyToTowerUpgradesExchangeAmount(TruncateToInt(static_cast<double>(total)));
    // The upgrades already made are subtracted because the other exchange pays for them. They
    // still matter here, as they set where on the curve the bought ones begin.
    return orbs - GetPrestigeCurrencyToTowerUpgradesExchangeAmount(totalTowerUpgrades);
}
