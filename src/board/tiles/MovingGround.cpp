/*
 * Moves ground each frame: a platform by its place on the board, a row of cubes by time.
 */
#include "board/tiles/MovingGround.h"

#include "board/TileMap.h"

void ElevationPlatform::OnUpdate() {
    const float along = InverseLerp(m_minY, m_maxY, Object().Position().y);
    Object().SetLocalPosition({0, 0, m_startingElevation + along * m_elevatorScalar - m_elevatorScalar});
}

void Treadmill::OnUpdate() {
    const float length = static_cast<float>(terrainCubes.size()) * kGameTileWH;
    for (SceneObject* cube : terrainCubes) {
        Vec3 position = cube->LocalPosition();
        position.x -= speed * FrameTime();
        // Adding the whole length, rather than resetting to the right end, keeps the overshoot and
        // so the even spacing.
        if (position.x < -length / 2) position.x += length;
        cube->SetLocalPosition(position);
    }
}
