/*
 * Works out the gift when the row is enabled, pays it on a tap and then swaps the row for the
 * note.
 */
#include "progress/economy/ShopListItem.h"

#include "core/GlobalData.h"
#include "core/balance/CurrencyHelper.h"
#include "core/text/NumberFormat.h"
#include "engine/widgets/Widgets.h"
#include "progress/dialogs/ShopErrorDialogManager.h"
#include "progress/economy/DailyItem.h"

void ShopListItem::OnTapPurchase() {
    // Pays the value kept from OnEnable, so the player gets what the label promised.
    if (!DailyItem::Collect(m_worldId, m_gemValue)) {
        ShopErrorDialogManager::ShowErrorDialog("The daily item could not be saved, so nothing changed.", "Uh Oh!");
    }
    ShowIfAvailable();
}

void ShopListItem::OnEnable() {
    m_worldId = GlobalData::Instance()._currentLevelSelectWorldId;
    m_gemValue = DailyItem::CalculateDailyRewardBaseValue(m_worldId);
    m_gemValueLabel->SetText(FormatN0(DailyItem::kBaseValuesPaid * m_gemValue));
    m_worldCurrencyIcon->sprite =
        FindSprite(CurrencyHelper::IconPathForCurrency(CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(m_worldId)));
    ShowIfAvailable();
}

void ShopListItem::ShowIfAvailable() {
    const bool available = DailyItem::IsAvailable(m_worldId);
    m_collectedNote->SetActive(!available);
    // The row switches off its own object, so the note has to lie outside it to be seen.
    Object().SetActive(available);
}
