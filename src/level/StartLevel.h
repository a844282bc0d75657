#pragma once

#include "core/data/LevelMode.h"

/// Makes a level the one that the next game scene starts fresh.
void HandOverLevel(int levelSlot, LevelMode mode = {});
/// Hands a level over and loads the game scene.
void StartLevel(int levelSlot, LevelMode mode = {});
