#include "platform/Clock.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

#include "platform/RunState.h"

namespace platform {
namespace {

struct ClockState {
    std::optional<TimePoint> setTime;
};

std::locale DeviceLocale() {
    try {
        return {std::locale::classic(), "", std::locale::time};
    } catch (const std::runtime_error&) {
        return std::locale::classic();  // the environment names a locale that is not installed
    }
}

/// Loading a locale reads files, and level select asks for the date in every frame.
struct Calendar {
    std::locale locale = DeviceLocale();
};

}  // namespace

TimePoint Now() {
    return RunState<ClockState>().setTime.value_or(std::chrono::system_clock::now());
}

std::string LongDateText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Now());
    std::tm date{};
    localtime_r(&now, &date);
    std::ostringstream text;
    text.imbue(RunState<Calendar>().locale);
    text << std::put_time(&date, "%A, %B ") << date.tm_mday << std::put_time(&date, ", %Y");
    return text.str();
}

void SetClock(TimePoint now) {
    RunState<ClockState>().setTime = now;
}

void AdvanceClock(std::chrono::duration<double> time) {
    if (auto& now = RunState<ClockState>().setTime) *now += std::chrono::round<TimePoint::duration>(time);
}

}  // namespace platform
