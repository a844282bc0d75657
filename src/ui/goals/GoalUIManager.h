#pragma once

#include <array>

#include "core/levels/GameGoal.h"
#include "engine/Prelude.h"

/// Keeps a panel for the current goal of every queue, in both layouts.
class GoalUIManager final : public Component {
public:
    struct PlateSet {
        /// By queue. One without a panel is hidden, so that it takes up no room.
        std::array<Handle<SceneObject>, kNumGoalQueues> goalPlateRoots;
        const Template* m_gameGoalPlateV2Prefab = nullptr;
        /// When set, in place of the other once every queue has a panel.
        const Template* m_narrowPlatePrefab = nullptr;
    };

    PlateSet landscape;
    PlateSet portrait;

private:
    void OnCreate() override;

    void HandleGameGoalsInitialized();
    void HandleGoalAdvanced(int) { HandleGameGoalsInitialized(); }
    static void HandleInitInternal(const PlateSet& set);
};
