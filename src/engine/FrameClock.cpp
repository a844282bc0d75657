#include "engine/FrameClock.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kLongestFrame = 1.f / 3;  // seconds; after a stall, animations go on instead of jumping to their end

}  // namespace

void FrameClock::Advance(float seconds) {
    realFrameTime = seconds;
    frameTime = std::min(seconds, kLongestFrame) * timeScale;
    realTime += realFrameTime;
    time += frameTime;
    ++frameCount;
}

}  // namespace engine
