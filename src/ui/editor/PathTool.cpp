/*
 * Converts roads between their stored form, a first tile with a chain of directions, and a plain
 * list of tiles, and edits them by taps. A tap works on a copy of the list, which is written back
 * only once it is accepted. Roads in use fill the slots from 0 without gaps, and RemoveRoad keeps
 * it so.
 */
#include "ui/editor/PathTool.h"

#include <algorithm>

namespace {

// Both coordinates of a slot that RemoveRoad has emptied; negative, so it matches no tile of the
// map.
constexpr int kNowhere = -10;

/// `eInvalid` unless the two are neighbours.
Direction StepBetween(TileCoords from, TileCoords to) {
    const auto* step =
        std::ranges::find_if(kDirections, [&](Direction direction) { return from.Step(direction) == to; });
    return step == kDirections.end() ? Direction::eInvalid : *step;
}

/// False when the tap has nothing to do with this road.
bool ApplyTap(std::vector<TileCoords>& tiles, TileCoords tapped, bool isOccupied) {
    if (tiles.empty()) return false;
    // On a road of one tile this tile is both ends. The tap then leaves an empty list, which the
    // caller turns into a removal.
    if (tapped == tiles.back()) {
        tiles.pop_back();
    } else if (tapped == tiles.front()) {
        tiles.erase(tiles.begin());
    } else if (!isOccupied && StepBetween(tiles.back(), tapped) != Direction::eInvalid) {
        tiles.push_back(tapped);
    } else if (!isOccupied && StepBetween(tapped, tiles.front()) != Direction::eInvalid) {
        // The arguments are swapped compared with the other end, because the new tile comes before
        // the old first one. A tile beside both ends goes to the back, which is tested earlier.
        tiles.insert(tiles.begin(), tapped);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<TileCoords> TilesOfRoad(const PathSegment& road) {
    std::vector<TileCoords> tiles;
    tiles.reserve(road.roadDirections.size());
    for (int k = 0; k < road.numRoadTiles; ++k) {
        // Direction k leads from tile k - 1 to tile k, and entry 0 is no step. From (2, 3), with
        // entries 1 and 2 both leading to x + 1, the tiles are (2, 3), (3, 3) and (4, 3).
        tiles.push_back(k == 0 ? TileCoords{road.x, road.y} : tiles.back().Step(road.roadDirections.at(k)));
    }
    return tiles;
}

// Needs at least one tile: at(0) throws on an empty list, before the road has changed. The road's
// fake end directions are left as they are.
void SetTilesOfRoad(PathSegment& road, const std::vector<TileCoords>& tiles) {
    road.x = tiles.at(0).x;
    road.y = tiles.at(0).y;
    road.numRoadTiles = static_cast<int>(tiles.size());
    // The placeholder at index 0 keeps the directions in line with the tiles.
    road.roadDirections = {Direction::eInvalid};
    for (std::size_t k = 1; k < tiles.size(); ++k) road.roadDirections.push_back(StepBetween(tiles[k - 1], tiles[k]));
}

void RemoveRoad(Zi2LevelDef& def, int slot) {
    // Removing slot 1 of four roads moves 2 and 3 down to 1 and 2. The array's last slot is left
    // over by the shift and is reset.
    std::shift_left(def.pathSegments.begin() + slot, def.pathSegments.end(), 1);
    PathSegment& unused = def.pathSegments.back() = {};
    unused.x = unused.y = kNowhere;
    --def.numPathSegments;
}

bool HandlePathModeClick_Open(Zi2LevelDef& def, TileCoords tapped, bool isOccupied) {
    for (int slot = 0; slot < def.numPathSegments; ++slot) {
        PathSegment& road = def.pathSegments.at(slot);
        std::vector<TileCoords> tiles = TilesOfRoad(road);
        if (!ApplyTap(tiles, tapped, isOccupied)) continue;
        // A road that is already over the limit can still be shortened: 200 tiles may become 199,
        // but not 201.
        if (std::ssize(tiles) > std::max(kMaxRoadTiles, road.numRoadTiles)) return false;
        if (tiles.empty()) {
            RemoveRoad(def, slot);
        } else {
            SetTilesOfRoad(road, tiles);
        }
        return true;
    }

    if (def.numPathSegments == kMaxPathSegments) return false;
    SetTilesOfRoad(def.pathSegments.at(def.numPathSegments++), {tapped});
    return true;
}
