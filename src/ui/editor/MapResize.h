#pragma once

#include "core/levels/Zi2LevelDef.h"

/// Gives a level another size and keeps what still fits. A door that is left outside moves to the nearest tile.
void ResizeLevel(Zi2LevelDef& def, int width, int height);
