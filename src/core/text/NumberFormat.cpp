/*
 * Inserts commas from the right, so positions still to be visited don't shift: -1234567 becomes
 * -1,234,567.
 */
#include "core/text/NumberFormat.h"

std::string FormatN0(std::int64_t amount) {
    constexpr std::size_t kGroup = 3;
    std::string text = std::to_string(amount);
    const std::size_t firstDigit = amount < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + kGroup; end -= kGroup) text.insert(end - kGroup, 1, ',');
    return text;
}
