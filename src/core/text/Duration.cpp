/*
 * Turns seconds into text by splitting them into days, hours, minutes and seconds, then writing
 * the largest unit that is not zero and, if wanted, the one right after it.
 */
#include "core/text/Duration.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

namespace {

constexpr std::string_view m_dayText = "Day";
constexpr std::string_view m_daysText = "Days";
constexpr std::string_view m_hourText = "Hr";
constexpr std::string_view m_minuteText = "Min";
constexpr std::string_view m_secondText = "Sec";

}  // namespace

void Duration::FormatDurationString(int duration, bool displayLargestUnitOnly) {
    m_seconds = duration;
    if (duration <= 0) {
        m_text = fmt::format("< 1 {}", m_secondText);
        return;
    }

    struct Amount {
        int value;
        std::string_view unit;
    };
    const std::array<Amount, 4> amounts{{{Days(), Days() == 1 ? m_dayText : m_daysText},
                                         {Hours() % 24, m_hourText},
                                         {RemainderMinutes(), m_minuteText},
                                         {duration % 60, m_secondText}}};
    // The search ends within the array, because a duration above 0 leaves at least one of the four
    // amounts above 0.
    std::size_t largest = 0;
    while (amounts[largest].value == 0) ++largest;

    m_text = fmt::format("{} {}", amounts[largest].value, amounts[largest].unit);
    const std::size_t next = largest + 1;
    // Only the adjacent unit is looked at: 86,460 seconds, a day and a minute, read "1 Day".
    if (!displayLargestUnitOnly && next < amounts.size() && amounts[next].value > 0) {
        m_text += fmt::format(" {} {}", amounts[next].value, amounts[next].unit);
    }
}
