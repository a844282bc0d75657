#pragma once

#include <optional>

#include "core/data/TileCoords.h"
#include "engine/Prelude.h"

class Zi2GameTile;
class Zi2Rozed;

enum class MovementMode {
    eDeparting,  ///< from the centre of its tile to the edge
    eArriving,   ///< from the edge to the centre
};

/// Walks a rozed from tile to tile along the distance field.
class RozedMovement {
public:
    /// Whether a rozed may step there and find its way on to the jar.
    static bool IsValidDestination(const Zi2GameTile& destTile);

    explicit RozedMovement(Zi2Rozed& rozed) : m_rozed(rozed) {}

    /// Sets out from the parent tile towards the jar.
    void Begin();
    /// For a rozed that was put down between two centres: it walks on to its own before it takes a corner.
    void ResumeMidStride();
    void Update(float seconds);

    float maxTurnRate = 0;  // degrees per second
    float speed = 0;        // board units per second
    MovementMode movementMode = MovementMode::eDeparting;
    Direction currentDirection = Direction::eInvalid;

private:
    float baseSpeed() const;
    void UpdateSpeed(float seconds);
    void CountDownStuns(float seconds);

    void HandleDeparting(float seconds);
    void HandleArriving(float seconds);
    void TurnBack(MovementMode mode);
    /// Returns how far it now stands beyond the centre of its tile, in its direction; negative before it.
    float Advance(float seconds);
    void StopAtCentre();
    bool HasReachedJar() const;
    /// Turns towards the next tile in that direction, by at most `maxTurn` degrees.
    void FaceGameTile(Direction direction, float maxTurn);

    Zi2Rozed& m_rozed;
    Handle<SceneObject> mySlowEffect;
    // The pose that the figure has settled into, which most frames need not touch.
    std::optional<Direction> m_facing;
    std::optional<float> m_lean;
};
