/*
 * Builds the resource paths of the icon prefabs out of the names of enum values, so those names
 * and the prefabs' names have to change together.
 */
#include "ui/goals/GoalIcons.h"

std::string CriteriaIconPath(const GameGoalCriteriaV2& criteria, Zi2Tileset tileset) {
    const auto path = [](const std::string& name, const std::string& folder = "Common") {
        return fmt::format("criteriatypeicons/{}/{}Prefab", folder, name);
    };
    using enum GameGoalCriteriaTypeV2;
    switch (criteria.m_criteriaType) {
        case destroyDoodads:
        case dontDestroyDoodad:
            // An obstacle that looks different in each world is sought in the folder named after
            // the tileset, the rest in "Common".
            if (IsCommonDoodadType(criteria.m_doodadType)) return path(NameOf(criteria.m_doodadType));
            return path(NameOf(criteria.m_doodadType), NameOf(tileset));
        case buildTower:
        case dontBuildTower: return path(NameOf(criteria.m_towerType));
        case upgradeTower: return path("Upgrade" + NameOf(criteria.m_towerType));
        case surviveWave:
        case keepCookies:
        case timer: return path(NameOf(criteria.m_criteriaType));
        default: return {};
    }
}

// Does not check that the value has a prefab. GoalRewardDisplay sorts out those that need the
// placeholder before it calls this.
std::string RewardIconPath(GameGoalRewardType rewardType) {
    return fmt::format("gamegoalrewardtypeiconsV2/RewardType{}Prefab", NameOf(rewardType));
}
