#pragma once

#include <vector>

#include "engine/Prelude.h"

/// A platform that stands higher the further down the board it is.
class ElevationPlatform final : public Component {
public:
    float m_minY = -1.125f;
    float m_maxY = 1.125f;
    float m_elevatorScalar = 0;  // the difference in z between the two ends

private:
    void OnStart() override { m_startingElevation = Object().LocalPosition().y; }
    void OnUpdate() override;

    float m_startingElevation = 0;
};

/// A row of cubes, one tile apart, that scrolls towards -x without end.
class Treadmill final : public Component {
public:
    std::vector<Handle<SceneObject>> terrainCubes;  // its children
    float speed = 0;                                // units a second

private:
    void OnUpdate() override;
};
