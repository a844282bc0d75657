/*
 * Holds the constants for worlds and levels, and the arithmetic that packs a world and a position
 * into one slot number and splits it again.
 */
#pragma once

#include <string_view>

struct WorldCount {
    static constexpr int numWorlds = 8;
};

struct CurrentBundleVersion {
    static constexpr std::string_view version = "1.07.03";
};

inline constexpr int kLevelsPerWorld = 20;
inline constexpr int kEditorLevelId = 30;
inline constexpr int kLevelTableSize = 350;
inline constexpr std::string_view kGameSceneName = "zi2GameScenePerspective";
inline constexpr std::string_view kWorldSelectSceneName = "zi2WorldSelectNew";
inline constexpr std::string_view kLevelSelectSceneName = "zi2LevelSelectNew";

constexpr bool IsWorld(int worldId) {
    return worldId >= 1 && worldId <= WorldCount::numWorlds;
}

/// The slot of the level at `position` (from 1) of a world: 101 is the first level of world 1.
constexpr int LevelSlot(int worldId, int position) {
    return worldId * 100 + position;
}

// Undoes LevelSlot together with PositionOfSlot: slot 820 gives world 8 and position 20. The split
// is only right for positions from 0 to 99, since 100 would carry into the world.
constexpr int WorldOfSlot(int levelSlot) {
    return levelSlot / 100;
}

constexpr int PositionOfSlot(int levelSlot) {
    return levelSlot % 100;
}
