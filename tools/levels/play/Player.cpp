#include "levels/play/Player.h"

#include "board/Board.h"
#include "core/balance/TowerData.h"
#include "levels/play/SolutionPlayer.h"
#include "platform/Random.h"

namespace {

constexpr float kBeside = 1;  // tiles

class IdlePlayer final : public Player {
    void Move(Hand& hand) override { hand.Rest(); }
};

/// Puts the cheapest attacking tower anywhere beside a route whenever it can, and does nothing else.
class NaivePlayer final : public Player {
    void Move(Hand& hand) override {
        const Board& board = Board::Instance();
        const auto tower = CheapestAttacker(board);
        const auto places = tower && CanAfford(board, *tower, TowerData::towerCosts[*tower])
                                ? PlacesBesideRoutes(board)
                                : std::vector<TileCoords>{};
        if (places.empty()) return hand.Rest();
        hand.Build(places[platform::RandomInt(0, static_cast<int>(places.size()))], *tower);
    }

    static std::optional<TowerType> CheapestAttacker(const Board& board) {
        std::optional<TowerType> cheapest;
        for (TowerType type : BuildableTowers(board)) {
            if (cheapest && TowerData::towerCosts[type] >= TowerData::towerCosts[*cheapest]) continue;
            if (RateTower(type, 1).dps > 0) cheapest = type;
        }
        return cheapest;
    }

    static std::vector<TileCoords> PlacesBesideRoutes(const Board& board) {
        const Ways ways(board);
        TileSet walked;
        for (const TileSet& route : ways.Routes().value_or(std::vector<TileSet>{})) walked |= route;
        std::vector<TileCoords> places;
        for (const TileCoords tile : ways.FreeTiles()) {
            if (!walked[ways.IdOf(tile)] && (ways.Around(tile, kBeside) & walked).any()) places.push_back(tile);
        }
        return places;
    }
};

}  // namespace

std::unique_ptr<Player> MakePlayer(PlayerKind kind, Plan plan) {
    if (kind == PlayerKind::Idle) return std::make_unique<IdlePlayer>();
    if (kind == PlayerKind::Naive) return std::make_unique<NaivePlayer>();
    return std::make_unique<SolutionPlayer>(std::move(plan));
}
