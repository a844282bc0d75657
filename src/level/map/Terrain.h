#pragma once

class Board;

/// Makes the tiles, and fits the pieces of each one's terrain cube to its neighbours.
class Terrain {
public:
    explicit Terrain(Board& board) : m_board(board) {}

    /// Bare tiles of the definition's size, in place of the old ones and of everything on them.
    void CreateMapTiles();
    /// Shows the tiles of the starting board.
    void UpdateTerrainCubeVisibilityFromDef();
    /// Goes by what each tile says of itself.
    void UpdateTerrainCubeVisibilityFromCurrent();
    /// The chequerboard of the top faces.
    void ShowMapGrid();
    /// Merges the cubes into one terrain a moment after they last changed.
    void Update();

    // False outside the board.
    bool TileIsShownFromDef(int i, int j) const;
    bool TileIsShownFromCurrent(int i, int j) const;

    bool enableShowGrid = true;  // without it the top faces are all of one shade

private:
    void RemoveMapTiles();
    /// Darkens the gaps that land closes in.
    void ShadeClosedGaps() const;
    void CombineGameCubeMeshes() const;

    Board& m_board;
    int combineCubeDelayFrames = 0;
};
