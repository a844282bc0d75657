#pragma once

#include <string>

/// A number of seconds as a short text of at most two units: "1 Hr 59 Min".
class Duration {
public:
    Duration(int duration, bool displayLargestUnitOnly) { FormatDurationString(duration, displayLargestUnitOnly); }

    void FormatDurationString(int duration, bool displayLargestUnitOnly);

    // Days, hours and minutes are totals, not what is left after the larger unit.
    int Days() const { return Hours() / 24; }
    int Hours() const { return Minutes() / 60; }
    int Minutes() const { return m_seconds / 60; }
    int RemainderMinutes() const { return Minutes() % 60; }
    int DurationValue() const { return m_seconds; }
    const std::string& DurationString() const { return m_text; }

private:
    int m_seconds = 0;
    std::string m_text;
};
