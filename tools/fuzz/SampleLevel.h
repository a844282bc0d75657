#pragma once

#include "core/levels/Zi2LevelDef.h"

// The level and the player that kept inputs refer to. They stand apart from the campaign, so that retuning a level
// cannot turn a kept snapshot into one that is refused.

inline constexpr int kSampleWorld = 1;
inline constexpr int kSampleSlot = LevelSlot(kSampleWorld, 8);
inline constexpr int kSampleLevelId = 5;  // of that slot

/// Every kind of tower beside a road, most kinds of obstacle, a spawn spot, a phase, goals and twists.
Zi2LevelDef SampleLevel();

/// Gives the progress store stars, runs, currencies, upgrades and perks.
void MakeSampleProgress();
