#pragma once

#include <string_view>
#include <vector>

#include "core/levels/Zi2LevelDef.h"

/// A level drawn in characters, top row first. It has one wave of ten weak roruze from each door, 1000 coins,
/// 100 sparks, every kind of tower on offer, and no goals.
///
///     .  free ground     ~  no tile          =  road (a chain of them is one road)
///     D  default door    S  spawn door       I  indestructible spawn door     J  cookie jar
///     1 2 3  small obstacles                 L  large obstacle, by its lower left tile
///     #  ground that takes no tower          P  present with a Blaster        W  present with a sweater
///     g Glue      b Blaster    o Boomerang   s Shuriken      f Flashlight     p PiggyBank
///     y Battery   c Crossbow   t PotOGold    j JackOBlaster  k PunchingGlove  h HeartBomb
///     u UFO       d Spider     w Whirlwind   l Oil
Zi2LevelDef SketchLevel(const std::vector<std::string_view>& rows);

/// Adds the next phase, drawn in the same way. Only what stands on a tile that rises in it is placed.
void SketchPhase(Zi2LevelDef& def, const std::vector<std::string_view>& rows);

/// Appends a goal to a queue.
void AddGoal(Zi2LevelDef& def, int queue, GameGoalRewardType reward, std::vector<GameGoalCriteriaV2> criteria,
             int rewardValue = 0);

/// Takes the next free twist slot.
void AddTwist(Zi2LevelDef& def, TwistInfo twist);

// Criteria.
GameGoalCriteriaV2 Destroy(DoodadType type, int count = 1);
GameGoalCriteriaV2 DontDestroy(DoodadType type);
GameGoalCriteriaV2 Build(TowerType type, int count = 1, int level = 1);
GameGoalCriteriaV2 DontBuild(TowerType type);
GameGoalCriteriaV2 Upgrade(TowerType type, int count = 1);
GameGoalCriteriaV2 Survive(int waves);
GameGoalCriteriaV2 KeepCookies(int cookies);
GameGoalCriteriaV2 Within(float seconds);
