#pragma once

#include "board/giants/Giant.h"

/// A giant that chases one rozed after another across the board, and circles while there are none.
class HuntingGiant : public Giant {
public:
    float m_acceleration = 0;       // units per second squared
    float m_maxSpeed = 0;           // units per second
    float m_maxTurnRate = 0;        // degrees per second
    float m_maxTargetLockTime = 0;  // seconds that it stays with a rozed once it has reached it

protected:
    void OnUpdate() override;
    /// One of the board's live roruze, of which there are some.
    virtual Zi2Rozed& ChoosePrey();

    Handle<Zi2Rozed> currentTarget;

private:
    void GetBestTarget();
    void Chase(float seconds);
    void Circle(float seconds);
    void Turn(float degrees);

    Vec3 m_currentDirection{0, 1, 0};
    float currentSpeed = 0;
    bool currentlyLockedOnTarget = false;
    float currentTargetLockTime = 0;
};
