/*
 * Fills both displays once, on creation, in the upgrade currency of the world that the current
 * level belongs to.
 */
#include "progress/dialogs/UseUFOConfirmationDialogManager.h"

#include "core/GlobalData.h"
#include "core/balance/CurrencyHelper.h"
#include "core/balance/StaticDataManager.h"
#include "progress/PersistentDataManager.h"
#include "progress/dialogs/CurrencyDisplay.h"

void UseUFOConfirmationDialogManager::OnCreate() {
    // The base sets the texts and pauses the level, so it has to be called here.
    YesNoDialog::OnCreate();

    const PersistentDataManager& store = PersistentDataManager::instance();
    const int world = StaticDataManager::GetWorldId(GlobalData::Instance()._currentLevelID);
    const CurrencyType currency = CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(world);
    m_costDisplay->Setup(currency, true, store.GetChallengeModePowerUpCost(world, {.isChallengeModeLevel = true}));
    // Passed as a constant, so it stays as it was on opening.
    m_worldCurrencyDisplay->Setup(currency, true, store.GetCurrencyOwned(currency));
}
