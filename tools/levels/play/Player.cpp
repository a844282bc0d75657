/*
 * Holds the two simplest players and turns a player kind into the object that plays it. Neither of
 * the two keeps anything between moves: one rests each time, the other looks at the board anew and
 * then builds or rests.
 */
#include "levels/play/Player.h"

#include "board/Board.h"
#include "core/balance/TowerData.h"
#include "levels/play/NewcomerPlayer.h"
#include "levels/play/SolutionPlayer.h"
#include "platform/Random.h"

namespace {

class IdlePlayer final : public Player {
    void Move(Hand& hand) override { hand.Rest(); }
};

/// Puts the cheapest attacking tower anywhere beside a route whenever it can, and does nothing else.
class NaivePlayer final : public Player {
    void Move(Hand& hand) override {
        const Board& board = Board::Instance();
        const auto tower = CheapestAttacker(board);
        // Finding the places takes a route search, so it waits until the tower can be paid for. No
        // attacker, too little money and no free place all end in the same rest.
        const auto places = tower && CanAfford(board, *tower, TowerData::towerCosts[*tower])
                                ? PlacesBesideRoutes(board)
                                : std::vector<TileCoords>{};
        if (places.empty()) return hand.Rest();
        hand.Build(places[platform::RandomInt(0, static_cast<int>(places.size()))], *tower);
    }
};

}  // namespace

std::unique_ptr<Player> MakePlayer(PlayerKind kind, Plan plan) {
    if (kind == PlayerKind::Idle) return std::make_unique<IdlePlayer>();
    if (kind == PlayerKind::Naive) return std::make_unique<NaivePlayer>();
    if (kind == PlayerKind::Newcomer) return std::make_unique<NewcomerPlayer>();
    // Reckless differs from Solution only in building on falling land.
    return std::make_unique<SolutionPlayer>(std::move(plan), kind == PlayerKind::Reckless);
}
