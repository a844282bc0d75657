/*
 * Converts between system clock times and the ticks that saves store, by moving the epoch between
 * 1970 and year 1.
 */
#include "progress/SaveDate.h"

namespace {

using Tick = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr Tick kYearOneTo1970 = std::chrono::days{719'162};
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t kLocalKind = std::int64_t{1} << 63;

}  // namespace

SaveDate SaveDate::FromLocalTime(std::chrono::system_clock::time_point time) {
    const Tick sinceYearOne = std::chrono::floor<Tick>(time.time_since_epoch()) + kYearOneTo1970;
    return {sinceYearOne.count() | kLocalKind};
}

std::int64_t SaveDate::Ticks() const {
    // Drops the kind bits; with the local mark in the top bit, the value would otherwise be
    // negative.
    return binary & kTicksMask;
}

std::chrono::sys_seconds SaveDate::ToTime() const {
    return std::chrono::sys_seconds{std::chrono::floor<std::chrono::seconds>(Tick{Ticks()} - kYearOneTo1970)};
}
