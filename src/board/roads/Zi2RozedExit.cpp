/*
 * Points an arrow from a tile to a neighbour by which roruze can leave the board. OnStart() notes
 * the tile's coordinates once, so myGameTile must be set by then. OnUpdate() tests the neighbours
 * anew in each frame, so the arrow comes and goes as walls, distances and tiles change.
 */
#include "board/roads/Zi2RozedExit.h"

#include "board/Board.h"
#include "board/tiles/Zi2GameTile.h"

namespace {

struct Way {
    Direction direction;
    float arrowAngle;
};

/// In the order in which they are tried.
constexpr Way kWays[] = {
    {Direction::eDown, -90}, {Direction::eUp, 90}, {Direction::eLeft, -180}, {Direction::eRight, 0}};

}  // namespace

void Zi2RozedExit::OnStart() {
    tileCoords = myGameTile->GetMyTileCoords();
    myGeo->SetActive(false);
    myArrow->SetActive(false);
}

void Zi2RozedExit::OnUpdate() {
    if (!myGameTile || !myGameTile->Object().IsActiveInScene()) return;
    const Board& board = Board::Instance();
    if (!board.def->IsOnMap(tileCoords.x, tileCoords.y)) {
        Object().DestroyNow();
        return;
    }

    // The first valid way wins: with exits both below and to the right, only the one below is
    // shown, at -90 degrees.
    for (const Way& way : kWays) {
        const Zi2GameTile* exit = board.theMap.GetGameTileNull(tileCoords.Step(way.direction));
        if (!exit || !IsValidExit(*exit)) continue;
        myGeo->SetPosition(exit->Object().Position());
        myArrow->SetLocalEuler({0, 0, way.arrowAngle});
        myArrow->SetActive(true);
        return;
    }
    myArrow->SetActive(false);
}

bool Zi2RozedExit::IsValidExit(const Zi2GameTile& possibleExitTile) const {
    if (myGameTile->IsImpassable() || possibleExitTile.IsImpassable()) return false;
    // The exit must be switched off and no farther from the destination than this tile; equal
    // distances pass.
    if (possibleExitTile.Object().IsActive() || myGameTile->distFromDest < possibleExitTile.distFromDest) return false;
    // Finds the side on which the two tiles touch. A wall there on either tile closes the exit.
    return std::ranges::none_of(kDirections, [&](Direction side) {
        return myGameTile->GetMyTileCoords().Step(side) == possibleExitTile.GetMyTileCoords() &&
               (myGameTile->HasWall(side) || possibleExitTile.HasWall(Opposite(side)));
    });
}
