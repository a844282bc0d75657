#pragma once

#include "levels/source/Legend.h"

/// From a line such as "destroy 3 a, timer 60 -> star".
GameGoalStaticDef ReadGoal(std::string_view text, int line, const Legend& legend);

/// From a phrase such as "max-towers 6".
TwistInfo ReadTwist(Phrase phrase);

/// What keeps the goals from giving a fair level of exactly three stars, if anything.
std::optional<std::string> FindFaultInGoals(const Zi2LevelDef& def);
