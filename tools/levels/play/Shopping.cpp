/*
 * Rates the purchases open to the player by how much each would raise the worth of the defence,
 * and picks the one with the most gain for its price. The constructor does all the weighing: it
 * finds the routes, takes the worth of the defence as it stands, then tries out new towers and
 * upgrades on a copy. Best merely compares the stored options, so it can be asked again for
 * another currency or other reserved tiles, but its answers are as old as the object.
 */
#include "levels/play/Shopping.h"

#include "board/Board.h"
#include "core/GlobalData.h"
#include "core/balance/TowerData.h"
#include "core/balance/TwistManager.h"
#include "level/goals/GoalManager.h"

namespace {

constexpr float kWishedGainPerWave = 0.3f;
constexpr float kWavesOfAClock = 6;
constexpr float kWishedGainPerCoinAndWave = 0.0002f;  // also for towers that do no harm
constexpr float kPowerTowerGainPerCoin = 0.00012f;    // worth it once plain towers add little
constexpr float kImpatience = 0.6f;                   // what a coin that is still to be earned costs on top of itself
constexpr float kLeastTargetDps = 40;
constexpr float kPriceOfAllPlaces = 2400;  // coins, shared among the towers that a twist allows

// Counts on the power towers standing in one run of the enum, from UFO to Oil; a kind inserted
// between them would become one too.
bool IsPowerTower(TowerType type) {
    return type >= TowerType::UFO && type <= TowerType::Oil;
}

}  // namespace

std::vector<TowerType> BuildableTowers(const Board& board) {
    const auto standing = [&](TowerType type, bool ignoreBatteries) {
        return static_cast<float>(board.CountNumTowers(type, 1, ignoreBatteries));
    };
    // Batteries are left out of this count, and a full board still lets a battery through below,
    // as long as its own limit allows it.
    const bool isFull = standing(TowerType::numTypes, true) >= TwistManager::GetTotalTowerLimit();
    std::vector<TowerType> types;
    for (TowerType type : TowerFlags::kKinds) {
        const bool offered = GlobalData::Instance().enabledTowers.IsEnabled(type) || GoalManager::TowerIsUnlocked(type);
        if (!offered || board.counters.numTowersBuilt[type] >= TowerData::towerMaxAllowed[type]) continue;
        if ((!isFull || type == TowerType::Battery) && standing(type, false) < TwistManager::GetTowerLimit(type))
            types.push_back(type);
    }
    return types;
}

bool CanAfford(const Board& board, TowerType type, int price) {
    return price <= (TowerData::towerCostIsSparks[type] ? board.counters.numSparks : board.counters.numCoins);
}

std::optional<TowerType> CheapestAttacker(const Board& board) {
    std::optional<TowerType> cheapest;
    for (TowerType type : BuildableTowers(board)) {
        // Comparing prices first spares loading the template of a tower that could not win anyway.
        // Of two equally cheap attackers the first one stays.
        if (cheapest && TowerData::towerCosts[type] >= TowerData::towerCosts[*cheapest]) continue;
        if (RateTower(type, 1).dps > 0) cheapest = type;
    }
    return cheapest;
}

Shopping::Shopping(const Board& board, const Ways& ways, const Defence& defence, const Wishes& wishes,
                   const Zi2Obstacle* target, float targetWeight)
    : m_board(board),
      m_ways(ways),
      m_defence(defence),
      m_wishes(wishes),
      m_target(target),
      m_targetWeight(targetWeight) {
    const auto routes = ways.Routes();
    // When a door is cut off from the jar there is nothing to measure a gain by, so the options
    // stay empty and Best finds nothing.
    if (!routes) return;
    m_routes = *routes;
    // Has to come before the two calls below, which work out each gain as the difference from this
    // worth.
    m_worth = WorthOf(defence, m_routes);
    ConsiderBuilding();
    ConsiderUpgrades();
}

std::optional<Purchase> Shopping::Best(bool forSparks, int funds, const TileSet& reserved) const {
    // Where few towers may stand, a place is dearer than any price.
    const float placesAllowed = TwistManager::GetTotalTowerLimit();
    // With a limit of 8 towers a place costs 2400 / 8 = 300 coins on top of the tower's price,
    // which favours upgrades, since they take up no new place.
    const float priceOfAPlace = placesAllowed < TwistManager::kNoLimit ? kPriceOfAllPlaces / placesAllowed : 0;

    std::optional<Purchase> best;
    float bestRatio = 0;
    for (const Purchase& option : m_options) {
        if (TowerData::towerCostIsSparks[option.type] != forSparks ||
            (!option.isUpgrade && reserved[m_ways.IdOf(option.tile)]))
            continue;
        // Money still missing makes an option dearer but does not rule it out. At a price of 100
        // with funds of 60, the shortfall of 40 adds 40 * 0.6 = 24, so the gain is divided by 124.
        const auto shortfall = static_cast<float>(std::max(0, option.price - funds));
        const float ratio = option.gain / (static_cast<float>(option.price) + shortfall * kImpatience +
                                           (option.isUpgrade ? 0 : priceOfAPlace));
        // As the best ratio starts at 0, an option that gains nothing or does damage to the
        // defence is not taken, even if it is the only one.
        if (ratio <= bestRatio) continue;
        best = option;
        bestRatio = ratio;
    }
    return best;
}

void Shopping::ConsiderBuilding() {
    std::vector<std::pair<TowerType, TowerRating>> kinds;
    for (TowerType type : BuildableTowers(m_board)) {
        if (!m_wishes.forbidden.contains(type)) kinds.emplace_back(type, RateTower(type, 1));
    }
    // One copy serves all trials: each tower is added, weighed and taken off again, so the copy
    // equals the real defence before the next trial.
    Defence tried = m_defence;
    for (const TileCoords tile : m_ways.FreeTiles()) {
        const int id = m_ways.IdOf(tile);
        // A tower beside the routes leaves them as they are. Only one on a route forces a new
        // search, and where that finds no way for some door, nothing may be built on the tile.
        const bool isInTheWay =
            std::any_of(m_routes.begin(), m_routes.end(), [&](const TileSet& route) { return route[id]; });
        const auto routes = isInTheWay ? m_ways.Routes(TileSet{}.set(id)) : m_routes;
        if (!routes) continue;
        for (const auto& [type, rating] : kinds) {
            const int price = TowerData::towerCosts[type];
            tried.posts.emplace_back(m_ways, tile, type, 1, rating);
            float gain = WorthOf(tried, *routes) - m_worth;
            tried.posts.pop_back();
            // The worth of the defence does not show what a power tower's charge can do, so its
            // price earns it a flat bonus: 500 adds 0.06.
            if (IsPowerTower(type) && type != TowerType::Oil)
                gain += kPowerTowerGainPerCoin * static_cast<float>(price);
            if (IsWished(type)) gain = WishedGain(type, gain, price);
            m_options.push_back({tile, type, false, price, gain});
        }
    }
}

void Shopping::ConsiderUpgrades() {
    Defence tried = m_defence;
    for (Post& post : tried.posts) {
        // The post is swapped for one of the next level and put back before the option is stored,
        // so that the next post is weighed beside the real ones.
        const Post before = post;
        const int price = before.rating.upgradeCost;
        if (price == 0) continue;
        post = {m_ways, before.tile, before.type, before.level + 1, RateTower(before.type, before.level + 1)};
        float gain = WorthOf(tried, m_routes) - m_worth;
        post = before;
        if (m_wishes.toUpgrade.contains(post.type)) gain = WishedGain(post.type, gain, price);
        m_options.push_back({post.tile, post.type, true, price, gain});
    }
}

float Shopping::WorthOf(const Defence& defence, const std::vector<TileSet>& routes) const {
    // The logarithm makes the first damage to the target count most. Going from 0 to 40 a second
    // adds log(80 / 40) = 0.69 times the weight, going from 40 to 80 just 0.41 times. The added 40
    // also keeps the logarithm finite when nothing reaches the target.
    const float attack = m_target ? m_targetWeight * std::log(kLeastTargetDps + defence.DpsAgainst(*m_target)) : 0;
    return defence.Worth(routes) + attack;
}

float Shopping::WishedGain(TowerType type, float gain, int price) const {
    // The longer a wish has waited, the more it weighs; at first the jar needs any defence at all.
    const bool isTimed = m_wishes.toBuyInTime.contains(type) || m_wishes.toBuyInTime.contains(TowerType::numTypes);
    // In wave 1 an untimed wish leaves the gain as it is. In wave 5 it has waited 4 waves: the
    // gain is multiplied by 2.2, and a price of 200 adds 0.16. A timed wish starts out as if it
    // had waited 6 waves, at a factor of 2.8.
    const float wavesWaited = static_cast<float>(m_board.currentWave - 1) + (isTimed ? kWavesOfAClock : 0);
    return gain * (1 + kWishedGainPerWave * wavesWaited) +
           kWishedGainPerCoinAndWave * wavesWaited * static_cast<float>(price);
}

bool Shopping::IsWished(TowerType type) const {
    const auto canBeUpgraded = [&](const Post& post) { return post.type == type && post.rating.upgradeCost > 0; };
    // An upgrade that is wished for needs a tower to upgrade, so while none of that kind can be
    // upgraded, building one counts as part of the wish.
    const bool isNeededToUpgrade = m_wishes.toUpgrade.contains(type) &&
                                   std::none_of(m_defence.posts.begin(), m_defence.posts.end(), canBeUpgraded);
    return isNeededToUpgrade || m_wishes.toBuild.contains(type) ||
           (m_wishes.WantsBuilt(type) && RateTower(type, 1).dps > 0);
}
