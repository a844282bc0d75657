#pragma once

#include "engine/Prelude.h"

/// The clock of game logic. One speed and two independent holds stop or hurry the whole game, while menus and
/// effects go on with the engine's frame time. It outlives every scene.
class Time2 {
public:
    /// Seconds. A slower frame slows the game down instead of letting things jump.
    static constexpr float kMaxFrameTime = 1.0f / 30;

    static Time2& instance() { return Shared<Time2>(); }

    /// The seconds of game time in this frame.
    static float deltaTime() {
        const Time2& clock = instance();
        if (clock.m_paused || clock.m_paused2) return 0;
        return std::min(RealFrameTime(), kMaxFrameTime) * clock.m_timeScale;
    }

    /// 0 is paused, 1 normal and 2 double speed.
    static float timeScale() { return instance().m_timeScale; }
    static void SetTimeScale(float timeScale) { instance().m_timeScale = timeScale; }

    /// The hold while a phase change settles.
    bool IsPaused() const { return m_paused; }
    void SetPaused(bool paused) { m_paused = paused; }

    /// The hold while a completed goal is shown.
    bool IsPaused2() const { return m_paused2; }
    void SetPaused2(bool paused) { m_paused2 = paused; }

private:
    float m_timeScale = 1;
    bool m_paused = false;
    bool m_paused2 = false;
};
