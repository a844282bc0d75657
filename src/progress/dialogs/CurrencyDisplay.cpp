/*
 * Writes the amount as text, once for a constant and again on each reported change for a balance.
 * Setup and OnEnable both end in the same handler, so either may run first: it ignores calls until
 * Setup has named a currency.
 */
#include "progress/dialogs/CurrencyDisplay.h"

#include "core/balance/CurrencyHelper.h"
#include "core/text/NumberFormat.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progress/PersistentDataManager.h"

void CurrencyDisplay::Setup(CurrencyType currencyType, bool showConstantAmount, std::int64_t constantAmount) {
    m_currencyType = currencyType;
    m_ignoreCurrencyUpdates = showConstantAmount;
    m_setupCompleted = true;

    m_currencyIcon->sprite = CurrencyHelper::LoadIconForCurrency(currencyType);
    m_currencyIcon->SetEnabled(m_currencyIcon->sprite != nullptr);
    if (showConstantAmount) m_currencyAmount->SetText(FormatN0(constantAmount));
    HandleCurrencyAmountUpdated(currencyType);
}

void CurrencyDisplay::OnEnable() {
    SubscribeWhileEnabled(PersistentDataManager::instance().currencyAmountUpdatedAction,
                          &CurrencyDisplay::HandleCurrencyAmountUpdated);
    HandleCurrencyAmountUpdated(m_currencyType);
}

void CurrencyDisplay::HandleCurrencyAmountUpdated(CurrencyType currencyType) {
    // After Setup with a constant this returns early, so a change of the balance cannot overwrite
    // a price.
    if (!m_setupCompleted || m_ignoreCurrencyUpdates || currencyType != m_currencyType) return;
    m_currencyAmount->SetText(FormatN0(PersistentDataManager::instance().GetCurrencyOwned(currencyType)));
}
