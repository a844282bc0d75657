#pragma once

#include "engine/Prelude.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}  // namespace engine
class Zi2GameManager;

/// Fits the camera and the interface to the shape of the screen.
class CameraLayout {
public:
    explicit CameraLayout(Zi2GameManager& game) : m_game(game) {}

    /// Unless forced, it does nothing while the screen keeps its size.
    void HandleOrientationChange(bool force);
    /// Centres the view of a level with phases, whose board may be larger than its view.
    void SetInitialPhase() const;

    // Each moves the board by a tile, so that the view seems to move that way.
    void NavUp() const { MoveBoard({0, -1}); }
    void NavDown() const { MoveBoard({0, 1}); }
    void NavLeft() const { MoveBoard({1, 0}); }
    void NavRight() const { MoveBoard({-1, 0}); }

    // Set by the scene.
    Handle<CanvasScaler> m_gameUICanvasScaler;
    Handle<RectTransform> m_safeZoneRT;
    Handle<SceneObject> m_gameUiPortrait;
    Handle<SceneObject> m_gameUiLandscape;

private:
    void MoveBoard(Vec2 tiles) const;

    Zi2GameManager& m_game;
    glm::ivec2 m_lastScreenSize{0};
};
