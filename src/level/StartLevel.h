#pragma once

#include "core/data/LevelMode.h"

/// Hands a level to the game scene and loads it fresh.
void StartLevel(int levelSlot, LevelMode mode = {});
