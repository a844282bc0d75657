#pragma once

#include <cstdint>

#include "engine/Shared.h"

namespace engine {

/// The engine's time. It moves only when a frame is stepped, so a run with a fixed step repeats exactly.
struct FrameClock {
    float timeScale = 1;      // slows or speeds everything that runs on FrameTime()
    float frameTime = 0;      // seconds, scaled
    float realFrameTime = 0;  // seconds
    double time = 0;          // seconds since the start, scaled
    double realTime = 0;      // seconds since the start
    int64_t frameCount = 0;

    void Advance(float seconds);
};

inline float FrameTime() {
    return Shared<FrameClock>().frameTime;
}
inline float RealFrameTime() {
    return Shared<FrameClock>().realFrameTime;
}
inline double EngineTime() {
    return Shared<FrameClock>().time;
}
inline double RealTime() {
    return Shared<FrameClock>().realTime;
}
inline int64_t FrameCount() {
    return Shared<FrameClock>().frameCount;
}

}  // namespace engine
