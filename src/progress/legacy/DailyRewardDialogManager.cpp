/*
 * Shows a calendar of 21 reward cells and pays out the current one. OnEnable rebuilds the cells,
 * and OnTapCollect marks today's cell, stores the day, adds the currency and closes the dialog
 * after a delay. Both work out the day from the last one stored.
 */
#include "progress/legacy/DailyRewardDialogManager.h"

#include "core/balance/StaticDataManager.h"
#include "platform/Clock.h"
#include "progress/PersistentDataManager.h"
#include "progress/legacy/DailyRewardDisplayItem.h"

namespace {

constexpr int kDays = 21;
constexpr int kAmountsPaid = 2;
constexpr float kCloseDelay = 3;  // seconds

int Today() {
    const int lastCollected = PersistentDataManager::instance().GetDailyRewardsLastDayCollected();
    // After day 5 comes 6. After 20, the last day, or for a negative value it is 0, and no cell
    // then shows as collected.
    return lastCollected >= 0 && lastCollected < kDays - 1 ? lastCollected + 1 : 0;
}

}  // namespace

void DailyRewardDialogManager::OnTapCollect() {
    auto& store = PersistentDataManager::instance();
    // Taken once, before the store is updated: afterwards Today() would already give the next day.
    const int today = Today();
    m_rewardGridRoot->Child(today).Get<DailyRewardDisplayItem>().ShowJustCollected();
    store.SetDailyRewardsLastDayAndDateCollected(today, SaveDate::FromLocalTime(platform::Now()));
    store.AddToCurrencyOwned(store.GetDailyBonusCurrencyType(today),
                             kAmountsPaid * StaticDataManager::GetDailyBonusCurrencyAmount(today), true);
    // The dialog stays open for three more seconds, and another tap would collect the next day.
    m_collectButton->SetActive(false);
    StartTask(CloseSoon());
}

void DailyRewardDialogManager::OnEnable() {
    const auto& store = PersistentDataManager::instance();
    const int today = Today();
    // OnTapCollect finds a cell by its day number, so no cells from an earlier opening may remain
    // in front.
    m_rewardGridRoot->DestroyChildrenNow();
    for (int day = 0; day < kDays; ++day) {
        const auto& cell = m_cell->Instantiate(*m_rewardGridRoot).Get<DailyRewardDisplayItem>();
        cell.Setup(store.GetDailyBonusCurrencyType(day), StaticDataManager::GetDailyBonusCurrencyAmount(day), day,
                   day < today, day == today);
    }
    m_collectButton->SetActive(true);
}

Task DailyRewardDialogManager::CloseSoon() {
    co_await Seconds(kCloseDelay);
    Scenes::Unload(kSceneName);
}
