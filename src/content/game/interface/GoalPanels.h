#pragma once

#include "engine/widgets/RectTransform.h"
#include "ui/goals/GoalUIManager.h"

inline constexpr std::string_view kCriterionRowPath = "Goals/CriteriaDisplayItem";
/// The kit's measures of a goal panel, in canvas units: its pictures and the room inside its rim.
inline constexpr float kCriterionIconSize = 62;
inline constexpr Padding kPlatePadding = {15, 17, 10, 14};
/// Every panel's width once there is one for each queue, as in a row across an upright screen.
inline constexpr float kNarrowPlateWidth = 162;

/// The panel, its rows, and the icons of every criterion and reward.
void RegisterGoalPanels();

/// Adds the place of each queue's panel to its parent. With `narrowWhenFull`, a panel for every queue is narrower.
GoalUIManager::PlateSet AddGoalPlateRoots(const std::array<SceneObject*, kNumGoalQueues>& parents,
                                          bool narrowWhenFull = false);
