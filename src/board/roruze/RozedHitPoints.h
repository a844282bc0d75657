#pragma once

#include "core/data/Vocabulary.h"

struct Zi2LevelDef;

/// The full hit points of a rozed that enters in `wave` (from 1).
float RozedHitPoints(const Zi2LevelDef& def, int wave, Difficulty difficulty, float hpMultiplier);
