#pragma once

#include <optional>

#include "levels/play/Player.h"
#include "levels/play/Ways.h"
#include "levels/play/Wishes.h"

class Board;
class TowerBrain;
class Zi2Obstacle;

/// Plays as someone new to the game: it does what the goal panels and the tutorial's pointing hand ask, and nothing
/// more. It builds the towers that a goal names, where the hand points or else beside a route, upgrades what a goal
/// names, marks what a goal asks to destroy, and otherwise lets the waves come, as it does at once when the hand
/// points at the play button.
class NewcomerPlayer final : public Player {
public:
    void Move(Hand& hand) override;

private:
    // Each says whether it used the hand.
    bool FollowPointer(const Board& board, const Wishes& wishes, Hand& hand);
    bool BuildWished(const Board& board, const Wishes& wishes, Hand& hand) const;
    bool UpgradeWished(const Board& board, const Wishes& wishes, Hand& hand) const;
    static bool MarkWished(const Board& board, const Wishes& wishes, Hand& hand);

    static std::optional<TowerType> TowerToBuild(const Board& board, const Wishes& wishes);
    static bool Upgrade(const Board& board, const TowerBrain& tower, Hand& hand);

    TileSet m_refused;  // where the hand pointed but building was refused
};
