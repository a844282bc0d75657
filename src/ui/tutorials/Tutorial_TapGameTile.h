#pragma once

#include "board/Board.h"
#include "board/tiles/Zi2GameTile.h"

/// Presses a tile on the player's behalf.
class Tutorial_TapGameTile final : public Component {
public:
    void OnTap() const { Board::Instance().theMap.GetGameTile(tileX, tileY).Object().Send(kOnRelease); }

    int tileX = 0;
    int tileY = 0;
};
