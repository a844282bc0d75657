#pragma once

#include "ui/goals/GoalUIManager.h"

inline constexpr std::string_view kCriterionRowPath = "Goals/CriteriaDisplayItem";

/// The panel, its rows, and the icons of every criterion and reward.
void RegisterGoalPanels();

/// Adds the place of each queue's panel to its parent. With `narrowWhenFull`, a panel for every queue is narrower.
GoalUIManager::PlateSet AddGoalPlateRoots(const std::array<SceneObject*, kNumGoalQueues>& parents,
                                          bool narrowWhenFull = false);
