#pragma once

#include "board/roads/RoadLayout.h"
#include "engine/Prelude.h"

class Zi2GameTile;

/// One piece of road, which the oil tower can flood.
class RoadTile final : public Component {
public:
    /// Puts a piece on the tile and walls its two closed sides.
    static SceneObject& Lay(const Template& prefab, RoadPiece piece, Zi2GameTile& tile);

    void ShowOilSprite() { SetOily(true); }
    void HideOilSprite() { SetOily(false); }

    Handle<SceneObject> surface;  // all that is seen of it; it comes and goes with the ground
    Handle<SceneObject> oilSprite;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void SetOily(bool oily);

    Handle<Zi2GameTile> m_tile;
};
