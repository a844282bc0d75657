#pragma once

#include <string>

#include "engine/Prelude.h"

namespace engine {
class Camera;
}
class Board;
class Floater;

/// The icon of a floater. `Full` has none, and red text.
enum class FloaterType { Coin, Spark, Full, Cookie, WorldCurrency };

/// How the board reaches the screen: its camera, and the canvas for whatever floats over it.
class BoardView {
public:
    explicit BoardView(const Board& board) : m_board(board) {}

    /// The game camera, or that of augmented reality while the game camera is off.
    Camera& ActiveCamera() const;
    /// Where a world point is seen, in canvas units from the bottom left.
    Vec2 CanvasPoint(Vec3 worldPosition) const;
    /// A text that rises from a world point and fades.
    Floater& CreateFloater(FloaterType type, const std::string& message, Vec3 position) const;

    Handle<Camera> m_gameCamera;
    Handle<Camera> m_arTerrainCamera;
    /// The parent of bars, indicators, pickups and floaters. It covers the screen, beneath the interface.
    Handle<SceneObject> m_gameUICanvas;
    float m_canvasScalarAdjustment = 1;  // canvas units per pixel

private:
    const Board& m_board;
};
