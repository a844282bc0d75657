/*
 * Compares duration and amount texts with tables of exact strings.
 */
#include <map>

#include <gtest/gtest.h>

#include "core/text/Duration.h"
#include "core/text/NumberFormat.h"

TEST(Duration, ShowsAtMostTwoNeighbouringUnits) {
    // 90000 seconds are a day and an hour, both shown. 3601 seconds are an hour and a second,
    // which don't neighbour, so the second is dropped.
    const std::map<int, std::string> texts{{-5, "< 1 Sec"},       {0, "< 1 Sec"},        {59, "59 Sec"},
                                           {60, "1 Min"},         {61, "1 Min 1 Sec"},   {3601, "1 Hr"},
                                           {7199, "1 Hr 59 Min"}, {90000, "1 Day 1 Hr"}, {172800, "2 Days"}};
    for (const auto& [seconds, text] : texts) EXPECT_EQ(Duration(seconds, false).DurationString(), text);
    // With true, the minute of 3661 seconds goes too.
    EXPECT_EQ(Duration(3661, true).DurationString(), "1 Hr");
}

TEST(NumberFormat, GroupsThousands) {
    const std::map<std::int64_t, std::string> texts{
        {0, "0"},          {999, "999"},        {-999, "-999"},
        {-1000, "-1,000"}, {123456, "123,456"}, {3'000'000'000, "3,000,000,000"}};
    for (const auto& [amount, text] : texts) EXPECT_EQ(FormatN0(amount), text);
}
