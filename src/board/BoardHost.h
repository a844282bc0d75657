#pragma once

#include "core/data/Vocabulary.h"

namespace engine {
class SceneObject;
}

/// What board objects ask of the level that they stand in. Coordinates are a tile's column and row.
class BoardHost {
public:
    static constexpr float kNoHealthOverride = -1;

    /// Works out every tile's distance to the jar again. Call it after anything that changes where roruze can walk.
    virtual void CalculatePathing() = 0;
    /// `eInvalid` on the jar's tile, and where no route leads to it.
    virtual Direction GetDirectionTowardDest(int i, int j) const = 0;
    virtual void SetSpawnTile(int i, int j, Direction openDirection) = 0;
    /// The object that was placed, or null.
    virtual engine::SceneObject* AddRemoveDoodad(int i, int j, DoodadType type, PlacementMode mode,
                                                 float healthOverride) = 0;
    virtual void UpdateTerrainCubeVisibilityFromDef() = 0;
    virtual void UpdateTerrainCubeVisibilityFromCurrent() = 0;
    virtual void TilePressed(int tileID) = 0;

protected:
    ~BoardHost() = default;
};
