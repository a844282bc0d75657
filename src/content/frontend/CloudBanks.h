#pragma once

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

/// Adds the swaying clouds along the bottom of a menu's safe area. In portrait they rise to carry the buttons, and
/// another bank hangs `headerHeight` canvas units from the top. Both then keep taps from what has scrolled behind them.
void AddCloudBanks(SceneObject& parent, Zi2Tileset tileset, float headerHeight);
