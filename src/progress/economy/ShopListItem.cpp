#include "progress/economy/ShopListItem.h"

#include "core/GlobalData.h"
#include "core/balance/CurrencyHelper.h"
#include "progress/dialogs/CurrencyDisplay.h"
#include "progress/economy/DailyItem.h"

void ShopListItem::OnTapPurchase() {
    DailyItem::Collect(m_worldId);
    ShowIfAvailable();
}

void ShopListItem::OnEnable() {
    m_worldId = GlobalData::Instance()._currentLevelSelectWorldId;
    m_gemValue->Setup(CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(m_worldId), true, DailyItem::Amount(m_worldId));
    ShowIfAvailable();
}

void ShopListItem::ShowIfAvailable() {
    const bool available = DailyItem::IsAvailable(m_worldId);
    m_collectedNote->SetActive(!available);
    Object().SetActive(available);
}
