#pragma once

#include "core/data/Vocabulary.h"

class Zi2GameManager;
class Zi2GameTile;
class Zi2Obstacle;

/// What a tap on a tile means.
class PlayTaps {
public:
    explicit PlayTaps(Zi2GameManager& game) : m_game(game) {}

    /// Plays the tap, or hands it to the editor's tool.
    void TilePressed(int tileID);
    /// Marks or unmarks an obstacle, or opens the menu for a tower or a free tile.
    void GameModeTilePressed(int i, int j);
    static void ShowSellUpgradeMenu(int i, int j);
    static bool IsPointerOverUIObject();

    // The last tile that was pressed.
    int Clicked_i = 0;
    int Clicked_j = 0;
    /// Whether a tower on the last free tile that was pressed would cut a door off from the jar.
    bool buildingWouldBlockPath = false;
    EditorMode editorMode = EditorMode::ePlayGame;

private:
    void ObstaclePressed(Zi2GameTile& tile, Zi2Obstacle& obstacle) const;
    void ToggleTarget(Zi2Obstacle& obstacle) const;

    Zi2GameManager& m_game;
};
