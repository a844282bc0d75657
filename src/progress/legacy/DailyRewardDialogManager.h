#pragma once

#include "engine/Prelude.h"

/// A calendar of three weeks of rewards, collected in order and then from the start again. It does not look at the
/// date, so whoever opens it decides how often the player may collect.
class DailyRewardDialogManager final : public Component {
public:
    static constexpr std::string_view kSceneName = "DailyRewardDialog";

    /// The dialog closes by itself a little later.
    void OnTapCollect();
    /// Where a new day would open the calendar. The game leaves it shut.
    static void CheckForDayPassed() {}

    const Template* m_cell = nullptr;
    Handle<SceneObject> m_rewardGridRoot;
    Handle<SceneObject> m_collectButton;

private:
    void OnEnable() override;

    static Task CloseSoon();
};
