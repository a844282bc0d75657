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
        return std::min(RealFrameTime(), kMaxFrameTime) * clock._timeScale * clock._pausedScalar * clock._pausedScalar2;
    }

    /// 0 is paused, 1 normal and 2 double speed.
    static float timeScale() { return instance()._timeScale; }
    static void SetTimeScale(float timeScale) { instance()._timeScale = timeScale; }

    /// The hold while a phase change settles.
    bool IsPaused() const { return _pausedScalar == 0; }
    void SetPaused(bool paused) { _pausedScalar = paused ? 0 : 1; }

    /// The hold while a completed goal is shown.
    bool IsPaused2() const { return _pausedScalar2 == 0; }
    void SetPaused2(bool paused) { _pausedScalar2 = paused ? 0 : 1; }

private:
    float _timeScale = 1;
    float _pausedScalar = 1;
    float _pausedScalar2 = 1;
};
