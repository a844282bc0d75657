#pragma once

#include "core/data/TileCoords.h"
#include "engine/Prelude.h"

class SpawnSpot;
class Zi2GameManager;
class Zi2GameTile;

/// What a tap on a tile does with each tool. Every change goes straight into the definition.
class EditorTaps {
public:
    explicit EditorTaps(Zi2GameManager& game) : m_game(game) {}

    void ApplyTool(EditorMode mode, TileCoords at) const;
    /// Lays the roads and walls the doors again, and finds the new paths.
    void RebuildWalls() const;

    /// A spawn-door tool was tapped on a spawn door.
    Event<SpawnSpot&> SpawnSpotTappedAction;

private:
    /// False when nothing has changed.
    bool HandlePathModeClick(const Zi2GameTile& tile) const;
    void UseDoorTool(const Zi2GameTile& tile) const;
    void UseDoodadTool(const Zi2GameTile& tile, DoodadType type) const;
    void ClickDoodad(const Zi2GameTile& tile, DoodadType type) const;

    Zi2GameManager& m_game;
};
