#pragma once

// The templates that picture criteria and rewards, and the components that they carry.

#include <string>

#include "core/levels/GameGoal.h"
#include "ui/Filling.h"

class CriteriaTypeIcon final : public Component {};

class GoalRewardDisplayItem final : public Component {
public:
    Handle<Image> icon;
    Handle<Text> amountText;
};

inline constexpr std::string_view kUnknownIconPath = "UnknownIconPrefab";
inline constexpr std::string_view kPlaceholderRewardIconPath = "gamegoalrewardtypeiconsV2/RewardTypeNYIPrefab";

/// False for the obstacles that each world has its own of; "any obstacle" (`eNone`) looks alike in every world.
constexpr bool IsCommonDoodadType(DoodadType doodadType) {
    return doodadType > DoodadType::eL2;
}

/// Empty for a kind of criterion that does not exist.
std::string CriteriaIconPath(const GameGoalCriteriaV2& criteria, Zi2Tileset tileset);
std::string RewardIconPath(GameGoalRewardType rewardType);
