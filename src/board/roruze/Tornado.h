#pragma once

#include <optional>

#include "core/data/TileCoords.h"
#include "engine/Prelude.h"

namespace engine {
class AudioSource;
}

/// Marks the object under which a tornado carries a rozed.
class RozedHook final : public Component {};

/// A whirl that the player steers along the roads by tilting the device. It keeps every rozed that it touches.
class Tornado final : public Component {
public:
    void ArriveAt(int tileX, int tileY);
    /// A negative `tile2X` means that it is not on its way to a second tile.
    void RespawnAt(int tile1X, int tile1Y, int tile2X, int tile2Y, float x, float y, float z);

    Handle<AudioSource> mySoundLoop;
    float speedScale = 1;  // units per second at a tilt of 1

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    std::optional<TileCoords> NeighbourTowards(Vec3 tilt) const;
    void Steer(Vec3 tilt);
    void CarryOff(SceneObject& touched);

    TileCoords gameTile1;
    std::optional<TileCoords> gameTile2;
};
