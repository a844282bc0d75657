#pragma once

#include "core/data/TileCoords.h"
#include "engine/Prelude.h"

class Zi2GameTile;

/// An arrow on a tile from which roruze can walk off the board, onto a tile whose object is switched off.
class Zi2RozedExit final : public Component {
public:
    bool IsValidExit(const Zi2GameTile& possibleExitTile) const;

    Handle<Zi2GameTile> myGameTile;
    Handle<SceneObject> myGeo;    // is moved to the exit
    Handle<SceneObject> myArrow;  // points along its +x

private:
    void OnStart() override;
    void OnUpdate() override;

    TileCoords tileCoords;
};
