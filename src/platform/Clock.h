#pragma once

#include <chrono>
#include <string>

/// The device's clock and calendar. Frame time comes from the engine.
namespace platform {

using TimePoint = std::chrono::system_clock::time_point;

TimePoint Now();
/// Today in the device's time zone, as in "Saturday, December 26, 2026".
std::string LongDateText();

/// Detaches the clock from the device: it reads `now` and moves only by AdvanceClock.
void SetClock(TimePoint now);
/// Moves a clock that was set. The app does so every frame; a test can skip a day.
void AdvanceClock(std::chrono::duration<double> time);

}  // namespace platform
