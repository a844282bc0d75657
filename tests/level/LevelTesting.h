#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/roruze/Zi2Rozed.h"
#include "board/towers/TowerBrain.h"
#include "core/services/Time2.h"
#include "level/goals/GoalManager.h"
#include "level/map/TileContents.h"
#include "progress/PersistentDataManager.h"
#include "support/TestLevel.h"

using Reward = GameGoalRewardType;
using Menu = TestLevel::Menu;

inline PersistentDataManager& Store() {
    return PersistentDataManager::instance();
}

inline DoodadType DoodadAt(int x, int y) {
    const Zi2Obstacle* obstacle = ObstacleOn(TestLevel::Tile(x, y));
    return obstacle ? obstacle->doodadType : DoodadType::eNone;
}

inline TowerType TowerAt(int x, int y) {
    const TowerBrain* tower = TestLevel::Tile(x, y).myTower;
    return tower ? tower->towerType : TowerType::None;
}

/// Marks an obstacle, and waits for the towers beside it to destroy it.
inline void Smash(TestLevel& level, int x, int y) {
    // The handle is taken before the tap and follows the object, turning false when it is
    // destroyed. A tower must reach the tile, or the wait runs out.
    const Handle<SceneObject> obstacle = level.Tile(x, y).myObstacle;
    level.TapTile(x, y);
    ASSERT_TRUE(level->WaitUntil([&] { return !obstacle; }, 120)) << "the obstacle on " << x << ", " << y << " stands";
}

/// Waits out a goal's completion pause and a phase change.
inline void Settle(TestLevel& level) {
    ASSERT_TRUE(level->WaitUntil([] { return !Time2::instance().IsPaused() && !Time2::instance().IsPaused2(); }, 30));
}

/// Plain stand-ins for the dialogs of the running level's mode.
struct StandInDialogs {
    explicit StandInDialogs(ModeDialogs& dialogs) {
        for (Handle<SceneObject>* dialog : {&pauseMenu, &win, &lose}) {
            *dialog = Scenes::Current().AddChild("Stand-in");
            (*dialog)->SetActive(false);
        }
        dialogs = {pauseMenu, win, lose, [this](int numStars) {
                       stars = numStars;
                       win->SetActive(true);
                   }};
    }

    Handle<SceneObject> pauseMenu, win, lose;
    // Stays -1 until a win is reported, which tells no report from a win with 0 stars.
    int stars = -1;
};
