/*
 * Copies one road's record from the level and lays it, keeping the last tile's coordinates for
 * others to read; SetSegment() has to come before Init().
 */
#include "board/roads/Zi2RoruzeOpenPath.h"

#include "board/roads/RoadTile.h"
#include "core/levels/Zi2LevelDef.h"

void Zi2RoruzeOpenPath::SetSegment(const PathSegment& segment) {
    x = segment.x;
    y = segment.y;
    fakeFirstDir = segment.fakeFirstDir;
    fakeLastDir = segment.fakeLastDir;
    pathDirections = segment.roadDirections;
    // A negative count gives no tiles, and one beyond the list gives the whole list, so nothing is
    // padded.
    pathDirections.resize(std::clamp<std::ptrdiff_t>(segment.numRoadTiles, 0, std::ssize(pathDirections)));
}

void Zi2RoruzeOpenPath::Init() {
    // An open side is where the road comes from, so eLeft becomes a step eRight.
    if (!pathDirections.empty() && fakeFirstDir != Direction::eInvalid) pathDirections[0] = Opposite(fakeFirstDir);
    const RoadLayout layout = LayOutRoad({x, y}, pathDirections, fakeLastDir);
    roadTiles = RoadTile::Lay(layout, roadTilePrefabs);
    end_x = layout.lastTile.x;
    end_y = layout.lastTile.y;
}
