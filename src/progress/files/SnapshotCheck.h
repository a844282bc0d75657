#pragma once

#include "core/data/GameInProgressData.h"
#include "core/levels/Zi2LevelDef.h"

/// Throws FormatError unless the level can be rebuilt from the snapshot without leaving its board or its tables.
void CheckSnapshotFitsLevel(const GameInProgressData& game, const Zi2LevelDef& def);
