#pragma once

#include <optional>
#include <vector>

#include "levels/play/Defence.h"
#include "levels/play/Wishes.h"

/// A tower to build, or the upgrade of one that stands.
struct Purchase {
    TileCoords tile;
    TowerType type;
    bool isUpgrade;
    int price;
    float gain;
};

/// The kinds that the build menu would let the player build now, money aside.
std::vector<TowerType> BuildableTowers(const Board& board);
bool CanAfford(const Board& board, TowerType type, int price);
/// The cheapest of them that does harm.
std::optional<TowerType> CheapestAttacker(const Board& board);

/// Weighs everything that could be bought against the routes, the goals and the obstacle to be destroyed.
class Shopping {
public:
    /// `target` may be null. `targetWeight` is its importance beside the routes' 1.
    Shopping(const Board& board, const Ways& ways, const Defence& defence, const Wishes& wishes,
             const Zi2Obstacle* target, float targetWeight);

    /// The most gain for the price in one currency, which may be worth saving up for. Nothing is built on `reserved`.
    std::optional<Purchase> Best(bool forSparks, int funds, const TileSet& reserved) const;

private:
    void ConsiderBuilding();
    void ConsiderUpgrades();
    float WorthOf(const Defence& defence, const std::vector<TileSet>& routes) const;
    float WishedGain(TowerType type, float gain, int price) const;
    bool IsWished(TowerType type) const;

    const Board& m_board;
    const Ways& m_ways;
    const Defence& m_defence;
    const Wishes& m_wishes;
    const Zi2Obstacle* m_target;
    float m_targetWeight;
    std::vector<TileSet> m_routes;
    float m_worth = 0;
    std::vector<Purchase> m_options;
};
