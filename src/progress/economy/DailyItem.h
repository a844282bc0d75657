#pragma once

/// The world currency that each world's shop gives away once a calendar day.
class DailyItem {
public:
    static constexpr int kBaseValuesPaid = 2;

    static bool IsAvailable(int worldId);
    /// Grows with the player's progress in that world.
    static int CalculateDailyRewardBaseValue(int worldId);
    /// False when the item and its day could not be saved: then neither changed.
    static bool Collect(int worldId, int baseValue);
};
