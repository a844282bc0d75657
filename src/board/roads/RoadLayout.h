#pragma once

#include <array>
#include <vector>

#include "core/data/TileCoords.h"

/// Named for its two open sides: N is y + 1 and E is x + 1.
enum class RoadPiece { eEW, eNE, eNS, eNW, eSE, eSW };

inline constexpr std::array kRoadPieces{RoadPiece::eEW, RoadPiece::eNE, RoadPiece::eNS,
                                        RoadPiece::eNW, RoadPiece::eSE, RoadPiece::eSW};

template <class T>
using PerRoadPiece = EnumArray<RoadPiece, T, static_cast<int>(kRoadPieces.size())>;

bool IsOpenOn(RoadPiece piece, Direction side);

struct RoadLayout {
    struct Placement {
        TileCoords tile;
        RoadPiece piece;
    };
    std::vector<Placement> pieces;  // none for a tile on which the road turns back
    TileCoords lastTile;
};

/// `steps` has an entry for each tile: the direction in which the road enters it. `leaving` is the direction in which
/// it leaves the last. Either end may be `eInvalid`.
RoadLayout LayOutRoad(TileCoords firstTile, const std::vector<Direction>& steps, Direction leaving);
