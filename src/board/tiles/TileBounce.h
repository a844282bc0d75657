#pragma once

#include "engine/Prelude.h"

class TileMap;

/// Where a blast reaches a terrain cube. The board's ground is one merged mesh, so the cubes hold still.
class TerrainCubeBounce final : public Component {
public:
    void StartBounce(float intensity) { m_intensity = intensity; }
    /// The event at the end of a cube's bounce animation.
    void BounceComplete();

    /// Of the last blast, for such an animation to scale itself by.
    float intensity() const { return m_intensity; }

private:
    float m_intensity = 0;
};

// Each reaches the tiles around (tilex, tiley) that are on the board. For a 2 x 2 block that is its lower-left tile.

void SingleGametileBounce(const TileMap& map, int tilex, int tiley, float intensity);
void TriggerExplosionBounce(const TileMap& map, int tilex, int tiley);
void TriggerExplosionBounceLarge(const TileMap& map, int tilex, int tiley);
void TriggerExplosionBounce2x2(const TileMap& map, int tilex, int tiley);
void TriggerExplosionBounce2x2Large(const TileMap& map, int tilex, int tiley);
