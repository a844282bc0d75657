/*
 * Spreads the jolt of an explosion over the board's tiles. Each trigger hands Bounce one or more
 * rings, offsets from the struck tile with a strength per ring, and Bounce passes each tile in
 * them to SingleGametileBounce, which stores the strength in that tile's TerrainCubeBounce. Where
 * there are several rings, the strength falls from one to the next outwards.
 */
#include "board/tiles/TileBounce.h"

#include "board/TileMap.h"
#include "board/tiles/TerrainCube.h"
#include "board/tiles/Zi2GameTile.h"

namespace {

using Offsets = std::initializer_list<TileCoords>;

constexpr Offsets kCentre{{0, 0}};
constexpr Offsets kBeside{{+1, 0}, {-1, 0}, {0, +1}, {0, -1}};
constexpr Offsets kDiagonal{{+1, +1}, {-1, +1}, {+1, -1}, {-1, -1}};
constexpr Offsets kTwoAway{{+2, 0}, {-2, 0}, {0, +2}, {0, -2}};
constexpr Offsets kBlock{{0, 0}, {+1, 0}, {0, +1}, {+1, +1}};
// The eight tiles that share an edge with the block; the four at its corners are left out.
constexpr Offsets kAroundBlock{{-1, 0}, {-1, +1}, {+2, 0}, {+2, +1}, {0, +2}, {0, -1}, {+1, +2}, {+1, -1}};

struct Ring {
    const Offsets& offsets;
    float intensity;
};

// No trigger lists a tile in two rings. That matters because StartBounce overwrites: the later
// ring would win, not the stronger.
void Bounce(const TileMap& map, int x, int y, std::initializer_list<Ring> rings) {
    for (const Ring& ring : rings) {
        for (TileCoords offset : ring.offsets) SingleGametileBounce(map, x + offset.x, y + offset.y, ring.intensity);
    }
}

}  // namespace

void TerrainCubeBounce::BounceComplete() {
    Object().SetLocalPosition(Vec3{0});
    Object().SetLocalScale(1);
}

void SingleGametileBounce(const TileMap& map, int tilex, int tiley, float intensity) {
    // Rings can run over the edge of the map, so a null tile is normal here.
    const Zi2GameTile* tile = map.GetGameTileNull(tilex, tiley);
    auto* bounce = tile ? tile->myTerrainCube->Find<TerrainCubeBounce>() : nullptr;
    if (bounce && bounce->IsRunning()) bounce->StartBounce(intensity);
}

void TriggerExplosionBounce(const TileMap& map, int tilex, int tiley) {
    Bounce(map, tilex, tiley, {{kCentre, 0.25f}, {kBeside, 0.16f}, {kDiagonal, 0.1f}});
}

void TriggerExplosionBounceLarge(const TileMap& map, int tilex, int tiley) {
    Bounce(map, tilex, tiley, {{kCentre, 0.3f}, {kBeside, 0.25f}, {kDiagonal, 0.2f}, {kTwoAway, 0.1f}});
}

void TriggerExplosionBounce2x2(const TileMap& map, int tilex, int tiley) {
    Bounce(map, tilex, tiley, {{kBlock, 0.3f}});
}

void TriggerExplosionBounce2x2Large(const TileMap& map, int tilex, int tiley) {
    Bounce(map, tilex, tiley, {{kBlock, 0.3f}, {kAroundBlock, 0.2f}});
}
