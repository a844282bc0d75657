/*
 * Holds reminders in memory and passes them to the desktop's notification service over D-Bus.
 * ShowDueNotifications must be called regularly: it takes what has fallen due off the list and
 * gives each D-Bus call a detached thread, so that a slow desktop does not hold up the caller.
 */
#include "platform/online/LocalNotifications.h"

#include <thread>

#include <gio/gio.h>

#include "platform/Device.h"
#include "platform/RunState.h"

namespace platform {
namespace {

constexpr const char* kAppName = "Roruze! 2";
constexpr const char* kIconName = "applications-games";
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kServicePath = "/org/freedesktop/Notifications";
constexpr int kTimeLimit = 5000;  // milliseconds
constexpr int kDesktopsOwnDuration = -1;

struct Schedule {
    std::vector<LocalNotification> notifications;
};

/// Waits for the desktop, so it gets a thread of its own.
void SendToDesktop(const LocalNotification& notification) {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return;
    // The two null pointers stand for an empty list of actions and an empty set of hints. The call
    // below takes over the floating reference, so the arguments need no unref.
    GVariant* arguments = g_variant_new("(susssasa{sv}i)", kAppName, 0U, kIconName, notification.title.c_str(),
                                        notification.text.c_str(), nullptr, nullptr, kDesktopsOwnDuration);
    GVariant* reply = g_dbus_connection_call_sync(bus, kService, kServicePath, kService, "Notify", arguments, nullptr,
                                                  G_DBUS_CALL_FLAGS_NONE, kTimeLimit, nullptr, nullptr);
    if (reply) g_variant_unref(reply);
    g_object_unref(bus);
}

}  // namespace

void ScheduleNotification(std::chrono::seconds delay, std::string title, std::string text) {
    RunState<Schedule>().notifications.push_back({std::move(title), std::move(text), Now() + delay});
}

void CancelAllNotifications() {
    RunState<Schedule>().notifications.clear();
}

const std::vector<LocalNotification>& ScheduledNotifications() {
    return RunState<Schedule>().notifications;
}

void ShowDueNotifications() {
    std::erase_if(RunState<Schedule>().notifications, [](const LocalNotification& notification) {
        const bool isDue = notification.due <= Now();
        // The thread gets its own copy, because the entry is erased once this returns true.
        // Without a desktop a due reminder is erased unshown.
        if (isDue && IsConnectedToDesktop()) std::thread(SendToDesktop, notification).detach();
        return isDue;
    });
}

}  // namespace platform
