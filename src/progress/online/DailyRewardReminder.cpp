/*
 * Renews the daily reward notification when the app loses focus or is paused, so that the day
 * counts from the latest of these events.
 */
#include "progress/online/DailyRewardReminder.h"

#include "engine/Engine.h"
#include "platform/online/LocalNotifications.h"

namespace {

constexpr std::chrono::hours kDelay{24};

}  // namespace

void DailyRewardReminder::OnCreate() {
    Subscribe(Shared<AppEvents>().focusChanged, [](bool hasFocus) {
        if (!hasFocus) ScheduleDailyRewardNotification();
    });
    Subscribe(Shared<AppEvents>().pauseChanged, [](bool isPaused) {
        if (isPaused) ScheduleDailyRewardNotification();
    });
}

void DailyRewardReminder::ScheduleDailyRewardNotification() {
    // Cancelling first keeps the two events from adding up: focus lost at 10:00 and a pause at
    // 10:01 leave one notification, due at 10:01 the next day. Other pending notifications are
    // cancelled too.
    platform::CancelAllNotifications();
    platform::ScheduleNotification(kDelay, "Free stuff!", "Your daily rewards are ready!");
}
