#pragma once

/// The world currency that each world's shop gives away once a calendar day.
class DailyItem {
public:
    static bool IsAvailable(int worldId);
    /// Grows with the player's progress in that world.
    static int Amount(int worldId);
    static void Collect(int worldId);
};
