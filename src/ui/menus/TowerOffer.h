#pragma once

// What a build menu offers in the running level.

#include <vector>

#include "core/data/Vocabulary.h"

enum class GoalUnlocks { Counted, Ignored };

/// In the menu's order. Only None where a tower on the tile that was pressed last would block the path.
std::vector<TowerType> OfferedTowers(GoalUnlocks goalUnlocks);
/// How many of a menu's buttons go into a second row.
int BottomRowLength(int buttonCount);
/// In coins or sparks, whichever the kind is paid in.
bool CanAffordTower(TowerType type);
