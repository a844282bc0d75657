#pragma once

#include <chrono>
#include <cstdint>

/// A date as saves store it: ticks of 100 ns since 0001-01-01 in the low 62 bits, and its kind in the top two.
struct SaveDate {
    std::int64_t binary = 0;

    /// A local time, which is stored as its UTC instant marked local.
    static SaveDate FromLocalTime(std::chrono::system_clock::time_point time);

    std::int64_t Ticks() const;
    /// In seconds, since the system clock's own unit does not reach back to year 1.
    std::chrono::sys_seconds ToTime() const;

    bool operator==(const SaveDate&) const = default;
};
