#include "core/text/Duration.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

void Duration::FormatDurationString(int duration, bool displayLargestUnitOnly) {
    m_seconds = duration;
    if (duration <= 0) {
        m_text = "< 1 Sec";
        return;
    }

    struct Amount {
        int value;
        std::string_view unit;
    };
    const std::array<Amount, 4> amounts{{{Days(), Days() == 1 ? "Day" : "Days"},
                                         {Hours() % 24, "Hr"},
                                         {RemainderMinutes(), "Min"},
                                         {duration % 60, "Sec"}}};
    std::size_t largest = 0;
    while (amounts[largest].value == 0) ++largest;

    m_text = fmt::format("{} {}", amounts[largest].value, amounts[largest].unit);
    const std::size_t next = largest + 1;
    if (!displayLargestUnitOnly && next < amounts.size() && amounts[next].value > 0) {
        m_text += fmt::format(" {} {}", amounts[next].value, amounts[next].unit);
    }
}
