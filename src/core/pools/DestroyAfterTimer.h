#pragma once

#include "core/services/Time2.h"
#include "engine/Prelude.h"

/// Removes its object after a while of game time, or of frame time while the player has paused the game.
class DestroyAfterTimer final : public Component {
public:
    float m_timeToLive = 1;  // seconds

private:
    void OnStart() override { m_timeLeft = m_timeToLive; }

    void OnUpdate() override {
        m_timeLeft -= Time2::timeScale() > 0 ? Time2::deltaTime() : FrameTime();
        if (m_timeLeft < 0) Object().Destroy();
    }

    float m_timeLeft = 0;
};
