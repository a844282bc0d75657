/*
 * Fills in one calendar cell and switches its overlays for collected, current and just-collected
 * days.
 */
#include "progress/legacy/DailyRewardDisplayItem.h"

#include "core/balance/CurrencyHelper.h"
#include "core/text/NumberFormat.h"
#include "engine/widgets/Widgets.h"

void DailyRewardDisplayItem::Setup(CurrencyType currencyType, int amount, int day, bool alreadyCollected,
                                   bool isToday) const {
    m_currencyIcon->sprite = CurrencyHelper::LoadIconForCurrency(currencyType);
    // Day 0 is shown as "Day 1".
    m_day->SetText(fmt::format("Day {}", day + 1));
    m_amount->SetText("x" + FormatN0(amount));
    m_collectedDarkener->SetActive(alreadyCollected);
    m_collectedCheckmark->SetActive(alreadyCollected);
    // Stays off even for days already collected; ShowJustCollected alone turns it on.
    m_collectedCheckmarkEffect->SetActive(false);
    m_todayBG->SetActive(isToday);
    m_todayLabelBG->SetActive(isToday);
}

void DailyRewardDisplayItem::ShowJustCollected() const {
    // Leaves the plain checkmark as Setup set it.
    m_collectedDarkener->SetActive(true);
    m_collectedCheckmarkEffect->SetActive(true);
}
