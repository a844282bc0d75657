#pragma once

#include <vector>

#include "board/roads/RoadLayout.h"
#include "engine/Prelude.h"

struct PathSegment;

/// One of a level's ten roads. Its pieces belong to their tiles, whose walls they set.
class Zi2RoruzeOpenPath final : public Component {
public:
    /// Takes the first tile, the steps and the two ends from the level's record.
    void SetSegment(const PathSegment& segment);
    /// Lays the pieces that are on the board.
    void Init();

    int x = 0;  // the first tile
    int y = 0;
    int end_x = 0;  // the last tile, once laid
    int end_y = 0;
    std::vector<Direction> pathDirections;         // into each tile
    Direction fakeFirstDir = Direction::eInvalid;  // the open side of the first tile
    Direction fakeLastDir = Direction::eInvalid;   // out of the last tile
    std::vector<Handle<SceneObject>> roadTiles;

    PerRoadPiece<const Template*> roadTilePrefabs;
};
