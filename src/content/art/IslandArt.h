#pragma once

#include <array>

#include "core/data/Vocabulary.h"
#include "core/levels/Zi2LevelDef.h"
#include "engine/Prelude.h"
#include "engine/render/Sprite.h"

// The menus' islands, for a `ModelStage` with its default rotation. Like a board, each has its ground at z = 0, centred
// on `root`, and the sky towards -z.

/// 1.3 wide. On the stage it reaches 0.6 above its centre and 0.8 below. The front right is left free for a door.
void BuildWorldIsland(SceneObject& root, Zi2Tileset tileset);
/// 0.5 wide, with room for a door in the middle.
void BuildChallengeIsland(SceneObject& root, Zi2Tileset tileset);
/// What stands around a level's preview on its island.
struct IslandDressing {
    int layout = 0;                         // one of a few arrangements, say by the level's number
    std::array<int, 3> ornaments{0, 1, 3};  // the world's obstacles: 0 to 2 small, 3 to 4 large, -1 none
};

/// The level's own obstacles, the most common first, so that islands of one world differ as their levels do.
IslandDressing DressingOf(const Zi2LevelDef& def, int number);

/// 1 wide. On the stage it reaches 0.45 above its centre and 0.65 below, and a preview 0.56 wide and 0.4 high fits on
/// its ground.
void BuildLevelIsland(SceneObject& root, Zi2Tileset tileset, const IslandDressing& dressing);
/// `variant`, say the level's number, chooses what stands around the preview.
void BuildLevelIsland(SceneObject& root, Zi2Tileset tileset, int variant);

enum class IslandDoor { StarChallenge, MasteryChallenge, WorldRestart };

struct IslandDoorParts {
    SceneObject* leaf = nullptr;    // hinged about its local z; a negative angle opens it outwards
    SceneObject* portal = nullptr;  // the glow in the doorway, hidden at first
};

/// 0.24 wide and 0.32 high, facing -y.
IslandDoorParts BuildIslandDoor(SceneObject& root, IslandDoor kind);

/// One tile of a level's preview, in a light tone of the world's ground; the preview darkens every other one.
SpritePtr PreviewTileSprite(Zi2Tileset tileset);
/// What lies under a tile of the preview and shows at its edges, in the world's cliff colour.
SpritePtr PreviewCliffSprite(Zi2Tileset tileset);
