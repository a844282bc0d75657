#pragma once

#include <vector>

#include "levels/play/TowerRating.h"
#include "levels/play/Ways.h"

class Zi2Obstacle;

/// One tower, standing or imagined.
struct Post {
    TileCoords tile;
    TowerType type;
    int level;
    TowerRating rating;
    TileSet covered;

    Post(const Ways& ways, TileCoords tile, TowerType type, int level, const TowerRating& rating);
};

/// A set of towers, and an estimate of the harm that they do.
class Defence {
public:
    /// The towers that stand on the board.
    Defence(const Board& board, const Ways& ways);

    /// Grows with the damage done along every door's route, and most with that along the weakest.
    float Worth(const std::vector<TileSet>& routes) const;
    /// Damage a second to an obstacle once it is marked.
    float DpsAgainst(const Zi2Obstacle& obstacle) const;
    /// Whether the towers would stop the roruze now on the board `margin` times over, beginning `delay` seconds
    /// from now.
    bool Outguns(const Board& board, float margin, float delay = 0) const;

    static bool Reaches(const Post& post, const Zi2Obstacle& obstacle);

    std::vector<Post> posts;

private:
    float BatteryFactor(const Post& post) const;

    const Ways* m_ways;
};
