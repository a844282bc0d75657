#pragma once

#include "board/roads/RoadLayout.h"
#include "engine/Prelude.h"

class Zi2GameTile;

/// One piece of road, which the oil tower can flood.
class RoadTile final : public Component {
public:
    /// Puts each piece that is on the board on its tile, and walls the tile's two closed sides.
    static std::vector<Handle<SceneObject>> Lay(const RoadLayout& layout, const PerRoadPiece<const Template*>& prefabs);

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
