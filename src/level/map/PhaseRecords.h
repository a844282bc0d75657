#pragma once

// A level describes its starting board and its later phases in grids of different kinds. These read and write both
// alike: phase 0 is the starting board, and a tile or phase that the level does not have holds nothing.

#include <optional>

#include "core/data/TileCoords.h"
#include "core/levels/Zi2LevelDef.h"

bool IsShownInPhase(const Zi2LevelDef& def, int phase, TileCoords at);
std::optional<DoodadInfo> DoodadInPhase(const Zi2LevelDef& def, int phase, TileCoords at);
void SetDoodadInPhase(Zi2LevelDef& def, int phase, TileCoords at, const std::optional<DoodadInfo>& doodad);
/// The last phase, up to `currentPhase`, in which the tile rose into view; 0 when it has been there from the start.
int PhaseThatRaised(const Zi2LevelDef& def, int currentPhase, TileCoords at);

/// What the change into `phase` does to the land; nothing for a phase that the level does not have.
struct LandChange {
    bool rises = false;
    bool falls = false;
};
LandChange ChangeOfLand(const Zi2LevelDef& def, int phase);
