#pragma once

#include "engine/Prelude.h"

/// Keeps one notification pending, due a day after the app last left the foreground.
class DailyRewardReminder final : public Component {
private:
    void OnCreate() override;
    static void ScheduleDailyRewardNotification();
};
