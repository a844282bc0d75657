#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/Clock.h"

/// Reminders that the desktop shows. It keeps none for a program that has ended, so one is shown only if the game is
/// still open, or minimised, when it falls due.
namespace platform {

struct LocalNotification {
    std::string title;
    std::string text;
    TimePoint due;
};

void ScheduleNotification(std::chrono::seconds delay, std::string title, std::string text);
void CancelAllNotifications();
const std::vector<LocalNotification>& ScheduledNotifications();

/// For Completions.h.
void ShowDueNotifications();

}  // namespace platform
