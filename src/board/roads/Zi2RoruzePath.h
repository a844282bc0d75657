#pragma once

#include <vector>

#include "board/roads/RoadLayout.h"
#include "engine/Prelude.h"

/// A road that starts at the default door. Levels draw their roads with Zi2RoruzeOpenPath and leave this one unlaid.
class Zi2RoruzePath final : public Component {
public:
    struct End {
        TileCoords tile;
        Direction direction;
    };

    /// Puts the door on the first tile, open towards the road, and lays the road.
    End Init();

    int x = 0;  // the door's tile
    int y = 0;
    std::vector<Direction> pathDirections;  // from the door on
    std::vector<Handle<SceneObject>> roadTiles;

    PerRoadPiece<const Template*> roadTilePrefabs;
};
