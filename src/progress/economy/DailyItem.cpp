/*
 * Remembers for each world the day of its last collection as text in the preferences, and pays
 * into the store. Availability is a plain comparison with today's text, so a world without an
 * entry reads "Never" and is available.
 */
#include "progress/economy/DailyItem.h"

#include <fmt/format.h>

#include "core/balance/CurrencyHelper.h"
#include "core/balance/StaticDataManager.h"
#include "core/data/Worlds.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "progress/PersistentDataManager.h"

namespace {

constexpr int kPickupsInBaseValue = 10;
constexpr int kBeginnersBonus = 150;
constexpr int kLastBeginnersPosition = 10;

std::string LastCollectedKey(int worldId) {
    return fmt::format("LastDaily{}", worldId);
}

}  // namespace

bool DailyItem::IsAvailable(int worldId) {
    return platform::GetPreference(LastCollectedKey(worldId), "Never") != platform::LongDateText();
}

int DailyItem::CalculateDailyRewardBaseValue(int worldId) {
    const int lastSlot = PersistentDataManager::instance().GetLastUnlockedLevelSlotForWorld(worldId);
    // At least 1, so a world without progress still has a valid position.
    const int position = std::max(PositionOfSlot(lastSlot), 1);
    // With a toast amount of 3, position 10 gives 10 * 3 + 150 = 180 and position 11 gives 30.
    // Collect pays twice that, 360 or 60.
    return kPickupsInBaseValue * StaticDataManager::GetWorldCurrencyToastAmount(position, false) +
           (position <= kLastBeginnersPosition ? kBeginnersBonus : 0);
}

bool DailyItem::Collect(int worldId, int baseValue) {
    const std::string key = LastCollectedKey(worldId);
    const std::string lastCollected = platform::GetPreference(key, "Never");
    // Paid without its day, the item could be collected again.
    const bool saved = PersistentDataManager::instance().SaveTogether([&] {
        PersistentDataManager::instance().AddToCurrencyOwned(CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(worldId),
                                                             kBaseValuesPaid * baseValue, false);
        platform::SetPreference(key, platform::LongDateText());
    });
    // The day was already written inside the callback, so it is put back to keep the item
    // available.
    if (!saved) platform::SetPreference(key, lastCollected);
    return saved;
}
